/*
 * Each text structure starts as inPlayersLanguage gives it, and the likely fixes and answer
 * choices then get some entries replaced here. noticeFixes starts from likelyFixes, so a wording
 * changed there reaches the notice too unless noticeFixes sets that entry itself.
 */
#include "game_texts.h"

#include "texts_in_language.h"

#include "core/responses.h"

namespace quaddig {
namespace {

std::string text(const QString& translated)
{
    return translated.toStdString();
}

} // namespace

CellTexts GameTexts::cell()
{
    return inPlayersLanguage<CellTexts>();
}

LikelyFixesTexts GameTexts::likelyFixes()
{
    LikelyFixesTexts texts = inPlayersLanguage<LikelyFixesTexts>();
    texts.noChangeHelps = text(tr("No change of one or two answers lets a code fit: take answers back with Ctrl+Z, "
                                  "or start a New game."));
    // The %1 is left in the text as it stands, so a translation has to keep it.
    texts.changeIt = text(tr("%1 Right-click the log to change it."));
    texts.changeThem = text(tr("%1 Right-click the log to change them."));
    // Runs when a sentence needs the count: tr then picks the plural form for that number.
    texts.codes = [](int count) { return text(tr("%n code(s)", "how many codes fit", count)); };
    texts.moreChanges = [](int count) { return text(tr("%n more change(s)", nullptr, count)); };
    texts.morePairs = [](int count) { return text(tr("%n more pair(s) would also do", nullptr, count)); };
    texts.capitalized = [](const std::string& sentence) {
        QString capitalized = QString::fromStdString(sentence);
        // An empty sentence has no first character to replace and comes back empty. Working on a
        // QString changes a whole letter, where a Cyrillic one takes two bytes in UTF-8.
        if (!capitalized.isEmpty())
            capitalized[0] = capitalized[0].toUpper();
        return text(capitalized);
    };
    return texts;
}

LikelyFixesTexts GameTexts::noticeFixes()
{
    LikelyFixesTexts texts = likelyFixes();
    texts.firstFits = text(tr("%1 could be %2", "an answer, then the responses that would let codes fit"));
    texts.laterFits = texts.firstFits;
    texts.changeIt = text(tr("%1 Press F6 to change it here, or Shift+F10 for the menu."));
    texts.changeThem = text(tr("%1 Press F6 to change them here, or Shift+F10 for the menu."));
    texts.response = [](Response response) { return buttonCaption(response); };
    return texts;
}

AnswerChoiceTexts GameTexts::answerChoice()
{
    AnswerChoiceTexts texts = inPlayersLanguage<AnswerChoiceTexts>();
    texts.codesFit = [](int count) { return text(tr("%n code(s) fit(s)", nullptr, count)); };
    return texts;
}

} // namespace quaddig

#include "game_texts.h"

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
    return {
        .cell = text(tr("%1: %2", "a board cell: the code, then its state")),
        .notACode = text(tr("not a code of this game")),
        .inPlay = text(tr("in play")),
        .struckOut = text(tr("struck out by answer %1, %2", "the answer's number and its response, such as 1:2")),
    };
}

LikelyFixesTexts GameTexts::likelyFixes()
{
    LikelyFixesTexts texts{
        .answer = text(tr("answer %1 (%2, %3)", "the answer's number, its guess and its response")),
        .answerWithoutGuess = text(tr("answer %1 (%2)", "the answer's number and its response")),
        .answerAgain = text(tr("answer %1", "an answer described earlier in the sentence")),
        .firstFits = text(tr("%1 fits with %2", "an answer, then the responses that would let codes fit")),
        .laterFits = text(tr("%1 with %2", "an answer, then the responses that would let codes fit")),
        .responseFitting = text(tr("%1 (%2)", "a response, then how many codes it lets fit")),
        .separator = text(tr(", ", "between the items of a list")),
        .lastResponseSeparator = text(tr(" or ", "before the last response of a list")),
        .lastGroupSeparator = text(tr(", or ", "before the last answer of a list")),
        .andMoreChanges = text(tr("%1, and %2", "the changes named, then the count of the others")),
        .changeTo = text(tr("%1 to %2", "an answer, then the response it would change to")),
        .onlyPair = text(tr("two answers must change: %1 and %2 (%3)")),
        .likeliestPair = text(tr("two answers must change, most likely %1 and %2 (%3)")),
        .andMorePairs = text(tr("%1; %2", "the likeliest pair, then the count of the others")),
        .sentence = text(tr("%1.", "a sentence")),
        .noChangeHelps = text(tr("No change of one or two answers lets a code fit: take answers back with Ctrl+Z, "
                                 "or start a New game.")),
        .noCodeFits = text(tr("no code fits the answers. %1")),
        .changeIt = text(tr("%1 Right-click the log to change it.")),
        .changeThem = text(tr("%1 Right-click the log to change them.")),
    };
    texts.codes = [](int count) { return text(tr("%n code(s)", "how many codes fit", count)); };
    texts.moreChanges = [](int count) { return text(tr("%n more change(s)", nullptr, count)); };
    texts.morePairs = [](int count) { return text(tr("%n more pair(s) would also do", nullptr, count)); };
    texts.capitalized = [](const std::string& sentence) {
        QString capitalized = QString::fromStdString(sentence);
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
    AnswerChoiceTexts texts{
        .caption = text(tr("%1: %2", "an answer's caption, then how many codes would fit")),
        .noCodeFits = text(tr("no code fits")),
        .endsContradiction = text(tr("%1, ends the contradiction")),
        .secretsScore = text(tr("%1, the secret's score")),
    };
    texts.codesFit = [](int count) { return text(tr("%n code(s) fit(s)", nullptr, count)); };
    return texts;
}

} // namespace quaddig

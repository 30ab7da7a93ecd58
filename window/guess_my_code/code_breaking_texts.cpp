#include "code_breaking_texts.h"

#include "window/shared/texts_in_language.h"

#include <QLocale>

namespace quaddig {
namespace {

std::string text(const QString& translated)
{
    return translated.toStdString();
}

} // namespace

CountedPhrase CodeBreakingTextsInLanguage::guesses()
{
    return [](int count) { return text(tr("%n guess(es)", nullptr, count)); };
}

CodeBreakingTexts CodeBreakingTextsInLanguage::game()
{
    CodeBreakingTexts texts = inPlayersLanguage<CodeBreakingTexts>();
    texts.guesses = guesses();
    texts.hints = [](int count) { return text(tr("%n hint(s)", nullptr, count)); };
    return texts;
}

CoachTexts CodeBreakingTextsInLanguage::coach()
{
    return inPlayersLanguage<CoachTexts>();
}

ReviewTexts CodeBreakingTextsInLanguage::review()
{
    ReviewTexts texts = inPlayersLanguage<ReviewTexts>();
    texts.guesses = guesses();
    texts.figure = [](double figure) { return text(QLocale().toString(figure, 'f', 2)); };
    return texts;
}

CodeBreakingSessionTexts CodeBreakingTextsInLanguage::session()
{
    CodeBreakingSessionTexts texts = inPlayersLanguage<CodeBreakingSessionTexts>();
    texts.game = game();
    texts.coach = coach();
    return texts;
}

GuessBoardTexts CodeBreakingTextsInLanguage::board()
{
    GuessBoardTexts texts = inPlayersLanguage<GuessBoardTexts>();
    texts.codesFit = [](int count) { return text(tr("%Ln code(s) fit", "on the board", count)); };
    texts.guesses = guesses();
    return texts;
}

} // namespace quaddig

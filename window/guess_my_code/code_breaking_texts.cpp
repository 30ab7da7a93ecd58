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

QString CodeBreakingTextsInLanguage::hintLine(const CodeBreakingGame& game)
{
    const std::optional<Hint>& hint = game.hint();
    if (!hint)
        return tr("%n hint(s) taken in this game.", nullptr, game.hintsTaken());
    const QString guess = QString::fromStdString(hint->guess.text().utf8());
    if (!hint->averageGuesses)
        return tr("Hint: %1.").arg(guess);
    const QString average = QLocale().toString(*hint->averageGuesses, 'f', 2);
    if (hint->averageIsLowerBound)
        return tr("Hint: %1, which needs at least %2 guesses on average from here, this one included.")
            .arg(guess, average);
    if (hint->averageIsProved)
        return tr("Hint: %1, which needs %2 guesses on average from here, this one included: the fewest, proved.")
            .arg(guess, average);
    return tr("Hint: %1, which needs %2 guesses on average from here, this one included.").arg(guess, average);
}

} // namespace quaddig

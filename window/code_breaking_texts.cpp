/*
 * Puts the wording of the game, its coach, its review, the session and the board into the language
 * in use: each function fills a struct of std::string texts through tr() and returns it by value.
 * Sentences with %1 to %5 leave here with those places still open. Phrases that hang on a number
 * are lambdas instead, because the plural form can be chosen only once the count is known.
 * session() nests what game() and coach() return, and guesses() serves the game, the review and
 * the board alike.
 */
#include "code_breaking_texts.h"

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
    // tr() runs at each call of the lambda, not when the lambda is made: it picks the plural form
    // for `count` and puts the number in place of %n.
    return [](int count) { return text(tr("%n guess(es)", nullptr, count)); };
}

CodeBreakingTexts CodeBreakingTextsInLanguage::game()
{
    // The second argument of tr() is a note for translators and also part of the key by which Qt
    // finds a translation: after a change to it or to the text, the old translation is no longer
    // found.
    CodeBreakingTexts texts{
        .notFourDigits = text(tr("%1: a guess is four digits")),
        .nothingTyped = text(tr("Type four digits to guess")),
        .repeatedDigit = text(tr("%1: %2's codes have four different digits", "a guess, then the program")),
        .gameOver = text(tr("%1: the game is over, start a new code to guess again")),
        .guessedBefore = text(tr("%1 was guess %2", "a guess, then the number of the guess it repeats")),
        .guessOfDistinctDigits = text(tr("four different digits", "what a guess is, in the empty field")),
        .guessOfAnyDigits = text(tr("four digits", "what a guess is, in the empty field")),
        .found = text(tr("Found in %1", "the guesses taken")),
        .foundWithHints = text(tr("Found in %1, %2 taken", "the guesses, then the hints taken")),
        .givenUp = text(tr("Given up after %1: the code was %2", "the guesses taken, then the code")),
    };
    texts.guesses = guesses();
    texts.hints = [](int count) { return text(tr("%n hint(s)", nullptr, count)); };
    return texts;
}

CoachTexts CodeBreakingTextsInLanguage::coach()
{
    return {.cannotBeTheCode = text(tr("%1 cannot be the code: against guess %2 (%3) it would score %4, not %5.",
                                       "the typed code, the guess's number, the guess, two scores"))};
}

ReviewTexts CodeBreakingTextsInLanguage::review()
{
    // No space stands before %3, since the two texts on how the average is known bring their own:
    // "needs 5.21 on average (proved)."
    ReviewTexts texts{
        .found = text(tr("Found in %1. Perfect play from the same first guess and answer needs %2 on average%3.",
                         "the guesses taken, perfect play's average, how it is known")),
        .notFound = text(tr("%1 so far. Perfect play from the same first guess and answer needs %2 on average%3.",
                            "the guesses taken, perfect play's average, how it is known")),
        .proved = text(tr(" (proved)")),
        .estimated = text(tr(" (the mean strategy's figure, not proved)")),
    };
    texts.guesses = guesses();
    // Two decimals in the default locale's style: 5.2 becomes "5.20" in English and "5,20" in
    // German.
    texts.figure = [](double figure) { return text(QLocale().toString(figure, 'f', 2)); };
    return texts;
}

CodeBreakingSessionTexts CodeBreakingTextsInLanguage::session()
{
    return {.game = game(),
            .coach = coach(),
            .notInStatistics = text(tr("This game is not in your statistics: %1")),
            .leftGivenUp = text(tr("The game before counts as given up: its code was %1.")),
            .practiceNotCounted = text(tr("Practice: today's code counts once a day, on its first game.")),
            .coachNamedCode = text(tr("The coach named the code: the game counts as helped, as with a hint.")),
            .keptGameLost = text(tr("The game kept from the last time could not be brought back: %1"))};
}

GuessBoardTexts CodeBreakingTextsInLanguage::board()
{
    GuessBoardTexts texts{
        .notACode = text(tr("%1 is not a code of this game", "a code on the board")),
        .fits = text(tr("%1 fits the scores of %2", "a code on the board, the guesses")),
        .ruledOut = text(tr("%1 was ruled out by guess %2 (%3, %4)",
                            "a code on the board, the guess's number, the guess, its score")),
    };
    // %Ln, unlike %n, writes the number as the locale does, so 5040 becomes "5,040" in English.
    texts.codesFit = [](int count) { return text(tr("%Ln code(s) fit", "on the board", count)); };
    texts.guesses = guesses();
    return texts;
}

} // namespace quaddig

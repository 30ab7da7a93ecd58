#pragma once

#include "codebreaking/coach.h"
#include "codebreaking/code_breaking_game.h"
#include "codebreaking/code_breaking_session.h"
#include "codebreaking/game_review.h"
#include "codebreaking/guess_board.h"

#include <QCoreApplication>

namespace quaddig {

// The words of the game of guessing the program's code, of its coach and of its review, in the
// program's language.
class CodeBreakingTextsInLanguage {
    Q_DECLARE_TR_FUNCTIONS(CodeBreakingWindow)

public:
    static CountedPhrase guesses();
    static CodeBreakingTexts game();
    static CoachTexts coach();
    static ReviewTexts review();
    static CodeBreakingSessionTexts session();
    static GuessBoardTexts board();
    // The line of the hint: the hint taken, with what perfect play or the strategy needs on
    // average from it, or else the hints taken so far in `game`.
    static QString hintLine(const CodeBreakingGame& game);
};

} // namespace quaddig

#pragma once

#include "diagnosis/answer_change.h"
#include "display/board_description.h"
#include "diagnosis/answer_diagnosis.h"

#include <QCoreApplication>

namespace quaddig {

// The words of the texts that the libraries without Qt put together (the board's cells, the
// likely fixes, the choices of a changed answer), in the program's language.
class GameTexts {
    Q_DECLARE_TR_FUNCTIONS(GameTexts)

public:
    static CellTexts cell();
    static LikelyFixesTexts likelyFixes();
    // The likely fixes as the notice beside the log gives them: each response written as its
    // button writes it, and the keys that change the answer there.
    static LikelyFixesTexts noticeFixes();
    static AnswerChoiceTexts answerChoice();
};

} // namespace quaddig

#pragma once

#include "core/codes.h"
#include "diagnosis/answer_diagnosis.h"

#include <array>
#include <span>
#include <vector>

namespace quaddig {

// The diagnosis at its worst: thirty answers of Quaddig2 to the secret 5561, two of them wrong, so
// that no single change helps and the pairs are counted too. The first ten guesses (0000, 1111,
// ... 9999) each leave most codes in play, so few codes are struck out early; twenty drawn
// guesses follow.
std::vector<GivenAnswer> measuredDiagnosisAnswers();

// The plain way to the counts of the diagnosis: for each answer and each of the fourteen
// responses, in button order, the codes that fit every answer with that answer given that
// response, each code scored by marking on its text against every guess until one disagrees.
std::vector<std::array<int, responsesInButtonOrder.size()>> countChangesPlainly(std::span<const GivenAnswer> answers,
                                                                                CodeSet codeSet);

} // namespace quaddig

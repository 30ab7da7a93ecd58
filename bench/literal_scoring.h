#pragma once

#include "core/codes.h"
#include "core/scoring.h"

#include <span>
#include <string>
#include <vector>

namespace quaddig {

// The scorer written out literally on texts, the yardstick for the program's own scoring: bulls
// mark the target with "A" and the probe with "B"; then each position i of the marked probe looks
// for its character in the marked target from position 1 on, and a first match j other than i is
// a cow that marks the target's position j with "A".
Score scoreLiterally(const std::string& probe, const std::string& target);

// The four-character text of a code, "0007" for 7.
std::string literalText(Code code);

// The codes of `codes`, in their order, whose literal score against `guess` equals `response`.
// Each code stands for the secret: it is the probe when `secretIsProbe`, else the target.
std::vector<Code> filterLiterally(std::span<const Code> codes, Code guess, Score response, bool secretIsProbe);

} // namespace quaddig

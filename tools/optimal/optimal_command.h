#pragma once

#include "part_bounds.h"

namespace quaddig {

// The command line of quaddig_optimal (see optimal_command.cpp), run on one process, or on the
// processes of `sharing`, which share the rounds of --part-bounds.
int optimalCommand(int argc, char** argv, RoundSharing* sharing);

} // namespace quaddig

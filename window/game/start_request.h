#pragma once

#include <QString>

#include <optional>

namespace quaddig {

// What the window is to open once it shows: a saved game named on the command line, or the last
// unfinished game (--resume).
struct StartRequest {
    std::optional<QString> gameFile;
    bool resume = false;
};

} // namespace quaddig

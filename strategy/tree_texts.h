#pragma once

#include <string_view>

namespace quaddig {

// The decision trees of strategy/data, compiled in.
extern const std::string_view quaddigMeanTree;
extern const std::string_view quaddigMinimaxTree;
extern const std::string_view quaddig2MeanTree;
extern const std::string_view quaddig2MinimaxTree;

} // namespace quaddig

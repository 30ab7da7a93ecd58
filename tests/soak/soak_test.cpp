// Random play of both programs in their real (headless) window, checked after every event
// against a reference model of the rules. `make test` plays a short run; `make soak` a long one:
// QUADDIG_SOAK_EVENTS events from QUADDIG_SOAK_SEED.

#include "random_play.h"

#include "window/program.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace quaddig::soak {
namespace {

constexpr long shortRunEvents = 10000;
// A game with a strategy goes through the same window and model: a shorter run checks it.
constexpr long shortRunEventsWithAStrategy = 3000;
constexpr std::uint64_t defaultSeed = 20261216;

long numberFromEnvironment(const char* name, long fallback)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::stol(value) : fallback;
}

struct ProgramCase {
    const char* name;
    const ProgramDescription& (*description)();
    StrategyKind strategy = StrategyKind::random;
};

void PrintTo(const ProgramCase& program, std::ostream* out)
{
    *out << program.name;
}

class RandomPlayTest : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(RandomPlayTest, KeepsTheGameWholeThroughRandomEvents)
{
    const long eventCount = numberFromEnvironment(
        "QUADDIG_SOAK_EVENTS", GetParam().strategy == StrategyKind::random ? shortRunEvents : shortRunEventsWithAStrategy);
    const auto seed = std::uint64_t(numberFromEnvironment("QUADDIG_SOAK_SEED", defaultSeed));
    const auto started = std::chrono::steady_clock::now();

    RandomPlay play(GetParam().description(), seed, GetParam().strategy);
    const auto failure = play.play(eventCount);

    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
    std::cout << GetParam().name << ": seed " << seed << ", " << play.eventsPlayed() << " events in " << seconds.count()
              << " s, " << play.honestVictories() << " honest games won\n";
    for (const auto& [kind, count] : play.eventCounts())
        std::cout << "  " << count << "  " << kind << '\n';
    EXPECT_FALSE(failure.has_value()) << *failure;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, RandomPlayTest,
                         ::testing::Values(ProgramCase{"Quaddig", quaddigProgram},
                                           ProgramCase{"Quaddig2", quaddig2Program},
                                           ProgramCase{"QuaddigMean", quaddigProgram, StrategyKind::mean},
                                           ProgramCase{"Quaddig2Mean", quaddig2Program, StrategyKind::mean},
                                           ProgramCase{"QuaddigMinimax", quaddigProgram, StrategyKind::minimax},
                                           ProgramCase{"Quaddig2Minimax", quaddig2Program, StrategyKind::minimax}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quaddig::soak

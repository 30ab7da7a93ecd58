// The time to make a puzzle of each program, kind and grade, proof included, over the puzzles
// numbered 0 to 999: the median, the 95th percentile and the slowest, in the thread's own processor
// time, since the machine is shared.

#include "distinct_digits/distinct_digit_game.h"
#include "puzzles/puzzle_maker.h"
#include "repeated_digits/repeated_digit_game.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace quaddig {
namespace {

constexpr int puzzlesMeasured = 1000;

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

void makePuzzles(benchmark::State& state, const GameRules& rules, PuzzleKind kind, PuzzleGrade grade)
{
    std::vector<double> milliseconds;
    for (auto _ : state) {
        milliseconds.clear();
        double total = 0;
        for (int number = 0; number < puzzlesMeasured; ++number) {
            const double start = threadSeconds();
            benchmark::DoNotOptimize(makePuzzle(rules, kind, grade, std::uint32_t(number)));
            const double seconds = threadSeconds() - start;
            milliseconds.push_back(seconds * 1000);
            total += seconds;
        }
        state.SetIterationTime(total / puzzlesMeasured);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p95_ms"] = milliseconds[milliseconds.size() * 95 / 100];
    state.counters["max_ms"] = milliseconds.back();
}

void registerPuzzleBenchmarks()
{
    for (const GameRules* rules : {&distinctDigitRules(), &repeatedDigitRules()})
        for (PuzzleKind kind : puzzleKinds)
            for (PuzzleGrade grade : puzzleGrades) {
                const std::string name = std::string(rules == &distinctDigitRules() ? "kodfeld " : "kodfeld2 ") +
                                         std::string(englishName(kind)) + ", " + std::string(englishName(grade));
                benchmark::RegisterBenchmark(name.c_str(), makePuzzles, *rules, kind, grade)
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
}

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    quaddig::registerPuzzleBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

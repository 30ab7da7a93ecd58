// Proves the fewest guesses in all that the game needs over every secret, and writes a tree that
// reaches them in the text form of strategy/data.
//
//   quaddig_optimal quaddig|quaddig2 [--threads N] [--checkpoint FILE] [--tree FILE]
//   quaddig_optimal quaddig|quaddig2 --lookahead LEVELS
//
// A line on the progress goes to stderr every minute. With --checkpoint, every second guess
// weighed is written to FILE as soon as it is settled; started again with the same FILE, the
// proof goes on from there. With --lookahead, only a lower bound is worked out, for each first
// guess, looking LEVELS guesses ahead (1: the counting bounds of the first guess's parts).

#include "exact_search.h"
#include "root_proof.h"

#include "strategy/decision_tree.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quaddig {
namespace {

struct Arguments {
    ProofSettings settings;
    std::string treePath;
    int lookaheadLevels = 0;
};

std::optional<Arguments> parse(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    Arguments arguments;
    const std::string_view program = argv[1];
    if (program != "quaddig" && program != "quaddig2")
        return std::nullopt;
    arguments.settings.set = program == "quaddig" ? CodeSet::distinctDigits : CodeSet::anyDigits;
    for (int index = 2; index < argc; index += 2) {
        if (index + 1 >= argc)
            return std::nullopt;
        const std::string_view option = argv[index];
        const std::string value = argv[index + 1];
        if (option == "--threads")
            arguments.settings.threads = std::max(1, std::atoi(value.c_str()));
        else if (option == "--checkpoint")
            arguments.settings.checkpointPath = value;
        else if (option == "--tree")
            arguments.treePath = value;
        else if (option == "--lookahead")
            arguments.lookaheadLevels = std::max(1, std::atoi(value.c_str()));
        else
            return std::nullopt;
    }
    arguments.settings.progress = &std::cerr;
    return arguments;
}

std::string fourPlaces(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// The tree read back as the program reads it: the guesses per secret, counted by how many.
std::map<int, int> guessesHistogram(const std::string& treeText, CodeSet set)
{
    std::map<int, int> secretsByGuesses;
    for (int guesses : DecisionTree::fromText(treeText, set).guessesPerSecret())
        ++secretsByGuesses[guesses];
    return secretsByGuesses;
}

int reportLookaheadBound(CodeSet set, int levels)
{
    const auto start = std::chrono::steady_clock::now();
    const auto codes = codesOf(set);
    const GuessKinds noGuessYet(set, {});
    long least = unlimitedGuesses;
    for (const BoundedGuess& first : ExactSearch::boundedGuesses(codes, noGuessYet)) {
        const auto parts = partition(first.guess, codes);
        const GuessKinds kindsAfter = noGuessYet.after(first.guess);
        long guesses = long(codes.size());
        for (int response = 0; response < winningResponse; ++response)
            guesses += ExactSearch::lookaheadBound(parts[std::size_t(response)], kindsAfter, levels - 1);
        least = std::min(least, guesses);
        std::cout << "first guess " << first.guess << ": at least " << guesses << " guesses in all" << std::endl;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "at least " << least << " guesses in all (" << fourPlaces(double(least) / double(codes.size()))
              << " on average), looking " << levels << " guesses ahead, in " << std::lround(seconds) << " s"
              << std::endl;
    return 0;
}

int run(const Arguments& arguments)
{
    if (arguments.lookaheadLevels > 0)
        return reportLookaheadBound(arguments.settings.set, arguments.lookaheadLevels);
    const auto start = std::chrono::steady_clock::now();
    SolvedSets solved;
    const ProofOutcome proof = proveFewestGuesses(arguments.settings, solved);
    const double proofSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string name = arguments.settings.set == CodeSet::distinctDigits ? "quaddig" : "quaddig2";
    const long secrets = long(codesOf(arguments.settings.set).size());
    std::cout << name << ": fewest guesses in all " << proof.guesses << " for " << secrets << " secrets ("
              << fourPlaces(double(proof.guesses) / double(secrets)) << " on average), first guess " << proof.firstGuess
              << ", proved in " << std::lround(proofSeconds) << " s, " << proof.setsSearched << " sets searched, "
              << solved.size() << " sets remembered" << std::endl;
    for (const PartProof& part : proof.parts)
        std::cout << "  " << part.codes.size() << " codes: " << part.guesses << " guesses"
                  << (part.guess ? ", second guess " + part.guess->text().utf8() : std::string()) << '\n';
    if (arguments.treePath.empty())
        return 0;
    const std::string body = optimalTreeText(arguments.settings.set, proof, solved);
    const std::map<int, int> histogram = guessesHistogram(body, arguments.settings.set);
    long total = 0;
    for (const auto& [guesses, count] : histogram)
        total += long(guesses) * count;
    const int worst = histogram.rbegin()->first;
    std::cout << "tree: " << total << " guesses, worst " << worst << "; secrets by guesses:";
    for (const auto& [guesses, count] : histogram)
        std::cout << ' ' << guesses << ':' << count;
    std::cout << std::endl;
    if (total != proof.guesses) {
        std::cerr << "the tree does not reach the proved figure\n";
        return 1;
    }
    std::ofstream out(arguments.treePath);
    out << "# " << name << ", mean: " << total << " guesses for " << secrets << " secrets ("
        << fourPlaces(double(total) / double(secrets)) << " on average), the fewest possible; worst " << worst
        << "; proved by quaddig_optimal in " << std::lround(proofSeconds) << " s on "
        << arguments.settings.threads << (arguments.settings.threads == 1 ? " thread\n" : " threads\n")
        << body;
    return out ? 0 : 1;
}

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    const auto arguments = quaddig::parse(argc, argv);
    if (!arguments) {
        std::cerr << "usage: quaddig_optimal quaddig|quaddig2 [--threads N] [--checkpoint FILE] [--tree FILE]\n"
                     "       quaddig_optimal quaddig|quaddig2 --lookahead LEVELS\n";
        return 2;
    }
    try {
        return quaddig::run(*arguments);
    } catch (const std::exception& error) {
        std::cerr << "quaddig_optimal: " << error.what() << '\n';
        return 1;
    }
}

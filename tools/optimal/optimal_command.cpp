// Proves the fewest guesses in all that the game needs over every secret, and writes a tree that
// reaches them in the text form of strategy/data.
//
//   quaddig_optimal quaddig|quaddig2 [--threads N] [--checkpoint FILE] [--tree FILE]
//   quaddig_optimal quaddig|quaddig2 --lookahead LEVELS [--first CODE]
//   quaddig_optimal quaddig|quaddig2 --within GUESSES [--threads N] [--tree FILE]
//   quaddig_optimal quaddig|quaddig2 --part-bounds SETS [--first CODE] [--parts B:C,...] [--threads N]
//                                    [--ahead LEVELS] [--round SETS] [--lowest N] [--remember SETS]
//                                    [--checkpoint FILE] [--proof FILE]
//   quaddig_optimal quaddig|quaddig2 --improve TREE [--largest CODES] [--sets SETS] [--threads N] [--tree FILE]
//   quaddig_optimal quaddig|quaddig2 --check-tree TREE
//   quaddig_optimal --check PROOF [--threads N]
//
// A line on the progress goes to stderr every minute. With --checkpoint, every second guess
// weighed is written to FILE as soon as it is settled; started again with the same FILE, the
// proof goes on from there. With --lookahead, only a lower bound is worked out, for each first
// guess, looking LEVELS guesses ahead (1: the counting bounds of the first guess's parts); with
// --first, for that first guess alone. With --improve, TREE is bettered where the exact search can:
// every set of up to CODES codes (400 by default) is searched, SETS sets at most (200000; no limit
// when 0), and its subtree replaced when a better one is found; FILE.so-far holds the tree so far. With --within,
// whether every secret can be broken within GUESSES guesses is settled, and FILE gets such a tree.
// With --part-bounds, each part of the first guess CODE (0123 by default), or those of the answers
// listed, is bounded over its second guesses, each searched SETS sets at most, its bound kept in the
// checkpoint FILE as it rises and its proof written to the proof FILE; each second guess starts from
// its parts' bounds looking --ahead LEVELS guesses ahead (2; the counting bounds when 0); the
// searches go in rounds of
// --round sets each (20000), each round searching the --lowest N second guesses of each part (all
// when 0, the default), and remember --remember sets at most between rounds (8000000). Budgets count sets searched,
// never seconds: the same command prints the same figures on every machine, whatever the threads.
// --check reads a proof and checks every line of it by a plain path of its own; --check-tree plays
// a tree against every secret.

#include "optimal_command.h"

#include "depth_proof.h"
#include "part_bounds.h"
#include "proof_check.h"
#include "root_proof.h"
#include "tree_improvement.h"

#include "exact_search/exact_search.h"
#include "strategy/decision_tree.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace quaddig {
namespace {

struct Arguments {
    ProofSettings settings;
    std::string treePath;
    int lookaheadLevels = 0;
    // The one first guess whose bound is worked out; every kind of first guess when none.
    std::optional<Code> onlyFirstGuess;
    // The guesses within which every secret is to be broken; none when 0.
    int within = 0;
    // The sets that each second guess of the part bounds may search; no part bounds when 0.
    long partBoundSets = 0;
    std::vector<int> partResponses;
    long setsPerRound = 20000;
    int lowestPerPart = 0;
    int aheadLevels = 2;
    long setsRemembered = 8000000;
    std::string proofPath;
    // A proof to check, or a tree to walk.
    std::string proofToCheck;
    std::string treeToWalk;
    // The tree to better, with the settings of that search.
    std::string treeToImprove;
    ImprovementSettings improvement;
};

std::optional<int> responseOf(std::string_view text)
{
    for (int response = 0; response < winningResponse; ++response)
        if (text == std::to_string(responseAt(response).bulls) + ':' + std::to_string(responseAt(response).cows))
            return response;
    return std::nullopt;
}

std::optional<std::vector<int>> responsesOf(const std::string& list)
{
    std::vector<int> responses;
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const auto response = responseOf(item);
        if (!response)
            return std::nullopt;
        responses.push_back(*response);
    }
    return responses;
}

std::optional<Arguments> parse(int argc, char** argv)
{
    if (argc < 2)
        return std::nullopt;
    Arguments arguments;
    const std::string_view program = argv[1];
    int first = 2;
    if (program == "--check")
        first = 1;
    else if (program != "quaddig" && program != "quaddig2")
        return std::nullopt;
    arguments.settings.set = program == "quaddig" ? CodeSet::distinctDigits : CodeSet::anyDigits;
    for (int index = first; index < argc; index += 2) {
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
        else if (option == "--improve")
            arguments.treeToImprove = value;
        else if (option == "--largest")
            arguments.improvement.largestSearched = std::size_t(std::max(3, std::atoi(value.c_str())));
        else if (option == "--sets")
            arguments.improvement.setsPerSet = std::max(0L, std::atol(value.c_str()));
        else if (option == "--within")
            arguments.within = std::max(1, std::atoi(value.c_str()));
        else if (option == "--part-bounds")
            arguments.partBoundSets = std::max(1L, std::atol(value.c_str()));
        else if (option == "--parts") {
            const auto responses = responsesOf(value);
            if (!responses)
                return std::nullopt;
            arguments.partResponses = *responses;
        } else if (option == "--round")
            arguments.setsPerRound = std::max(1L, std::atol(value.c_str()));
        else if (option == "--ahead")
            arguments.aheadLevels = std::max(0, std::atoi(value.c_str()));
        else if (option == "--lowest")
            arguments.lowestPerPart = std::max(0, std::atoi(value.c_str()));
        else if (option == "--remember")
            arguments.setsRemembered = std::max(1L, std::atol(value.c_str()));
        else if (option == "--proof")
            arguments.proofPath = value;
        else if (option == "--check" && first == 1)
            arguments.proofToCheck = value;
        else if (option == "--check-tree")
            arguments.treeToWalk = value;
        else if (option == "--first")
            arguments.onlyFirstGuess = Code(std::atoi(value.c_str()));
        else
            return std::nullopt;
    }
    arguments.settings.progress = &std::cerr;
    arguments.improvement.set = arguments.settings.set;
    arguments.improvement.threads = arguments.settings.threads;
    arguments.improvement.progress = &std::cerr;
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

int reportLookaheadBound(CodeSet set, int levels, std::optional<Code> onlyFirstGuess)
{
    const auto start = std::chrono::steady_clock::now();
    const auto codes = codesOf(set);
    const GuessKinds noGuessYet(set, {});
    long least = unlimitedGuesses;
    for (const BoundedGuess& first : ExactSearch::boundedGuesses(codes, noGuessYet)) {
        if (onlyFirstGuess && first.guess != *onlyFirstGuess)
            continue;
        const auto parts = partition(first.guess, codes);
        const GuessKinds kindsAfter = noGuessYet.after(first.guess);
        long guesses = long(codes.size());
        for (int response = 0; response < winningResponse; ++response) {
            const std::vector<Code>& part = parts[std::size_t(response)];
            const long partBound = ExactSearch::lookaheadBound(part, kindsAfter, levels - 1);
            guesses += partBound;
            if (onlyFirstGuess)
                std::cout << "  answer " << responseAt(response).bulls << ':' << responseAt(response).cows << ", "
                          << part.size() << " codes: at least " << partBound << " guesses" << std::endl;
        }
        least = std::min(least, guesses);
        std::cout << "first guess " << first.guess << ": at least " << guesses << " guesses in all" << std::endl;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "at least " << least << " guesses in all (" << fourPlaces(double(least) / double(codes.size()))
              << " on average), looking " << levels << " guesses ahead, in " << std::lround(seconds) << " s"
              << std::endl;
    return 0;
}

std::string histogramText(const std::map<int, int>& histogram)
{
    std::string text;
    for (const auto& [guesses, count] : histogram)
        text += ' ' + std::to_string(guesses) + ':' + std::to_string(count);
    return text;
}

int reportImprovedTree(const Arguments& arguments)
{
    std::ifstream in(arguments.treeToImprove);
    std::stringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::runtime_error("cannot read the tree " + arguments.treeToImprove);
    const auto start = std::chrono::steady_clock::now();
    ImprovementSettings settings = arguments.improvement;
    if (!arguments.treePath.empty())
        settings.treeSoFarPath = arguments.treePath + ".so-far";
    const ImprovementOutcome outcome = improveTree(text.str(), settings);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::map<int, int> before = guessesHistogram(text.str(), settings.set);
    const std::map<int, int> after = guessesHistogram(outcome.treeText, settings.set);
    std::cout << "tree of " << outcome.guessesBefore << " guesses, worst " << before.rbegin()->first
              << "; secrets by guesses:" << histogramText(before) << "\n"
              << "bettered to " << outcome.guessesAfter << " guesses, worst " << after.rbegin()->first
              << "; secrets by guesses:" << histogramText(after) << "\n"
              << outcome.setsProved << " sets proved to need the fewest guesses, " << outcome.setsBettered
              << " of them bettered; " << outcome.setsGivenUp << " searches given up; " << std::lround(seconds)
              << " s" << std::endl;
    if (arguments.treePath.empty())
        return 0;
    const std::string name = settings.set == CodeSet::distinctDigits ? "quaddig" : "quaddig2";
    const long secrets = long(codesOf(settings.set).size());
    std::ofstream out(arguments.treePath);
    out << "# " << name << ", mean: " << outcome.guessesAfter << " guesses for " << secrets << " secrets ("
        << fourPlaces(double(outcome.guessesAfter) / double(secrets)) << " on average); worst "
        << after.rbegin()->first << "; every part of up to " << settings.largestSearched
        << " codes searched exactly by quaddig_optimal --improve"
        << (settings.setsPerSet > 0 ? " where it took at most " + std::to_string(settings.setsPerSet) + " sets" : "")
        << '\n'
        << outcome.treeText;
    return out ? 0 : 1;
}

int reportBreaksWithin(const Arguments& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    const CodeSet set = arguments.settings.set;
    const DepthProofSettings settings{set, arguments.within, arguments.settings.threads, &std::cerr};
    DepthVerdicts verdicts;
    const DepthProofOutcome outcome = proveBreaksWithin(settings, verdicts);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& [first, keeps] : outcome.firstGuessesTried)
        std::cout << "first guess " << first << (keeps ? ": every secret within " : ": not every secret within ")
                  << arguments.within << " guesses\n";
    std::cout << (outcome.firstGuess ? "every secret can be broken within " : "proved: not every secret can be broken within ")
              << arguments.within << " guesses; " << outcome.setsSearched << " sets searched, " << verdicts.size()
              << " remembered, " << std::lround(seconds) << " s" << std::endl;
    if (!outcome.firstGuess || arguments.treePath.empty())
        return 0;
    const std::string body = treeWithinText(set, *outcome.firstGuess, arguments.within, verdicts);
    const std::map<int, int> histogram = guessesHistogram(body, set);
    long total = 0;
    for (const auto& [guesses, count] : histogram)
        total += long(guesses) * count;
    const int worst = histogram.rbegin()->first;
    std::cout << "tree: " << total << " guesses, worst " << worst << "; secrets by guesses:" << histogramText(histogram)
              << std::endl;
    if (worst > arguments.within) {
        std::cerr << "the tree does not keep within the guesses\n";
        return 1;
    }
    const std::string name = set == CodeSet::distinctDigits ? "quaddig" : "quaddig2";
    std::ofstream out(arguments.treePath);
    out << "# " << name << ", every secret within " << worst << " guesses: " << total << " guesses for "
        << codesOf(set).size() << " secrets; found by quaddig_optimal --within " << arguments.within << " in "
        << std::lround(seconds) << " s on " << arguments.settings.threads << " threads\n"
        << body;
    return out ? 0 : 1;
}

int reportPartBounds(const Arguments& arguments, RoundSharing* sharing)
{
    const auto start = std::chrono::steady_clock::now();
    PartBoundSettings settings;
    settings.set = arguments.settings.set;
    settings.firstGuess = arguments.onlyFirstGuess.value_or(Code(123));
    settings.threads = arguments.settings.threads;
    settings.responses = arguments.partResponses;
    settings.setsPerGuess = arguments.partBoundSets;
    settings.setsPerRound = arguments.setsPerRound;
    settings.setsRemembered = arguments.setsRemembered;
    settings.lowestPerPart = arguments.lowestPerPart;
    settings.lookaheadLevels = arguments.aheadLevels;
    settings.checkpointPath = arguments.settings.checkpointPath;
    settings.proofPath = arguments.proofPath;
    settings.progress = &std::cerr;
    settings.sharing = sharing;
    const std::vector<PartBound> bounds = boundParts(settings);
    if (sharing && sharing->process() != 0)
        return 0;
    long guesses = long(codesOf(settings.set).size());
    for (int response = 0; response < winningResponse; ++response) {
        const PartBound& part = bounds[std::size_t(response)];
        guesses += part.atLeast;
        std::cout << "  answer " << responseAt(response).bulls << ':' << responseAt(response).cows << ", "
                  << part.codes.size() << " codes: " << (part.exact ? "exactly " : "at least ") << part.atLeast
                  << " guesses";
        if (part.tree && !part.exact)
            std::cout << " (the tree " << *part.tree << ", "
                      << (part.searched ? std::to_string(part.openGuesses) + " second guesses open)" : "not searched)");
        std::cout << std::endl;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "first guess " << settings.firstGuess << ": at least " << guesses << " guesses in all, with at most "
              << settings.setsPerGuess << " sets searched per second guess, in " << std::lround(seconds) << " s"
              << (sharing ? " on " + std::to_string(sharing->processes()) + " processes" : std::string()) << std::endl;
    return 0;
}

int reportCheckedProof(const Arguments& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    std::ifstream in(arguments.proofToCheck);
    if (!in)
        throw std::runtime_error("cannot read the proof " + arguments.proofToCheck);
    const ProofCheck check = checkProof(in, arguments.settings.threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!check.fault.empty()) {
        std::cout << arguments.proofToCheck << ": refused, " << check.fault << std::endl;
        return 1;
    }
    std::map<int, long> leastByFirst;
    for (const CheckedPart& part : check.parts) {
        std::cout << "  first guess " << part.firstGuess << ", answer " << responseAt(part.response).bulls << ':'
                  << responseAt(part.response).cows << ", " << part.codes << " codes: ";
        if (part.tree && *part.tree == part.atLeast)
            std::cout << "exactly " << part.atLeast << " guesses (bound and tree)\n";
        else
            std::cout << "at least " << part.atLeast << " guesses"
                      << (part.tree ? " (a tree of " + std::to_string(*part.tree) + ")" : std::string()) << '\n';
    }
    std::cout << arguments.proofToCheck << ": every line holds; " << check.boundsChecked << " bounds and "
              << check.treesChecked << " trees checked in " << std::lround(seconds) << " s" << std::endl;
    return 0;
}

int reportWalkedTree(const Arguments& arguments)
{
    std::ifstream in(arguments.treeToWalk);
    std::stringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::runtime_error("cannot read the tree " + arguments.treeToWalk);
    const TreeWalk walk = walkTree(text.str(), arguments.settings.set);
    if (!walk.fault.empty()) {
        std::cout << arguments.treeToWalk << ": refused, " << walk.fault << std::endl;
        return 1;
    }
    const long secrets = long(codesOf(arguments.settings.set).size());
    std::cout << arguments.treeToWalk << ": " << walk.guesses << " guesses for " << secrets << " secrets ("
              << fourPlaces(double(walk.guesses) / double(secrets)) << " on average), worst "
              << walk.secretsByGuesses.rbegin()->first << "; secrets by guesses:" << histogramText(walk.secretsByGuesses)
              << std::endl;
    return 0;
}

int run(const Arguments& arguments, RoundSharing* sharing)
{
    if (sharing && sharing->processes() > 1 && arguments.partBoundSets == 0)
        throw std::runtime_error("only --part-bounds shares its work among processes");
    if (!arguments.proofToCheck.empty())
        return reportCheckedProof(arguments);
    if (!arguments.treeToWalk.empty())
        return reportWalkedTree(arguments);
    if (arguments.partBoundSets > 0)
        return reportPartBounds(arguments, sharing);
    if (arguments.within > 0)
        return reportBreaksWithin(arguments);
    if (!arguments.treeToImprove.empty())
        return reportImprovedTree(arguments);
    if (arguments.lookaheadLevels > 0)
        return reportLookaheadBound(arguments.settings.set, arguments.lookaheadLevels, arguments.onlyFirstGuess);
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

int quaddig::optimalCommand(int argc, char** argv, RoundSharing* sharing)
{
    const auto arguments = quaddig::parse(argc, argv);
    if (!arguments) {
        if (sharing && sharing->process() != 0)
            return 2;
        std::cerr << "usage: quaddig_optimal quaddig|quaddig2 [--threads N] [--checkpoint FILE] [--tree FILE]\n"
                     "       quaddig_optimal quaddig|quaddig2 --lookahead LEVELS [--first CODE]\n"
                     "       quaddig_optimal quaddig|quaddig2 --within GUESSES [--threads N] [--tree FILE]\n"
                     "       quaddig_optimal quaddig|quaddig2 --part-bounds SETS [--first CODE] [--parts B:C,...] "
                     "[--threads N] [--ahead LEVELS] [--round SETS] [--lowest N] [--remember SETS] [--checkpoint FILE] "
                     "[--proof FILE]\n"
                     "       quaddig_optimal quaddig|quaddig2 --improve TREE [--largest CODES] [--sets SETS] "
                     "[--threads N] [--tree FILE]\n"
                     "       quaddig_optimal quaddig|quaddig2 --check-tree TREE\n"
                     "       quaddig_optimal --check PROOF [--threads N]\n";
        return 2;
    }
    try {
        return quaddig::run(*arguments, sharing);
    } catch (const std::exception& error) {
        std::cerr << "quaddig_optimal: " << error.what() << '\n';
        return 1;
    }
}

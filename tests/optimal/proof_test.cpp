#include "strategy/partition.h"
#include "strategy/tree_texts.h"
#include "tools/optimal/part_bounds.h"
#include "tools/optimal/proof_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace quaddig {
namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ProofCheck checkText(const std::string& text, int threads = 2)
{
    std::istringstream in(text);
    return checkProof(in, threads);
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::string pathFor(const std::string& name)
{
    const std::string path = ::testing::TempDir() + "quaddig-proof-" + std::to_string(::getpid()) + '-' + name;
    std::filesystem::remove(path);
    return path;
}

// Five of Quaddig's parts of 0123: 0:3 (264 codes), 1:2 (216), 2:0 (180), 2:1 (72) and 3:0 (24),
// with a budget that settles the smaller ones and leaves second guesses of the larger open, each
// second guess from its counting bound.
PartBoundSettings fiveParts(int threads, long setsPerGuess)
{
    PartBoundSettings settings;
    settings.set = CodeSet::distinctDigits;
    settings.firstGuess = Code(123);
    settings.threads = threads;
    settings.responses = {3, 7, 9, 10, 12};
    settings.setsPerGuess = setsPerGuess;
    settings.lookaheadLevels = 0;
    return settings;
}

std::vector<std::pair<long, bool>> figuresOf(const std::vector<PartBound>& bounds)
{
    std::vector<std::pair<long, bool>> figures;
    for (const PartBound& bound : bounds)
        figures.emplace_back(bound.atLeast, bound.exact);
    return figures;
}

// Rounds of 100 sets, every second guess or the two lowest of each part in each.
TEST(PartBoundBudgets, GiveTheSameFiguresOnOneAndFourThreads)
{
    for (long sets : {30L, 300L})
        for (int lowest : {0, 2}) {
            PartBoundSettings one = fiveParts(1, sets);
            one.setsPerRound = 100;
            one.lowestPerPart = lowest;
            PartBoundSettings four = one;
            four.threads = 4;
            const auto onOne = boundParts(one);
            EXPECT_EQ(figuresOf(onOne), figuresOf(boundParts(four))) << sets << " sets, " << lowest << " lowest";
            EXPECT_FALSE(onOne[3].exact) << sets << " sets leave the part of 264 codes open";
        }
}

// A proof written by the part bounds, each second guess from its parts' bounds one guess ahead: it
// holds, and it proves what the run printed.
class WrittenProof : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        PartBoundSettings settings = fiveParts(1, 300);
        settings.lookaheadLevels = 1;
        settings.proofPath = pathFor("written");
        bounds_ = new std::vector<PartBound>(boundParts(settings));
        text_ = new std::string(readAll(settings.proofPath));
    }
    static void TearDownTestSuite()
    {
        delete bounds_;
        delete text_;
    }

    static std::string withTreeGuessChanged(const std::string& treeLine)
    {
        std::vector<std::string> lines = linesOf(*text_);
        const auto tree = std::find(lines.begin(), lines.end(), treeLine);
        EXPECT_NE(tree, lines.end());
        std::string& guess = *(tree + 1);
        guess = "0123";
        return joined(lines);
    }

    static std::vector<PartBound>* bounds_;
    static std::string* text_;
};

std::vector<PartBound>* WrittenProof::bounds_ = nullptr;
std::string* WrittenProof::text_ = nullptr;

TEST_F(WrittenProof, HoldsAndProvesTheFiguresPrinted)
{
    const ProofCheck check = checkText(*text_);
    ASSERT_EQ(check.fault, "");
    ASSERT_EQ(check.parts.size(), std::size_t(5));
    EXPECT_GT(check.boundsChecked, 100);
    for (const CheckedPart& part : check.parts) {
        const PartBound& printed = (*bounds_)[std::size_t(part.response)];
        EXPECT_EQ(part.firstGuess, Code(123));
        EXPECT_EQ(part.codes, printed.codes.size());
        EXPECT_EQ(part.atLeast, printed.atLeast) << part.response;
        EXPECT_EQ(part.tree.has_value() && *part.tree == part.atLeast, printed.exact) << part.response;
    }
    // 2:1 and 3:0 are settled: the proof holds their bound and the shipped tree's part.
    EXPECT_EQ(check.parts[3].atLeast, 240);
    EXPECT_EQ(check.parts[3].tree, 240);
    EXPECT_EQ(check.parts[4].atLeast, 73);
}

TEST_F(WrittenProof, IsRefusedWithOneFigureChanged)
{
    const struct {
        const char* what;
        std::string text;
    } tampered[] = {
        {"a part's bound raised", replaced(*text_, "bound 5 73\n", "bound 5 74\n")},
        {"a tree's figure lowered", replaced(*text_, "tree 4 240\n", "tree 4 239\n")},
        {"a tree's guess changed to one that does not split its set", withTreeGuessChanged("tree 5 73")},
        {"a set's part changed", replaced(*text_, "set 5 0 0123 3:0\n", "set 5 0 0123 2:0\n")},
        {"a line not of a proof", replaced(*text_, "bound 5 73\n", "bound 5 73\nbound 5\n")},
    };
    for (const auto& [what, text] : tampered) {
        ASSERT_NE(text, *text_) << what;
        EXPECT_NE(checkText(text).fault, "") << what;
    }
}

// A run stopped anywhere goes on from its checkpoint and its proof: a block of the proof and a line
// of the checkpoint cut short by the stop are dropped, the bounds go on rising from where they
// were, and the proof proves them. A run that has nothing left to do prints the same figures.
TEST(PartBoundCheckpoints, AStoppedRunGoesOnFromWhereItWas)
{
    PartBoundSettings settings = fiveParts(2, 150);
    settings.checkpointPath = pathFor("checkpoint");
    settings.proofPath = pathFor("resumed");
    const auto stopped = figuresOf(boundParts(settings));
    std::ofstream(settings.proofPath, std::ios::app) << "set 100000 1 0123 0:0\nbound 100000 9";
    std::ofstream(settings.checkpointPath, std::ios::app) << "3 1245 10";
    settings.setsPerGuess = 300;
    const auto resumed = figuresOf(boundParts(settings));
    for (int response : settings.responses)
        EXPECT_GE(resumed[std::size_t(response)].first, stopped[std::size_t(response)].first) << response;
    EXPECT_GT(resumed[3].first, stopped[3].first);
    const ProofCheck check = checkText(readAll(settings.proofPath));
    EXPECT_EQ(check.fault, "");
    for (const CheckedPart& part : check.parts)
        EXPECT_EQ(part.atLeast, resumed[std::size_t(part.response)].first) << part.response;
    EXPECT_EQ(figuresOf(boundParts(settings)), resumed);
}

TEST(TreeWalk, CountsTheShippedTreeAndRefusesABrokenOne)
{
    const TreeWalk walk = walkTree(quaddigMeanTree, CodeSet::distinctDigits);
    EXPECT_EQ(walk.fault, "");
    EXPECT_EQ(walk.guesses, 26274);
    EXPECT_EQ(walk.secretsByGuesses.rbegin()->first, 7);
    const std::string text(quaddigMeanTree);
    const std::size_t lastLine = text.rfind('\n', text.size() - 2);
    EXPECT_NE(walkTree(text.substr(0, lastLine + 1), CodeSet::distinctDigits).fault, "");
    EXPECT_NE(walkTree(quaddigMeanTree, CodeSet::anyDigits).fault, "");
}

} // namespace
} // namespace quaddig

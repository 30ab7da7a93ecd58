/*
 * Decides which guesses are sure to break a small set of codes within a few guesses, and shows why
 * a guess does or does not. The constructor scores the whole code set once and keeps the distinct
 * rows of answers, which later calls only read. A verdict splits a row into parts by answer and
 * settles a part by its size, by a look through the rows or by the exact search. Proof trees and
 * provedWinningGuesses take their verdicts from the exact search, the latter sharing only the
 * grouping by rows.
 */
#include "winning_guesses.h"

#include "strategy/partition.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace quaddig {
namespace {

Response responseOf(int index)
{
    const Score score = responseAt(index);
    return {score.bulls, score.cows};
}

// Every distinct row of answers that the guesses of `set` get from the codes in play, and the
// guesses of each, in the order of the code set. The machine's own popcount instruction where it
// has one: this loop scores every guess against every code in play.
[[gnu::target_clones("popcnt", "default")]] void groupByRow(CodeSet set, std::span<const Code> inPlay,
                                                            std::vector<std::vector<std::uint8_t>>& rows,
                                                            std::vector<std::vector<Code>>& guessesOfRow)
{
    const std::vector<PackedCode> packedInPlay = packed(inPlay);
    const auto everyCode = packedCodes();
    std::unordered_map<std::string, std::size_t> placeOfRow;
    // One byte for each code in play, held in a string because that has a standard hash and can be
    // the map's key.
    std::string row(inPlay.size(), '\0');
    for (Code guess : codesOf(set)) {
        const PackedCode& packedGuess = everyCode[std::size_t(guess.number())];
        for (std::size_t index = 0; index < packedInPlay.size(); ++index)
            row[index] = char(responseTo(packedGuess, packedInPlay[index]));
        // The size of rows is read before the row is added, so it is the new row's own index. Both
        // vectors grow together, and must start empty for that index to fit them both.
        const auto [place, isNew] = placeOfRow.try_emplace(row, rows.size());
        if (isNew) {
            rows.emplace_back(row.begin(), row.end());
            guessesOfRow.emplace_back();
        }
        guessesOfRow[place->second].push_back(guess);
    }
}

bool codesBefore(const std::vector<Code>& a, const std::vector<Code>& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](Code x, Code y) { return x.number() < y.number(); });
}

} // namespace

// verdicts_ is declared before search_, so it exists when search_ is built from it. The limit is
// checked before any row is made, because the fixed array and the bit key of partBreaksWithin have
// room for no more codes than that.
WinningGuessSearch::WinningGuessSearch(CodeSet set, std::vector<Code> guessesAsked, std::vector<Code> inPlay)
    : set_(set), inPlay_(std::move(inPlay)), kinds_(set, std::move(guessesAsked)), search_(verdicts_)
{
    if (inPlay_.size() > mostCodesInPlay)
        throw std::invalid_argument("more codes in play than three guesses can break");
    std::vector<std::vector<std::uint8_t>> rows;
    groupByRow(set_, inPlay_, rows, guessesOfRow_);
    rows_.reserve(rows.size() * inPlay_.size());
    for (const auto& row : rows)
        rows_.insert(rows_.end(), row.begin(), row.end());
}

// Scores one guess afresh, so winsWithin and defeatOf need not look up which stored row it belongs
// to. The bytes must be the same response indexes that groupByRow stores, since both kinds of row
// go through partBreaksWithin.
std::vector<std::uint8_t> WinningGuessSearch::rowOf(Code guess) const
{
    std::vector<std::uint8_t> row;
    row.reserve(inPlay_.size());
    for (Code code : inPlay_)
        row.push_back(std::uint8_t(responseIndex(scoreCodes(guess, code))));
    return row;
}

// Looks for one stored row that gives the codes at `places` answers that are all different. A set
// bit marks an answer already seen: answers 3, 5, 3 make the mask 8, then 40, and the second 3
// meets its own bit, so that row is dropped.
bool WinningGuessSearch::splitsApart(std::span<const int> places) const
{
    const std::size_t width = inPlay_.size();
    for (std::size_t start = 0; start < rows_.size(); start += width) {
        const std::uint8_t* row = rows_.data() + start;
        std::uint32_t answersSeen = 0;
        bool apart = true;
        for (int place : places) {
            const std::uint32_t answer = 1u << row[place];
            if (answersSeen & answer) {
                apart = false;
                break;
            }
            answersSeen |= answer;
        }
        if (apart)
            return true;
    }
    return false;
}

// Parts of one or two codes need no search: the one code, or either of the two and then the other.
bool WinningGuessSearch::partBreaksWithin(const std::uint8_t* row, int response, int size, int guesses)
{
    // A part beyond what this many guesses can ever break fails here, before any codes are
    // gathered. `size` must be the count of `response` in the row; it is taken from the caller and
    // not checked.
    if (long(size) > mostCodesWithin(guesses))
        return false;
    if (size <= 1 || (size == 2 && guesses >= 2))
        return true;
    std::array<int, mostCodesInPlay> places;
    PartKey key{};
    int count = 0;
    for (std::size_t index = 0; index < inPlay_.size(); ++index)
        if (row[index] == response) {
            places[std::size_t(count++)] = int(index);
            // Three words of 64 bits hold 192 places, enough for 183 codes: the last, index 182,
            // is bit 54 of word 2.
            key[index / 64] |= std::uint64_t(1) << (index % 64);
        }
    const std::span<const int> part(places.data(), std::size_t(count));
    if (guesses >= 3) {
        // Deeper parts go to the exact search, every guess a kind of its own: the symmetries of the
        // guesses asked need not keep a part.
        std::vector<Code> codes;
        for (int place : part)
            codes.push_back(inPlay_[std::size_t(place)]);
        return search_.breaksWithin(codes, GuessKinds(set_, {}, false), guesses);
    }
    // The key does not say how many guesses are left, so only verdicts for two may be kept here;
    // longer searches have returned above. The verdicts stay true because neither the rows nor the
    // codes in play change after construction. The false put in first is a placeholder,
    // overwritten at once for a new part.
    const auto [place, isNew] = withinTwo_.try_emplace(key, false);
    if (isNew)
        place->second = splitsApart(part);
    return place->second;
}

// The largest part first: it is the likeliest to fail, and a failure ends the guess.
bool WinningGuessSearch::rowWinsWithin(const std::uint8_t* row, int guesses)
{
    if (guesses <= 0)
        return false;
    std::array<int, responseCount> sizes{};
    for (std::size_t index = 0; index < inPlay_.size(); ++index)
        ++sizes[row[index]];
    // Only the answers below winningResponse are weighed: codes answered with four bulls are
    // already broken by this guess.
    std::array<int, winningResponse> order;
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return sizes[std::size_t(a)] > sizes[std::size_t(b)]; });
    return std::all_of(order.begin(), order.end(), [&](int response) {
        return partBreaksWithin(row, response, sizes[std::size_t(response)], guesses - 1);
    });
}

bool WinningGuessSearch::breakableWithin(int guesses)
{
    for (std::size_t start = 0; start < rows_.size(); start += inPlay_.size())
        if (rowWinsWithin(rows_.data() + start, guesses))
            return true;
    return false;
}

bool WinningGuessSearch::winsWithin(Code guess, int guesses)
{
    // The temporary row lives until the end of the full expression, so the pointer stays valid
    // throughout the call.
    return rowWinsWithin(rowOf(guess).data(), guesses);
}

std::vector<Code> WinningGuessSearch::winningGuesses(int guesses, std::size_t most)
{
    std::vector<Code> winning;
    for (std::size_t row = 0; row < guessesOfRow_.size(); ++row) {
        if (!rowWinsWithin(rows_.data() + row * inPlay_.size(), guesses))
            continue;
        winning.insert(winning.end(), guessesOfRow_[row].begin(), guessesOfRow_[row].end());
        // Counted after a whole row's guesses are added, as they win or fail together. An empty
        // result can therefore mean too many winners as well as none.
        if (winning.size() > most)
            return {};
    }
    std::sort(winning.begin(), winning.end(), [](Code a, Code b) { return a.number() < b.number(); });
    return winning;
}

// Builds the tree from the top down, with one guess fewer at each level, until a part holds a
// single code. When the search finds no guess, the result is a default tree without branches, so
// callers should ask only for codes that can be broken within `guesses`.
ProofTree WinningGuessSearch::treeOf(const std::vector<Code>& codes, const GuessKinds& kinds, int guesses)
{
    if (codes.size() == 1)
        return {codes.front(), {}};
    const std::optional<Code> guess = search_.guessWithin(codes, kinds, guesses);
    if (!guess)
        return {};
    ProofTree tree{*guess, {}};
    const GuessKinds kindsAfter = kinds.after(*guess);
    const auto parts = partition(*guess, codes);
    for (int response = 0; response < winningResponse; ++response) {
        const std::vector<Code>& part = parts[std::size_t(response)];
        if (!part.empty())
            tree.branches.push_back({responseOf(response), part, treeOf(part, kindsAfter, guesses - 1)});
    }
    return tree;
}

// The first guess is taken as given and not tested, so it should be one that winsWithin accepts
// for the same `guesses`.
ProofTree WinningGuessSearch::proofOf(Code guess, int guesses)
{
    ProofTree tree{guess, {}};
    const GuessKinds kindsAfter = kinds_.after(guess);
    const auto parts = partition(guess, inPlay_);
    for (int response = 0; response < winningResponse; ++response) {
        const std::vector<Code>& part = parts[std::size_t(response)];
        if (!part.empty())
            tree.branches.push_back({responseOf(response), part, treeOf(part, kindsAfter, guesses - 1)});
    }
    return tree;
}

Defeat WinningGuessSearch::defeatOf(Code guess, int guesses)
{
    const std::vector<std::uint8_t> row = rowOf(guess);
    auto parts = partition(guess, inPlay_);
    std::array<int, winningResponse> order;
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that among parts of equal size the lower response index comes first and the same
    // defeat is reported each time.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return parts[std::size_t(a)].size() > parts[std::size_t(b)].size();
    });
    for (int response : order) {
        std::vector<Code>& part = parts[std::size_t(response)];
        // The first failure in this order is the largest failing part. If none fails, the guess
        // wins and the default Defeat below is returned.
        if (!partBreaksWithin(row.data(), response, int(part.size()), guesses - 1))
            return {responseOf(response), std::move(part)};
    }
    return {};
}

std::vector<Code> provedWinningGuesses(CodeSet set, std::span<const Code> guessesAsked, std::span<const Code> inPlay,
                                       int guesses)
{
    DepthVerdicts verdicts;
    DepthLimitedSearch search(verdicts);
    const GuessKinds kinds(set, std::vector<Code>(guessesAsked.begin(), guessesAsked.end()));
    // If one guess fewer is enough, there is nothing to list: asked for three guesses, a position
    // that two can break gives an empty result.
    if (search.breaksWithin(inPlay, kinds, guesses - 1))
        return {};
    std::vector<std::vector<std::uint8_t>> rows;
    std::vector<std::vector<Code>> guessesOfRow;
    groupByRow(set, inPlay, rows, guessesOfRow);
    // Many guesses leave the same part: the search is asked once for each.
    std::map<std::vector<Code>, bool, decltype(&codesBefore)> partVerdicts(&codesBefore);
    const auto wins = [&](Code guess) {
        const GuessKinds kindsAfter = kinds.after(guess);
        auto parts = partition(guess, inPlay);
        // The sort leaves out the four bulls part, so front() is then the largest part still to be
        // broken and the size bound can reject the guess without a search.
        std::sort(parts.begin(), parts.begin() + winningResponse,
                  [](const auto& a, const auto& b) { return a.size() > b.size(); });
        if (long(parts.front().size()) > mostCodesWithin(guesses - 1))
            return false;
        return std::all_of(parts.begin(), parts.begin() + winningResponse, [&](const std::vector<Code>& part) {
            const auto [place, isNew] = partVerdicts.try_emplace(part, false);
            if (isNew)
                place->second = search.breaksWithin(part, kindsAfter, guesses - 1);
            return place->second;
        });
    };
    std::vector<Code> winning;
    for (const std::vector<Code>& alike : guessesOfRow)
        if (wins(alike.front()))
            winning.insert(winning.end(), alike.begin(), alike.end());
    std::sort(winning.begin(), winning.end(), [](Code a, Code b) { return a.number() < b.number(); });
    return winning;
}

} // namespace quaddig

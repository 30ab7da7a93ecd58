// Keeps games through a KeptGameFile for game_store_test, which ends it with SIGKILL:
//   game_store_writer pause <file>  keeps a first game and says "kept", then writes a long game
//                                   halfway through the store's writer, says "writing" and waits
//   game_store_writer loop <file>   keeps a first game and says "kept", then keeps two long games
//                                   in turn, without end
// and records games in the statistics for player_statistics_dialog_test, beside another writer:
//   game_store_writer statistics <file> <games>  says "ready", waits for a line on its input,
//                                   then records <games> games found in four guesses
// and puzzles in the puzzle statistics for puzzle_statistics_store_test, beside another writer:
//   game_store_writer puzzles <file> <puzzles>  says "ready", waits for a line on its input, then
//                                   records today's puzzle of 2027-01-02 and <puzzles> - 1 other
//                                   puzzles, each solved in two tries
// and duels in the duel statistics for duel_store_test, the same way:
//   game_store_writer duel-statistics <file> <duels>  records <duels> duels won at Relentless
// and keeps a game of Guess my code for code_breaking_store_test, as a window of another run:
//   game_store_writer guess-my-code <folder> <code>  takes up the latest game kept there and says
//                                   "took" and its code, or else keeps a game of <code> and says
//                                   "kept" and the code; then waits
#include "kept_games.h"
#include "saved_games/code_breaking_store.h"
#include "saved_games/duel_statistics_store.h"
#include "saved_games/game_store.h"
#include "saved_games/player_statistics_store.h"
#include "saved_games/puzzle_statistics_store.h"

#include "codebreaking/plain_play.h"

#include <QFileDevice>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

using namespace quaddig;

namespace {

void say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

void writeHalfAndWait(const KeptGameFile& store)
{
    const std::string text = writeGameFile(testing::longKeptGame(0), testing::keptGameProgram);
    replaceFileAtomically(store.filePath(), [&text](QIODevice& file) {
        file.write(text.data(), qint64(text.size() / 2));
        static_cast<QFileDevice&>(file).flush();
        say("writing");
        for (;;)
            pause();
        return true;
    });
}

int recordGames(const char* file, int games)
{
    PlayerStatisticsStore store(QString::fromLocal8Bit(file));
    say("ready");
    char go[8];
    if (std::fgets(go, sizeof go, stdin) == nullptr)
        return 1;
    const testing::PlayedGame foundInFour{{Code(1234), Code(4701), Code(5017), Code(5071)}};
    for (int game = 0; game < games; ++game) {
        std::optional<QString> problem;
        testing::playGame(foundInFour, [&](const CodeBreakingGame& played) { problem = store.record(played); });
        if (problem) {
            std::fprintf(stderr, "%s\n", qPrintable(*problem));
            return 1;
        }
    }
    return 0;
}

int recordPuzzles(const char* file, int puzzles)
{
    PuzzleStatisticsStore store(QString::fromLocal8Bit(file));
    say("ready");
    char go[8];
    if (std::fgets(go, sizeof go, stdin) == nullptr)
        return 1;
    const std::chrono::year_month_day january2{std::chrono::year(2027), std::chrono::January, std::chrono::day(2)};
    for (int puzzle = 0; puzzle < puzzles; ++puzzle) {
        const FinishedPuzzle finished{PuzzleKind::winInTwo, PuzzleGrade::medium, {2, true},
                                      puzzle == 0 ? std::optional(january2) : std::nullopt};
        if (const std::optional<std::string> problem = store.record(finished)) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            return 1;
        }
    }
    return 0;
}

int recordDuels(const char* file, int duels)
{
    DuelStatisticsStore store(QString::fromLocal8Bit(file));
    say("ready");
    char go[8];
    if (std::fgets(go, sizeof go, stdin) == nullptr)
        return 1;
    for (int duel = 0; duel < duels; ++duel)
        if (const auto problem = store.recordDuel(DuelStrength::relentless, {DuelOutcome::playerWins, 5, 5, {}})) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            return 1;
        }
    return 0;
}

int holdCodeBreakingGame(const char* folder, int code)
{
    CodeBreakingStore store{QString::fromLocal8Bit(folder)};
    CodeBreakingRecord game;
    std::string said = "took ";
    if (const std::optional<KeptCodeBreakingLoading> kept = store.takeUpLatest()) {
        if (!std::holds_alternative<CodeBreakingRecord>(*kept))
            return 1;
        game = std::get<CodeBreakingRecord>(*kept);
    } else {
        said = "kept ";
        game.code = Code(code);
        game.guesses = {Code(1234)};
        if (store.keepGame(game))
            return 1;
    }
    say((said + game.code.text().utf8()).c_str());
    for (;;)
        pause();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "statistics") == 0)
        return recordGames(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "puzzles") == 0)
        return recordPuzzles(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "duel-statistics") == 0)
        return recordDuels(argv[2], std::atoi(argv[3]));
    if (argc == 4 && std::strcmp(argv[1], "guess-my-code") == 0)
        return holdCodeBreakingGame(argv[2], std::atoi(argv[3]));
    if (argc != 3)
        return 2;
    const KeptGameFile store(QString::fromLocal8Bit(argv[2]), testing::keptGameProgram);
    if (store.keep(testing::firstKeptGame()))
        return 1;
    say("kept");
    if (std::strcmp(argv[1], "pause") == 0) {
        writeHalfAndWait(store);
        return 1;
    }
    say("looping");
    for (int variant = 0;; variant = 1 - variant)
        if (store.keep(testing::longKeptGame(variant)))
            return 1;
}

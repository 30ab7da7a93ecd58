/*
 * Plays whole duels by script and checks that a duel written as text, read back and resumed is the
 * same duel and goes on the same way. A scripted player makes the moves for both code sets, while
 * each table holds a session with its own canvas, preferences, clock and redirectable random
 * source. Other tests follow what the session tells its keeper and its results, and what text it
 * shares. The last group alters one valid text line by line and expects the reader, or resume, to
 * refuse it.
 */
#include "duel/duel_session.h"
#include "duel/kept_duel.h"

#include "codebreaking/todays_code.h"
#include "core/scoring.h"
#include "display/blank_canvas.h"
#include "display/palette.h"
#include "distinct_digits/distinct_digit_game.h"
#include "repeated_digits/repeated_digit_game.h"
#include "support/code_breaking_services.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quaddig {
namespace {

using testing::FixedClock;
using testing::PreferencesInMemory;

// Must stay equal to the "1234" that the scripted player types and reveals, and to the secret in
// the kept text below. It is a code in both sets, as its digits differ.
constexpr Code playerSecret{1234};

Response honestAnswer(Code guess, Code secret)
{
    const Score score = scoreCodes(guess, secret);
    return {score.bulls, score.cows};
}

// Draws from whichever source it is pointed at: a duel brought back goes on with the draws that the
// duel it was kept from had still to come.
class SwitchedRandom final : public RandomSource {
public:
    explicit SwitchedRandom(RandomSource& source) : source_(&source) {}
    void pointAt(RandomSource& source) { source_ = &source; }
    double nextReal() override { return source_->nextReal(); }
    void seedFromClock() override { source_->seedFromClock(); }

private:
    // A pointer and not a reference, so that it can be aimed elsewhere during a duel. The source
    // is not owned and has to outlive its use here.
    RandomSource* source_;
};

// How a scripted player plays a duel.
struct Script {
    const char* name;
    DuelStrength strength;
    // True when the player answers the program's guesses himself; otherwise the secret is typed
    // and the session answers them.
    bool inMind;
    // The player finds the program's code with this guess.
    int breaksAt;
    // With fourBullsAtOnce the program's first guess is declared right, whatever it is. With
    // noCodeThenMended the second answer contradicts the first and is corrected on the next move.
    enum class Answers { honest, fourBullsAtOnce, noCodeThenMended } answers = Answers::honest;
};

// Each entry is played with both code sets, and its name becomes part of the test's name. The
// breaksAt of 30 is there to let the program win first, and still keeps the duel under the limit
// of 100 moves in the loops below.
const Script scripts[] = {
    {"BeginnerTyped", DuelStrength::beginner, false, 6},
    {"StrongInMindProgramWins", DuelStrength::strong, true, 30},
    {"RelentlessInMindNoCodeMended", DuelStrength::relentless, true, 5, Script::Answers::noCodeThenMended},
    {"MatchedCarelessTyped", DuelStrength::matched, false, 9},
    {"FourBullsWronglyGiven", DuelStrength::beginner, true, 7, Script::Answers::fourBullsAtOnce},
};

// An answer to `second` that no code of `set` gives along with the right answer to `first`.
Response answerThatLeavesNoCode(CodeSet set, Code first, Code second)
{
    // The player's secret gives the right answer to both guesses, so the honest second answer
    // always fits at least one code and is passed over. What the loop returns is therefore a wrong
    // answer, which mendAnswers can later recognise.
    for (Response answer : {Response{0, 0}, Response{0, 4}, Response{1, 3}, Response{2, 2}, Response{3, 0}})
        if (std::ranges::none_of(codesOf(set), [&](Code code) {
                return honestAnswer(first, code) == honestAnswer(first, playerSecret)
                    && honestAnswer(second, code) == answer;
            }))
            return answer;
    return {4, 0};
}

// Keeps no progress of its own: each move is worked out from the session it is given. One player
// can therefore drive two sessions in step, or several duels in a row.
class ScriptedPlayer {
public:
    ScriptedPlayer(const Script& script, CodeSet set) : script_(script), set_(set) {}

    void start(DuelSession& duel) const
    {
        // A failed ASSERT_TRUE leaves just this method; the test that called it carries on.
        if (script_.inMind)
            duel.startWithSecretInMind();
        else
            ASSERT_TRUE(duel.startWithSecret("1234"));
    }

    // One move of the player's or the program's; false once there is none left.
    bool move(DuelSession& duel) const
    {
        // No side to move means one of two things: the duel waits for the secret in mind, which
        // takes one more move, or it is over.
        const std::optional<DuelSide> side = duel.turn();
        if (!side) {
            if (duel.result().outcome != DuelOutcome::awaitingSecret)
                return false;
            duel.revealSecret("1234");
        } else if (*side == DuelSide::player) {
            // The text has to be in the entry before guessTyped submits it. The count covers
            // guesses already made, so one more is the number of this guess.
            duel.editGuess(guessNumber(duel, duel.playerGuessCount() + 1).text().utf8());
            duel.guessTyped();
        } else if (!duel.secretInMind()) {
            duel.programGuesses();
        } else if (duel.noCodeFits()) {
            // Checked before answering, because contradictory answers must be put right before the
            // program can go on. Mending takes a whole move, so the stage without a fitting code
            // is visible to the tests.
            mendAnswers(duel);
        } else {
            duel.answer(answerTo(duel));
        }
        return true;
    }

private:
    // The codes of the game in order, the program's code left out, up to the one that finds it.
    Code guessNumber(const DuelSession& duel, int number) const
    {
        // Taken from the session's record, so the script can decide when the code is found. With
        // breaksAt 6, guesses 1 to 5 are the first five other codes and guess 6 is the code
        // itself.
        const Code code = duel.playerSide().record().code;
        if (number == script_.breaksAt)
            return code;
        int passed = 0;
        // The program's code is skipped before counting, so it neither turns up early nor uses up
        // a number. Different numbers give different codes, and no guess is repeated.
        for (Code each : codesOf(set_))
            if (each != code && ++passed == number)
                return each;
        return code;
    }

    Response answerTo(const DuelSession& duel) const
    {
        const Code guess = duel.programGuess();
        // The guess now waiting for its answer is not yet in the count.
        const int number = duel.programGuessCount() + 1;
        if (script_.answers == Script::Answers::fourBullsAtOnce && number == 1)
            return {4, 0};
        if (script_.answers == Script::Answers::noCodeThenMended && number == 2) {
            // At the second guess exactly one answer has been given, so the front of the list is
            // the first guess.
            const Code first = answeredGuesses(duel.record().programSide).front().guess;
            return answerThatLeavesNoCode(set_, first, guess);
        }
        return honestAnswer(guess, playerSecret);
    }

    static void mendAnswers(DuelSession& duel)
    {
        // Changes the first answer that differs from the honest one and stops there, as the list
        // was taken from the record before the change. One call is one move.
        for (const AnsweredGuess& answered : answeredGuesses(duel.record().programSide))
            if (answered.response != honestAnswer(answered.guess, playerSecret)) {
                duel.changeAnswer(answered.number, honestAnswer(answered.guess, playerSecret));
                return;
            }
    }

    // Refers to the caller's script, which must outlive the player; the tests pass the suite's
    // parameter, which does.
    const Script& script_;
    CodeSet set_;
};

// Runs each test for every pairing of the two rule sets with the five scripts. It also supplies
// fresh tables, brings a duel back from text and compares two sessions.
class ScriptedDuel : public ::testing::TestWithParam<std::tuple<const GameRules*, Script>> {
public:
    const GameRules& rules() const { return *std::get<0>(GetParam()); }
    const Script& script() const { return std::get<1>(GetParam()); }
    CodeSet set() const { return rules().codeSet; }

    struct Table {
        explicit Table(const ProgramDescription& program, RandomSource& source)
            : random(source), duel(program, random, canvas, preferences, clock)
        {
        }
        // The order matters: duel is constructed from the members above it, so they must be built
        // before it and destroyed after it.
        SwitchedRandom random;
        BlankCanvas canvas;
        PreferencesInMemory preferences;
        FixedClock clock;
        DuelSession duel;
    };

    std::unique_ptr<Table> newTable(RandomSource& source) const
    {
        auto table = std::make_unique<Table>(program, source);
        table->duel.chooseStrength(script().strength);
        // A history of ten games of 40 guesses each, far weaker than the program's plays, so that
        // the matched strength settles on the careless play.
        table->duel.matchPlayer({{40, 10}});
        return table;
    }

    // The duel of `text` brought back at a new table, its draws from `source`.
    std::unique_ptr<Table> broughtBack(const std::string& text, RandomSource& source,
                                       DuelResults* results = nullptr) const
    {
        // A throwaway source for building the table and resuming the duel, so that neither can use
        // up draws of the source under test.
        FixedSeedRandom elsewhere(7);
        std::unique_ptr<Table> table = newTable(elsewhere);
        // Attached before resuming, so that a settled duel recorded a second time on its return
        // would be noticed.
        if (results != nullptr)
            table->duel.recordDuelsIn(*results);
        const KeptDuelReading reading = readKeptDuel(text);
        if (const auto* error = std::get_if<KeptDuelError>(&reading)) {
            ADD_FAILURE() << error->text() << "\n" << text;
            return table;
        }
        EXPECT_TRUE(table->duel.resume(std::get<DuelRecord>(reading)));
        // From here on the table draws from the given source, which stands exactly where the
        // caller left it.
        table->random.pointAt(source);
        return table;
    }

    static void expectSameDuel(const DuelSession& brought, const DuelSession& kept, const std::string& text)
    {
        // Equal records alone would not show that the session was rebuilt from them, so the state
        // that follows from the record is compared too: the turn, the result, the log on the
        // screen and the shared text.
        EXPECT_EQ(brought.record(), kept.record()) << text;
        EXPECT_EQ(brought.turn(), kept.turn()) << text;
        EXPECT_EQ(brought.result(), kept.result()) << text;
        EXPECT_EQ(brought.nextStarter(), kept.nextStarter()) << text;
        EXPECT_EQ(brought.noCodeFits(), kept.noCodeFits()) << text;
        EXPECT_EQ(brought.programSide().screen().logLines(), kept.programSide().screen().logLines()) << text;
        EXPECT_EQ(brought.playerSide().game().over(), kept.playerSide().game().over()) << text;
        EXPECT_EQ(brought.sharedResult(), kept.sharedResult()) << text;
    }

    // GetParam can be used in this initialiser because GoogleTest sets the parameter before it
    // constructs the fixture.
    ProgramDescription program{set() == CodeSet::distinctDigits ? "Quaddig" : "Quaddig2", rules(), palette::black};
};

TEST_P(ScriptedDuel, EveryStageOfTwoDuelsReadsBackAndComesBackAsItWas)
{
    FixedSeedRandom random(40);
    const std::unique_ptr<Table> table = newTable(random);
    const ScriptedPlayer player(script(), set());
    std::vector<DuelOutcome> stagesSeen;
    bool noCodeSeen = false;
    // Two duels, because the sides take turns at starting: the player starts the first and the
    // program the second, so the text is tried with both starters.
    for (int duels = 0; duels < 2; ++duels) {
        player.start(table->duel);
        int moves = 0;
        do {
            // Ends the test if a script never finishes a duel. The check comes before the move, so
            // the opening position and the settled end are both read back.
            ASSERT_LT(++moves, 100);
            const std::string text = writeKeptDuel(table->duel.record());
            // The duel brought back is compared but never played on, so its source does not
            // matter.
            FixedSeedRandom unused(1);
            expectSameDuel(broughtBack(text, unused)->duel, table->duel, text);
            stagesSeen.push_back(table->duel.result().outcome);
            noCodeSeen = noCodeSeen || table->duel.noCodeFits();
        } while (player.move(table->duel));
    }
    EXPECT_EQ(table->duel.starter(), DuelSide::program);
    EXPECT_NE(stagesSeen.back(), DuelOutcome::playing);
    if (script().inMind) {
        EXPECT_NE(std::ranges::find(stagesSeen, DuelOutcome::awaitingSecret), stagesSeen.end());
    }
    // Works in both directions: the contradiction must appear in the script that causes it and in
    // no other.
    EXPECT_EQ(noCodeSeen, script().answers == Script::Answers::noCodeThenMended);
}

TEST_P(ScriptedDuel, ADuelKeptAndBroughtBackGoesOnAsTheDuelThatWasNot)
{
    const ScriptedPlayer player(script(), set());
    // Keeps the duel after 1, 4 and 7 moves. If the script ends sooner, the settled duel is kept
    // instead.
    for (int keptAt = 1; keptAt <= 7; keptAt += 3) {
        FixedSeedRandom random(41);
        const std::unique_ptr<Table> straight = newTable(random);
        player.start(straight->duel);
        for (int moves = 0; moves < keptAt && player.move(straight->duel); ++moves) {
        }
        // A copy carries the generator's present state, so the resumed duel gets the very draws
        // that the straight one is about to take from the original.
        FixedSeedRandom drawsToCome = random;
        const std::string text = writeKeptDuel(straight->duel.record());
        const std::unique_ptr<Table> resumed = broughtBack(text, drawsToCome);
        // This duel to its end, then the next, started by the other side, to its end.
        for (int duels = 0; duels < 2; ++duels) {
            if (duels > 0) {
                player.start(straight->duel);
                player.start(resumed->duel);
            }
            // The straight duel leads and the resumed one follows move for move. If they drifted
            // apart, the comparison after the loop would show it.
            while (player.move(straight->duel))
                player.move(resumed->duel);
            expectSameDuel(resumed->duel, straight->duel, text);
        }
        EXPECT_EQ(resumed->duel.starter(), DuelSide::program);
    }
}

// The duel kept and the results recorded, as they were heard.
class DuelsHeard final : public DuelKeeper, public DuelResults {
public:
    std::optional<DuelRecord> kept;
    int keptTimes = 0;
    std::optional<DuelSide> starter;
    std::vector<std::pair<DuelStrength, DuelResult>> results;

    std::optional<std::string> keepDuel(const DuelRecord& record) override
    {
        kept = record;
        ++keptTimes;
        return std::nullopt;
    }
    // Emptied here so that a test can tell a duel forgotten from one still kept.
    void forgetDuel() override { kept.reset(); }
    std::optional<DuelSide> nextStarter() override { return starter; }
    std::optional<std::string> keepNextStarter(DuelSide side) override
    {
        starter = side;
        return std::nullopt;
    }
    std::optional<std::string> recordDuel(DuelStrength strength, const DuelResult& result) override
    {
        results.emplace_back(strength, result);
        return std::nullopt;
    }
};

TEST_P(ScriptedDuel, TheDuelIsKeptAfterEveryMoveUntilItsResultIsSettledAndThenRecordedOnce)
{
    DuelsHeard heard;
    FixedSeedRandom random(42);
    const std::unique_ptr<Table> table = newTable(random);
    // Both are attached before the start, because starting a duel already stores who begins the
    // next one.
    table->duel.keepDuelsIn(heard);
    table->duel.recordDuelsIn(heard);
    const ScriptedPlayer player(script(), set());
    player.start(table->duel);
    EXPECT_EQ(heard.starter, DuelSide::program) << "the side that starts the next duel";
    int moves = 0;
    do {
        ASSERT_LT(++moves, 100);
        const DuelOutcome outcome = table->duel.result().outcome;
        // Until the result is settled the keeper must hold the latest record after each move,
        // including while the secret is awaited, and nothing may be recorded yet.
        if (outcome == DuelOutcome::playing || outcome == DuelOutcome::awaitingSecret) {
            EXPECT_EQ(heard.kept, table->duel.record());
            EXPECT_TRUE(heard.results.empty());
        }
    } while (player.move(table->duel));
    EXPECT_FALSE(heard.kept) << "forgotten once settled";
    ASSERT_EQ(heard.results.size(), 1u);
    EXPECT_EQ(heard.results.front(), std::pair(script().strength, table->duel.result()));
    const std::unique_ptr<Table> settledAgain = broughtBack(writeKeptDuel(table->duel.record()), random, &heard);
    // Works through all review work of the played duel and of its resumed copy, handing each
    // result back to its session. Neither resuming nor reviewing may record the result again.
    for (DuelSession* duel : {&table->duel, &settledAgain->duel})
        while (std::optional<ReviewWork> work = duel->programReviewWork())
            duel->programReviewWorkedOut((*work)());
    EXPECT_EQ(heard.results.size(), 1u) << "a settled duel goes on record once";

    // The next window, or the next run, goes on from the side that the keeper holds.
    const std::unique_ptr<Table> next = newTable(random);
    next->duel.keepDuelsIn(heard);
    player.start(next->duel);
    EXPECT_EQ(next->duel.starter(), DuelSide::program);
    EXPECT_EQ(heard.starter, DuelSide::player);
}

TEST_P(ScriptedDuel, TheSharedResultGivesTheOutcomeAndEachRoundsScoresAndNoCode)
{
    FixedSeedRandom random(43);
    const std::unique_ptr<Table> table = newTable(random);
    const ScriptedPlayer player(script(), set());
    player.start(table->duel);
    while (table->duel.turn() || table->duel.result().outcome == DuelOutcome::awaitingSecret) {
        EXPECT_EQ(table->duel.sharedResult(), "") << "nothing to share before the result is settled";
        player.move(table->duel);
    }
    const DuelSession& duel = table->duel;
    const DuelResult result = duel.result();
    const std::string shared = duel.sharedResult();

    const std::string title = std::string(programTitle(set())) + " duel: ";
    const std::string guesses = std::to_string(result.playerGuesses) + " guesses";
    // Holds just the four settled outcomes, so at() would throw for any other. The wrong answer is
    // at guess 1 because the script that causes it claims four bulls at once.
    const std::map<DuelOutcome, std::string> outcomes{
        {DuelOutcome::playerWins, "You win: " + guesses + " against " + std::to_string(result.programGuesses) + " guesses"},
        {DuelOutcome::programWins, "You lose: " + guesses + " against " + std::to_string(result.programGuesses) + " guesses"},
        {DuelOutcome::draw, "A draw: " + guesses + " each"},
        {DuelOutcome::wrongAnswer, "No win: the answer to guess 1 was wrong"},
    };
    std::string expected = title + outcomes.at(result.outcome) + "\nYou | " + std::string(programTitle(set())) + "\n";
    const std::vector<GameMove>& moves = duel.record().programSide.moves;
    // One move for each program guess: a mended answer replaces the old one and adds no further
    // move. The loop below relies on this to match rounds by index.
    ASSERT_EQ(int(moves.size()), result.programGuesses);
    for (int round = 0; round < result.playerGuesses; ++round) {
        const GameMove& move = moves.at(std::size_t(round));
        // A victory move stands for the guess that found the secret, so its score is written as
        // four bulls.
        const Response answer = move.kind == GameMove::Kind::victory ? Response{4, 0} : move.response;
        expected += scoreSymbols(duel.playerSide().game().guesses().at(std::size_t(round)).score) + " | "
            + scoreSymbols({answer.bulls, answer.cows}) + "\n";
    }
    EXPECT_EQ(shared, expected);
    // A code has four digits, so four digits in a row would give one away. Counts of guesses and
    // the 2 in the program's title stay below that.
    int digitsInARow = 0;
    for (char each : shared) {
        digitsInARow = isDigit(each) ? digitsInARow + 1 : 0;
        ASSERT_LT(digitsInARow, 4) << "no code, secret or guess: " << shared;
    }

    DuelShareTexts russian;
    russian.title = "Дуэль %1";
    russian.sides = "Вы | %1";
    // Both size and substr count bytes, so the comparison does not cut a letter in two: the five
    // Cyrillic letters take ten bytes in UTF-8.
    EXPECT_EQ(duel.sharedResult(russian).substr(0, std::string("Дуэль").size()), "Дуэль");
}

// The program's turn in a duel of Quaddig that the player started: two guesses against one.
const std::string keptMidDuel = R"(quaddig-duel 1
codes four-different-digits
starter player
strength beginner
play beginner
secret 1234
code 7619
guess 0123
guess 0124
program-side
quaddig-game 1
program Quaddig
secret "1234"
custom-mode off
answer 2738 1:1
guess 2903
)";

std::string withLine(std::string text, const std::string& line, const std::string& replacement)
{
    // Searches with the line end, so a line that merely begins with the same text does not match.
    // The line end is replaced as well: a replacement brings its own, and an empty one removes the
    // line.
    const std::size_t at = text.find(line + "\n");
    if (at == std::string::npos)
        ADD_FAILURE() << "no line " << line;
    return text.replace(at, line.size() + 1, replacement);
}

TEST(KeptDuelText, TheWriterWritesItsOwnTextAgain)
{
    const KeptDuelReading reading = readKeptDuel(keptMidDuel);
    // The error text is read only when the check fails, which is when the reading does hold an
    // error.
    ASSERT_TRUE(std::holds_alternative<DuelRecord>(reading)) << std::get<KeptDuelError>(reading).text();
    const DuelRecord& record = std::get<DuelRecord>(reading);
    EXPECT_EQ(writeKeptDuel(record), keptMidDuel);
    EXPECT_EQ(record.playerSide.guesses.size(), 2u);
    EXPECT_EQ(record.playerSecret, playerSecret);
    EXPECT_EQ(readKeptDuel(withLine(keptMidDuel, "guess 0124", "\r\n  \n")), readKeptDuel(withLine(keptMidDuel, "guess 0124", "")))
        << "blank lines and Windows line ends read as the text without them";
}

// One change to the valid text, with the line of the altered text where the reader should stop and
// a part of the reason it should give.
struct Tampering {
    std::string line;
    std::string replacement;
    int refusedAt;
    std::string why;
};

TEST(KeptDuelText, ADuelThatWasNotPlayedSoIsRefusedAtItsLine)
{
    // Contradictions between entries of the first part are reported at the program-side line,
    // number 10, where that part is complete. Lines of the embedded game count on from the top of
    // the whole text, so its custom-mode is at 14. A doubled note is refused at 11, its second
    // appearance.
    const Tampering tamperings[] = {
        {"quaddig-duel 1", "quaddig-duel 2\n", 1, "unknown version"},
        {"quaddig-duel 1", "quaddig-game 1\n", 1, "not a kept duel"},
        {"starter player", "starter program\n", 10, "turns started by the program"},
        {"starter player", "starter nobody\n", 3, "player or program"},
        {"play beginner", "play strong\n", 10, "not one of the beginner strength"},
        {"secret 1234", "secret 1123\n", 6, "not a code of Quaddig"},
        {"secret 1234", "secret in-mind 1234\n", 10, "a secret in mind"},
        {"code 7619", "cod 7619\n", 7, "the program's code"},
        {"guess 0124", "guess 0123\n", 9, "guessed before"},
        {"guess 0123", "guess 7619\n", 9, "after the guess that found the code"},
        {"guess 0124", "guess 0124\nhints 4\n", 10, "not a number of hints"},
        {"guess 0124", "guess 0124\nnote 7 in-code\nnote 7 in-code\n", 11, "given twice"},
        {"guess 0124", "guess 0124\ntodays-code 2026-12-16\n", 10, "unknown entry"},
        {"answer 2738 1:1", "answer 2738 0:1\n", 10, "not the one that the secret typed gives"},
        {"secret \"1234\"", "secret \"1243\"\n", 10, "not against the secret typed"},
        {"custom-mode off", "custom-mode of\n", 14, "the program's game: custom-mode is on or off"},
        {"guess 2903", "guess 2903\nanswer 2903 0:0\n", 17, "after the \"guess\" line"},
        {"program-side", "", 10, "ends before its \"program-side\" line"},
    };
    for (const Tampering& tampering : tamperings) {
        std::string text = withLine(keptMidDuel, tampering.line, tampering.replacement);
        // Without its opening line the embedded game is cut off as well, which leaves nine lines.
        // The missing line is then reported at 10, one past the end.
        if (tampering.line == "program-side")
            text = text.substr(0, text.find("quaddig-game"));
        const KeptDuelReading reading = readKeptDuel(text);
        ASSERT_TRUE(std::holds_alternative<KeptDuelError>(reading)) << text;
        const KeptDuelError& error = std::get<KeptDuelError>(reading);
        EXPECT_EQ(error.line, tampering.refusedAt) << error.text();
        EXPECT_NE(error.what.find(tampering.why), std::string::npos) << error.text();
    }
}

TEST(KeptDuelText, TurnsThatNoDuelTakesAreRefused)
{
    // The player is named as starter but has no guess, while the program already has an answered
    // one.
    const std::string noPlayerGuess = withLine(withLine(keptMidDuel, "guess 0123", ""), "guess 0124", "");
    const std::string programWonAndGuessedOn =
        withLine(keptMidDuel, "answer 2738 1:1", "victory 1234\nanswer 2738 1:1\n");
    // The program started, the player found the code in the first round, and the program guessed
    // in the second.
    const std::string programGuessedAfterTheEnd = withLine(
        withLine(withLine(withLine(keptMidDuel, "starter player", "starter program\n"), "guess 0123", "guess 7619\n"),
                 "guess 0124", ""),
        "answer 2738 1:1", "answer 2738 1:1\nanswer 2903 0:2\n");
    for (const std::string& text : {noPlayerGuess, programWonAndGuessedOn})
        EXPECT_TRUE(std::holds_alternative<KeptDuelError>(readKeptDuel(text))) << text;
    // The added answer is right for the secret 1234, as the 2 and the 3 of 2903 are both
    // misplaced, which gives 0:2. The reason is checked here to make sure the order of turns
    // caused the refusal.
    const KeptDuelReading reading = readKeptDuel(programGuessedAfterTheEnd);
    ASSERT_TRUE(std::holds_alternative<KeptDuelError>(reading));
    EXPECT_NE(std::get<KeptDuelError>(reading).what.find("after the duel was over"), std::string::npos)
        << std::get<KeptDuelError>(reading).text();
}

TEST(KeptDuelText, ADuelOfAnotherProgramOrNotPlayedSoIsNotResumed)
{
    FixedSeedRandom random(3);
    BlankCanvas canvas;
    PreferencesInMemory preferences;
    FixedClock clock;
    const ProgramDescription program{"Quaddig2", repeatedDigitRules(), palette::black};
    DuelSession duel(program, random, canvas, preferences, clock);
    // Repeated digits are allowed by these rules, so this starts a duel that the refused records
    // must leave alone.
    ASSERT_TRUE(duel.startWithSecret("1111"));
    const DuelRecord before = duel.record();
    DuelRecord ofQuaddig = std::get<DuelRecord>(readKeptDuel(keptMidDuel));
    EXPECT_FALSE(duel.resume(ofQuaddig));
    DuelRecord tampered = before;
    // The program is said to have started, yet the player has a guess and the program has none: no
    // order of turns leads there.
    tampered.starter = DuelSide::program;
    tampered.playerSide.guesses.push_back(Code(5678));
    EXPECT_FALSE(duel.resume(tampered));
    // A refused resume must change nothing: the duel in progress keeps its record and its starter.
    EXPECT_EQ(duel.record(), before);
    EXPECT_EQ(duel.starter(), DuelSide::player);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ScriptedDuel,
                         ::testing::Combine(::testing::Values(&distinctDigitRules(), &repeatedDigitRules()),
                                            ::testing::ValuesIn(scripts)),
                         [](const auto& info) {
                             // GoogleTest needs names that are unique and made of letters, digits
                             // and underscores, so the rule set's name is joined directly to the
                             // script's.
                             return std::string(std::get<0>(info.param)->codeSet == CodeSet::distinctDigits
                                                    ? "Quaddig"
                                                    : "Quaddig2")
                                 + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace quaddig

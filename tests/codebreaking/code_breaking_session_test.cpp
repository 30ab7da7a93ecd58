// Guess my code as its session plays it, without a window: what each command changes, what the
// coach's parts allow, the end of a game told and recorded once, today's code by the player's
// calendar, the review's work handed out a piece at a time, and when the game is kept.

#include "codebreaking/code_breaking_session.h"

#include "codebreaking/todays_code.h"

#include "plain_play.h"
#include "support/code_breaking_services.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quaddig {
namespace {

using namespace std::chrono;
using testing::FixedClock;
using testing::PreferencesInMemory;
using testing::ScriptedRandom;
using testing::StatisticsHeard;
using testing::scriptCode;

// What the keeper was asked, in order: "keep 2 guesses", "forget".
class KeeperHeard final : public CodeBreakingKeeper {
public:
    std::vector<std::string> heard;
    std::optional<CodeBreakingRecord> kept;
    std::optional<std::string> refusal;

    std::optional<std::string> keepGame(const CodeBreakingRecord& record) override
    {
        heard.push_back("keep " + std::to_string(record.guesses.size()) + " guesses");
        kept = record;
        return refusal;
    }
    void forgetGame() override
    {
        heard.emplace_back("forget");
        kept.reset();
    }
};

// A kept game of Quaddig against `code` with `guesses` played.
CodeBreakingRecord keptGame(Code code, std::vector<Code> guesses = {})
{
    CodeBreakingRecord record;
    record.code = code;
    record.guesses = std::move(guesses);
    return record;
}

class CodeBreakingSessionTest : public ::testing::Test {
public:
    // A session of `set` whose first code is `code`, told to the statistics and the keeper.
    void start(CodeSet set, Code code)
    {
        scriptCode(random, code);
        session = std::make_unique<CodeBreakingSession>(set, set == CodeSet::distinctDigits ? "Quaddig" : "Quaddig2",
                                                        random, preferences, clock);
        session->recordGamesIn(statistics);
        session->keepGamesIn(keeper);
        session->onChange([this] { ++changes; });
    }
    void guess(const std::string& typed)
    {
        session->editGuess(typed);
        session->guessTyped();
    }
    // Runs the review's work as a window's thread pool would, until none is left.
    void workOutTheReview()
    {
        while (std::optional<ReviewWork> work = session->reviewWork())
            session->reviewWorkedOut((*work)());
    }

    ScriptedRandom random;
    PreferencesInMemory preferences;
    FixedClock clock;
    StatisticsHeard statistics;
    KeeperHeard keeper;
    std::unique_ptr<CodeBreakingSession> session;
    int changes = 0;
};

TEST_F(CodeBreakingSessionTest, EachCommandTellsTheListenersOnce)
{
    start(CodeSet::distinctDigits, Code(5071));
    const auto oneChange = [this](auto command, const char* name) {
        const int before = changes;
        command();
        EXPECT_EQ(changes, before + 1) << name;
    };
    oneChange([&] { session->editGuess("12"); }, "typing");
    oneChange([&] { session->guessTyped(); }, "a refused guess");
    oneChange([&] { session->editGuess("1234"); }, "typing again");
    oneChange([&] { session->guessTyped(); }, "a guess");
    oneChange([&] { session->takeHint(); }, "a hint");
    oneChange([&] { session->moveNoteOn(3); }, "a note");
    oneChange([&] { session->setCoachPart(CoachPart::liveReview, true); }, "a coach part");
    oneChange([&] { session->giveUp(); }, "giving up");
    oneChange([&] { session->newCode(); }, "a new code");
    oneChange([&] { session->todaysCode(); }, "today's code");
    // The field shown again as the session holds it changes nothing.
    const int before = changes;
    session->editGuess(session->typedGuess());
    EXPECT_EQ(changes, before);
}

// A refusal stands until the player types again, whatever else changes meanwhile; a guess taken
// empties the field.
TEST_F(CodeBreakingSessionTest, ARefusalStandsUntilThePlayerTypesAgain)
{
    start(CodeSet::distinctDigits, Code(5071));
    guess("4412");
    EXPECT_EQ(session->note(), "4412: Quaddig's codes have four different digits");
    EXPECT_EQ(session->typedGuess(), "4412");
    EXPECT_TRUE(session->game().guesses().empty());
    session->setCoachPart(CoachPart::codesThatFit, true);
    session->moveNoteOn(4);
    EXPECT_EQ(session->note(), "4412: Quaddig's codes have four different digits");
    session->editGuess("441");
    session->editGuess("4412");
    EXPECT_EQ(session->note(), "");

    guess("1234");
    EXPECT_EQ(session->typedGuess(), "");
    EXPECT_EQ(session->game().guessCount(), 1);
    session->editGuess("");
    session->guessTyped();
    EXPECT_EQ(session->note(), "Type four digits to guess");
    session->takeHint();
    EXPECT_EQ(session->note(), "");
}

// Only a code of the game is pointed out, and only while the game goes on and the part is on.
TEST_F(CodeBreakingSessionTest, PointsOutOnlyACodeOfTheGameThatCannotBeTheCode)
{
    start(CodeSet::distinctDigits, Code(5071));
    guess("1234");
    const std::string notTheCode =
        "5678 cannot be the code: against guess 1 (1234) it would score Б= 0  К= 0, not Б= 0  К= 1.";
    session->editGuess("5678");
    EXPECT_EQ(session->note(), notTheCode);
    for (const char* silent : {"5671", "5566", "567"}) {
        session->editGuess(silent);
        EXPECT_EQ(session->note(), "") << silent;
    }
    session->editGuess("5678");
    session->setCoachPart(CoachPart::cannotBeTheCode, false);
    EXPECT_EQ(session->note(), "");
    session->setCoachPart(CoachPart::cannotBeTheCode, true);
    session->giveUp();
    EXPECT_EQ(session->note(), "");
}

// At first the parts that tell nothing unasked are on; each choice is remembered, and the next
// session starts with it.
TEST_F(CodeBreakingSessionTest, CoachPartsComeFromThePreferencesAndGoBackThere)
{
    start(CodeSet::anyDigits, Code(3303));
    for (CoachPart part : everyCoachPart)
        EXPECT_EQ(session->coachPartOn(part), coachPartOnAtFirst(part)) << coachPartName(part);
    EXPECT_FALSE(session->coachPartOn(CoachPart::codesThatFit));
    EXPECT_TRUE(session->coachPartOn(CoachPart::hints));
    session->setCoachPart(CoachPart::hints, false);
    session->setCoachPart(CoachPart::liveReview, true);
    EXPECT_EQ(preferences.parts, (std::map<CoachPart, bool>{{CoachPart::hints, false}, {CoachPart::liveReview, true}}));

    start(CodeSet::anyDigits, Code(3303));
    EXPECT_FALSE(session->coachPartOn(CoachPart::hints));
    EXPECT_TRUE(session->coachPartOn(CoachPart::liveReview));
    EXPECT_TRUE(session->coachPartOn(CoachPart::digitNotes));
}

// With every part off the game is a plain one: no hint, no note, no proof, no review, no count.
TEST_F(CodeBreakingSessionTest, EveryPartOffIsAPlainGame)
{
    start(CodeSet::distinctDigits, Code(5071));
    for (CoachPart part : everyCoachPart)
        session->setCoachPart(part, false);
    guess("1234");
    session->takeHint();
    session->moveNoteOn(7);
    EXPECT_FALSE(session->game().hint());
    EXPECT_EQ(session->game().hintsTaken(), 0);
    EXPECT_FALSE(session->hintsOffered());
    EXPECT_FALSE(session->canTakeHint());
    EXPECT_EQ(session->digitNotes(), DigitNotes());
    EXPECT_FALSE(session->digitNotesShown());
    EXPECT_FALSE(session->fittingCountsShown());
    EXPECT_FALSE(session->codesThatFitShown());
    EXPECT_FALSE(session->reviewShown());
    EXPECT_FALSE(session->reviewWork().has_value());
    session->editGuess("5678");
    EXPECT_EQ(session->note(), "");
}

// A hint is taken once a turn while the game goes on; its line shows until the next guess, then
// the count of hints taken until the game ends.
// The board shows the codes that fit only once the game is over or the coach's part asks for it,
// and the player steps it through the guesses then; each new guess or game brings it to the newest.
TEST_F(CodeBreakingSessionTest, TheBoardShowsTheCodesThatFitWhenAskedOrOverAndSteps)
{
    start(CodeSet::distinctDigits, Code(5071));
    EXPECT_FALSE(session->coachPartOn(CoachPart::fittingOnBoard));
    guess("1234");
    guess("5017");
    EXPECT_FALSE(session->boardShowsFitting());
    EXPECT_FALSE(session->canStepBoard());
    session->showBoardAfter(1);
    EXPECT_EQ(session->boardGuessesShown(), 2);
    EXPECT_EQ(session->board().fittingAfter(2), 5);

    session->setCoachPart(CoachPart::fittingOnBoard, true);
    EXPECT_EQ(preferences.parts[CoachPart::fittingOnBoard], true);
    EXPECT_TRUE(session->canStepBoard());
    const int before = changes;
    session->showBoardAfter(1);
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(session->boardGuessesShown(), 1);
    session->showBoardAfter(-3);
    EXPECT_EQ(session->boardGuessesShown(), 0);
    guess("5071");
    EXPECT_EQ(session->boardGuessesShown(), 3);
    EXPECT_EQ(session->board().fittingAfter(3), 1);

    session->setCoachPart(CoachPart::fittingOnBoard, false);
    EXPECT_TRUE(session->canStepBoard());
    session->showBoardAfter(9);
    EXPECT_EQ(session->boardGuessesShown(), 3);
    session->showBoardAfter(2);
    EXPECT_EQ(session->boardGuessesShown(), 2);
    session->newCode();
    EXPECT_EQ(session->boardGuessesShown(), 0);
    EXPECT_EQ(session->board().guessCount(), 0);
    EXPECT_FALSE(session->canStepBoard());
}

TEST_F(CodeBreakingSessionTest, AHintIsTakenOnceATurnWhileTheGameGoesOn)
{
    start(CodeSet::distinctDigits, Code(5071));
    EXPECT_TRUE(session->canTakeHint());
    EXPECT_FALSE(session->hintLineShown());
    session->takeHint();
    session->takeHint();
    EXPECT_EQ(session->game().hintsTaken(), 1);
    EXPECT_FALSE(session->canTakeHint());
    EXPECT_TRUE(session->hintLineShown());
    guess("0123");
    EXPECT_TRUE(session->canTakeHint());
    EXPECT_TRUE(session->hintLineShown());
    guess("5071");
    EXPECT_FALSE(session->canTakeHint());
    EXPECT_FALSE(session->hintLineShown());
    session->takeHint();
    EXPECT_EQ(session->game().hintsTaken(), 1);
    EXPECT_EQ(session->game().outcome(), "Found in 2 guesses, 1 hint taken");
}

// The notes go round and are forgotten with their game; the proofs show only when asked, after a
// guess.
TEST_F(CodeBreakingSessionTest, NotesBelongToTheirGameAndProofsShowWhenAsked)
{
    start(CodeSet::distinctDigits, Code(5071));
    session->moveNoteOn(7);
    EXPECT_EQ(session->digitNotes().of(7), DigitNote::inCode);
    session->moveNoteOn(7);
    EXPECT_EQ(session->digitNotes().of(7), DigitNote::notInCode);
    guess("2349");
    EXPECT_EQ(session->digitProofsShown()[2], DigitProof::open);
    session->setCoachPart(CoachPart::provedDigits, true);
    EXPECT_EQ(session->digitProofsShown()[2], DigitProof::notInCode);
    EXPECT_EQ(session->digitProofsShown()[5], DigitProof::open);
    session->newCode();
    EXPECT_EQ(session->digitNotes(), DigitNotes());
    EXPECT_EQ(session->digitProofsShown()[2], DigitProof::open);
}

// Found or given up, a game goes to the statistics once, with its day and whether it was today's
// code; what comes after its end records nothing more.
TEST_F(CodeBreakingSessionTest, EachGameThatEndsIsRecordedOnce)
{
    start(CodeSet::distinctDigits, Code(5071));
    guess("1234");
    EXPECT_FALSE(session->gameJustEnded());
    guess("5071");
    EXPECT_TRUE(session->gameJustEnded());
    guess("5071");
    session->giveUp();
    session->takeHint();
    EXPECT_FALSE(session->gameJustEnded());
    ASSERT_EQ(statistics.games.size(), 1u);
    EXPECT_EQ(statistics.games[0].outcome, "Found in 2 guesses");
    EXPECT_FALSE(statistics.games[0].todaysCode);

    clock.day = year_month_day{year(2027), January, day(2)};
    session->todaysCode();
    EXPECT_TRUE(session->playingTodaysCode());
    session->giveUp();
    ASSERT_EQ(statistics.games.size(), 2u);
    EXPECT_EQ(statistics.games[1].outcome.substr(0, 24), "Given up after 0 guesses");
    EXPECT_TRUE(statistics.games[1].day == clock.day);
    EXPECT_TRUE(statistics.games[1].todaysCode);

    session->newCode();
    EXPECT_FALSE(session->playingTodaysCode());
}

// A game that cannot be recorded says why under the field until the next game.
TEST_F(CodeBreakingSessionTest, AGameNotRecordedIsToldUntilTheNextGame)
{
    statistics.refusal = "the disk is full";
    start(CodeSet::distinctDigits, Code(5071));
    guess("5071");
    const std::string told = "This game is not in your statistics: the disk is full";
    EXPECT_EQ(session->note(), told);
    session->editGuess("");
    session->setCoachPart(CoachPart::liveReview, true);
    workOutTheReview();
    EXPECT_EQ(session->note(), told);
    session->editGuess("1234");
    session->guessTyped();
    EXPECT_EQ(session->note(), "1234: the game is over, start a new code to guess again");
    session->editGuess("");
    EXPECT_EQ(session->note(), told);
    session->newCode();
    EXPECT_EQ(session->note(), "");
}

// Today's code and the copied result follow the player's calendar.
TEST_F(CodeBreakingSessionTest, TodaysCodeIsTheCodeOfTheClocksDate)
{
    start(CodeSet::anyDigits, Code(3303));
    for (const year_month_day date : {year_month_day{year(2026), December, day(31)},
                                      year_month_day{year(2027), January, day(1)}}) {
        clock.day = date;
        session->todaysCode();
        const Code code = todaysCode(CodeSet::anyDigits, date);
        guess(code.text().utf8());
        EXPECT_EQ(session->game().outcome(), "Found in 1 guess");
        EXPECT_EQ(session->copiedResult(), "Quaddig2 " + isoDate(date) + ": 1 guess\n●●●●\n");
    }
}

// The review's work goes out one piece at a time; it is up to date only once the result of the
// game's every guess is back, and a result that the game has moved past is dropped.
TEST_F(CodeBreakingSessionTest, HandsOutTheReviewsWorkOnePieceAtATime)
{
    start(CodeSet::distinctDigits, Code(5071));
    EXPECT_FALSE(session->reviewWork().has_value());
    session->setCoachPart(CoachPart::liveReview, true);
    guess("1234");
    EXPECT_TRUE(session->reviewShown());
    EXPECT_FALSE(session->reviewUpToDate());
    std::optional<ReviewWork> first = session->reviewWork();
    ASSERT_TRUE(first);
    EXPECT_FALSE(session->reviewWork().has_value());
    guess("5017");
    EXPECT_FALSE(session->reviewWork().has_value());
    session->reviewWorkedOut((*first)());
    EXPECT_TRUE(session->review().rows.empty());
    EXPECT_FALSE(session->reviewUpToDate());
    workOutTheReview();
    EXPECT_TRUE(session->reviewUpToDate());
    ASSERT_EQ(session->review().rows.size(), 2u);
    EXPECT_EQ(session->review().rows[1].guess, Code(5017));
    EXPECT_EQ(session->review().guesses, session->game().guesses());

    // Off, the review waits for the game's end.
    session->setCoachPart(CoachPart::liveReview, false);
    guess("0517");
    EXPECT_FALSE(session->reviewShown());
    EXPECT_FALSE(session->reviewWork().has_value());
    guess("5071");
    EXPECT_TRUE(session->reviewShown());
    workOutTheReview();
    EXPECT_EQ(session->review().rows.size(), 4u);
    ASSERT_TRUE(session->review().comparison);
    EXPECT_TRUE(session->review().comparison->found);
}

// The game is kept after each move while it goes on, forgotten once it ends or gives way to a
// new one; a game that an earlier run kept is never forgotten by a session that did not keep it.
TEST_F(CodeBreakingSessionTest, KeepsTheGameWhileItGoesOn)
{
    start(CodeSet::distinctDigits, Code(5071));
    session->newCode();
    session->editGuess("1234");
    session->setCoachPart(CoachPart::liveReview, true);
    EXPECT_TRUE(keeper.heard.empty());

    scriptCode(random, Code(5071));
    session->newCode();
    session->guessTyped();
    session->moveNoteOn(9);
    session->takeHint();
    ASSERT_TRUE(keeper.kept);
    EXPECT_EQ(keeper.kept->code, Code(5071));
    EXPECT_EQ(keeper.kept->guesses, std::vector<Code>{Code(1234)});
    EXPECT_EQ(keeper.kept->hintsTaken, 1);
    EXPECT_EQ(keeper.kept->digitNotes.of(9), DigitNote::inCode);
    EXPECT_EQ(keeper.kept->todaysCodeOf, std::nullopt);
    guess("5071");
    EXPECT_EQ(keeper.heard, (std::vector<std::string>{"keep 1 guesses", "keep 1 guesses", "keep 1 guesses", "forget"}));

    session->todaysCode();
    guess("1234");
    EXPECT_TRUE(keeper.kept->todaysCodeOf == clock.day);
    session->newCode();
    EXPECT_EQ(keeper.heard.back(), "forget");
    EXPECT_EQ(keeper.kept, std::nullopt);
}

} // namespace
} // namespace quaddig

namespace quaddig {
namespace {

// A kept game comes back as the player left it, and this session keeps and forgets it from then
// on; one that is not a game of the session's codes going on changes nothing.
TEST_F(CodeBreakingSessionTest, ResumesAKeptGameWhereThePlayerLeftIt)
{
    CodeBreakingRecord kept = keptGame(Code(0), {Code(1234), Code(5678)});
    kept.code = todaysCode(CodeSet::distinctDigits, clock.day);
    kept.hintsTaken = 1;
    kept.todaysCodeOf = clock.day;
    kept.digitNotes.moveOn(9);
    start(CodeSet::distinctDigits, Code(5071));
    session->editGuess("90");
    ASSERT_TRUE(session->resume(kept));
    EXPECT_EQ(session->record(), kept);
    EXPECT_EQ(session->game().guessCount(), 2);
    EXPECT_EQ(session->game().hintsTaken(), 1);
    EXPECT_TRUE(session->playingTodaysCode());
    EXPECT_EQ(session->digitNotes().of(9), DigitNote::inCode);
    EXPECT_EQ(session->typedGuess(), "");
    EXPECT_TRUE(keeper.heard.empty());
    guess(kept.code.text().utf8());
    EXPECT_EQ(keeper.heard, std::vector<std::string>{"forget"});

    // A hint taken after the last guess comes back shown, and is not taken again.
    start(CodeSet::distinctDigits, Code(5071));
    guess("1234");
    session->takeHint();
    const CodeBreakingRecord hinted = session->record();
    EXPECT_TRUE(hinted.hintShown);
    start(CodeSet::distinctDigits, Code(5071));
    ASSERT_TRUE(session->resume(hinted));
    ASSERT_TRUE(session->game().hint());
    EXPECT_FALSE(session->canTakeHint());
    session->takeHint();
    EXPECT_EQ(session->game().hintsTaken(), 1);
    EXPECT_EQ(session->record(), hinted);

    const CodeBreakingRecord before = session->record();
    CodeBreakingRecord ofTheOtherProgram = keptGame(Code(1234));
    ofTheOtherProgram.set = CodeSet::anyDigits;
    CodeBreakingRecord hintsBeyondItsTurns = keptGame(Code(1234));
    hintsBeyondItsTurns.hintsTaken = 2;
    CodeBreakingRecord hintWithoutAShownOne = keptGame(Code(1234));
    hintWithoutAShownOne.hintsTaken = 1;
    CodeBreakingRecord shownWithoutAHint = keptGame(Code(1234));
    shownWithoutAHint.hintShown = true;
    for (const CodeBreakingRecord& wrong :
         {ofTheOtherProgram, keptGame(Code(1123)), keptGame(Code(1234), {Code(1234)}),
          keptGame(Code(1234), {Code(5678), Code(5678)}), hintsBeyondItsTurns, hintWithoutAShownOne, shownWithoutAHint}) {
        EXPECT_FALSE(session->resume(wrong));
        EXPECT_EQ(session->record(), before);
    }
    guess("5071");
    session->keptGameLost("line 2: unknown entry");
    EXPECT_EQ(session->note(), "The game kept from the last time could not be brought back: line 2: unknown entry");
    session->newCode();
    EXPECT_EQ(session->note(), "");
}

} // namespace
} // namespace quaddig

namespace quaddig {
namespace {

// The spaces around a pasted code go; a guess played before is refused by its number; the result
// is told as copied until the next command; the player goes on from the field, or from "New code"
// once the game is over.
TEST_F(CodeBreakingSessionTest, TakesAPastedCodeAndTellsWhatWasCopied)
{
    start(CodeSet::distinctDigits, Code(5071));
    EXPECT_EQ(session->guessPlaceholder(), "four different digits");
    EXPECT_FALSE(session->focusOnNewCode());
    session->editGuess(" \t9876  ");
    EXPECT_EQ(session->typedGuess(), "9876");
    session->guessTyped();
    EXPECT_EQ(session->game().guessCount(), 1);
    guess("1234");
    guess("9876");
    EXPECT_EQ(session->note(), "9876 was guess 1");
    EXPECT_EQ(session->game().guessCount(), 2);
    EXPECT_EQ(session->copyResult(), "");
    EXPECT_FALSE(session->resultCopied());

    guess("5071");
    EXPECT_TRUE(session->focusOnNewCode());
    EXPECT_EQ(session->copyResult(), session->copiedResult());
    EXPECT_TRUE(session->resultCopied());
    session->setCoachPart(CoachPart::hints, false);
    EXPECT_FALSE(session->resultCopied());
    session->newCode();
    EXPECT_FALSE(session->focusOnNewCode());

    start(CodeSet::anyDigits, Code(5071));
    EXPECT_EQ(session->guessPlaceholder(), "four digits");
}

} // namespace
} // namespace quaddig

namespace quaddig {
namespace {

// A game left once a guess was made counts as given up, and the next game says so; before the
// first guess nothing is given up, and nothing is asked.
TEST_F(CodeBreakingSessionTest, AGameLeftAfterAGuessCountsAsGivenUp)
{
    start(CodeSet::distinctDigits, Code(5071));
    session->takeHint();
    EXPECT_FALSE(session->leavingGivesUp());
    scriptCode(random, Code(5071));
    session->newCode();
    EXPECT_TRUE(statistics.games.empty());
    guess("1234");
    EXPECT_TRUE(session->leavingGivesUp());
    session->newCode();
    ASSERT_EQ(statistics.games.size(), 1u);
    EXPECT_EQ(statistics.games[0].outcome, "Given up after 1 guess: the code was 5071");
    EXPECT_EQ(session->note(), "The game before counts as given up: its code was 5071.");
    EXPECT_EQ(session->game().guessCount(), 0);
    EXPECT_EQ(keeper.heard.back(), "forget");
    guess("1234");
    EXPECT_EQ(session->note(), "");
    session->giveUp();
    EXPECT_FALSE(session->leavingGivesUp());
    EXPECT_EQ(statistics.games.size(), 2u);
}

// Today's code counts on its first game of the day, whether found or given up, and not again that
// day: a second game is practice, says so, and goes on no record; the next day's counts again.
TEST_F(CodeBreakingSessionTest, TodaysCodeCountsOnceADay)
{
    start(CodeSet::distinctDigits, Code(5071));
    const std::string todays = todaysCode(CodeSet::distinctDigits, clock.day).text().utf8();
    session->todaysCode();
    EXPECT_FALSE(session->practice());
    guess(todays);
    ASSERT_EQ(statistics.games.size(), 1u);
    EXPECT_TRUE(statistics.games[0].todaysCode);
    EXPECT_EQ(session->copiedResult(), "Quaddig 2026-12-16: 1 guess\n●●●●\n");

    session->todaysCode();
    EXPECT_TRUE(session->practice());
    guess(todays);
    EXPECT_EQ(statistics.games.size(), 1u);
    EXPECT_EQ(session->note(), "Practice: today's code counts once a day, on its first game.");
    EXPECT_EQ(session->copiedResult(), "Quaddig 2026-12-16, practice: 1 guess\n●●●●\n");

    clock.day = year_month_day(sys_days(clock.day) + days(1));
    session->todaysCode();
    EXPECT_FALSE(session->practice());
    guess(todays == "1234" ? "5678" : "1234");
    session->todaysCode();
    ASSERT_EQ(statistics.games.size(), 2u);
    EXPECT_TRUE(statistics.games[1].todaysCode);
    EXPECT_TRUE(statistics.games[1].outcome.starts_with("Given up after 1 guess"));
    EXPECT_TRUE(session->practice());

    // A random game's result names no day.
    scriptCode(random, Code(5071));
    session->newCode();
    guess("5071");
    EXPECT_EQ(session->copiedResult(), "Quaddig: 1 guess\n●●●●\n");
}

// With one code left, the coach names it by the codes that fit, or by pointing out that another
// typed code cannot be the code: the game goes on record as helped, and the kept game knows it.
TEST_F(CodeBreakingSessionTest, AGameInWhichTheCoachNamedTheCodeIsHelped)
{
    struct Naming {
        const char* how;
        bool codesThatFit;
        const char* typed;
        bool named;
    };
    for (const Naming& each : {Naming{"the codes that fit", true, "", true},
                               Naming{"a code pointed out", false, "1234", true},
                               Naming{"the code itself typed", false, "5071", false},
                               Naming{"nothing typed", false, "", false}}) {
        statistics.games.clear();
        preferences.parts[CoachPart::codesThatFit] = each.codesThatFit;
        start(CodeSet::distinctDigits, Code(5071));
        guess("5017");
        guess("0517");
        session->editGuess(each.typed);
        EXPECT_EQ(session->coachNamedCode(), each.named) << each.how;
        if (each.named) {
            ASSERT_TRUE(keeper.kept) << each.how;
            EXPECT_TRUE(keeper.kept->coachNamedCode) << each.how;
        }
        guess("5071");
        ASSERT_EQ(statistics.games.size(), 1u) << each.how;
        EXPECT_EQ(statistics.games[0].coachNamedCode, each.named) << each.how;
        EXPECT_EQ(session->note(), each.named ? "The coach named the code: the game counts as helped, as with a hint." : "")
            << each.how;
        EXPECT_EQ(session->copiedResult().starts_with("Quaddig: 3 guesses, the coach named the code\n"), each.named)
            << each.how;
    }
}

} // namespace
} // namespace quaddig

namespace quaddig {
namespace {

// A note against what the shown proof says is pointed out, and only while the proof shows; the
// proof goes with the notes, and cannot be chosen while they are off.
TEST_F(CodeBreakingSessionTest, PointsOutANoteThatTheShownProofContradicts)
{
    start(CodeSet::distinctDigits, Code(5071));
    guess("2349");
    session->moveNoteOn(2);
    session->moveNoteOn(1);
    session->moveNoteOn(1);
    EXPECT_FALSE(session->noteContradictsProof(2));
    session->setCoachPart(CoachPart::provedDigits, true);
    EXPECT_TRUE(session->noteContradictsProof(2));
    EXPECT_FALSE(session->noteContradictsProof(1));
    // After 5678 the codes that fit all hold 0 and 1.
    guess("5678");
    EXPECT_TRUE(session->noteContradictsProof(1));
    EXPECT_FALSE(session->noteContradictsProof(0));

    session->setCoachPart(CoachPart::digitNotes, false);
    EXPECT_FALSE(session->coachPartAvailable(CoachPart::provedDigits));
    EXPECT_FALSE(session->noteContradictsProof(2));
    session->setCoachPart(CoachPart::provedDigits, false);
    EXPECT_TRUE(session->coachPartOn(CoachPart::provedDigits));
    session->setCoachPart(CoachPart::digitNotes, true);
    EXPECT_TRUE(session->noteContradictsProof(2));
}

} // namespace
} // namespace quaddig

/*
 * Checks that taking moves back, giving them again, replaying a record and changing an earlier
 * answer lead to the same game, log and board as playing straight on. History drives a whole
 * GameSession and compares snapshots of it taken around undo and redo. Replay drives a Game and
 * its GameScreen without a session, reaches one game by two routes and compares the results.
 * Random numbers come from ScriptedRandom, so a test must script a draw before the step that uses
 * it. The last test stands apart and checks how a cell is described under a list of answers.
 */
#include "session/game_session.h"

#include "core/scoring.h"
#include "display/board_description.h"
#include "display/palette.h"
#include "display/raster_canvas.h"
#include "repeated_digits/repeated_digit_game.h"
#include "distinct_digits/distinct_digit_game.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <functional>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

// What a person sees of the game and the board, and what the game keeps.
struct Seen {
    GameState state;
    std::vector<Colour> cells;
    std::vector<std::string> log;
    ControlsState controls;
    GameRecord record;

    // Two moments are equal only if every member is. The comparison is defaulted, so a member
    // added later is compared without further work.
    bool operator==(const Seen&) const = default;
};

// One colour for each number from 0 to 9999, codes of the game or not, so the index in the result
// is the number itself. The hundreds give the column and the last two digits the row, 8 pixels
// apart: 1234 is read at x = 8 * 12 + 13 = 109, y = 8 * 34 + 13 = 285.
std::vector<Colour> cellsOf(const RasterCanvas& canvas)
{
    std::vector<Colour> cells;
    for (int number = 0; number < 10000; ++number)
        cells.push_back(canvas.pixel(8 * (number / 100) + 13, 8 * (number % 100) + 13));
    return cells;
}

// All 1,210,000 pixels, row by row, which also catches differences outside the points that cellsOf
// samples. The limits must match the 1100 by 1100 canvases made below.
std::vector<Colour> allPixelsOf(const RasterCanvas& canvas)
{
    std::vector<Colour> pixels;
    for (int y = 0; y < 1100; ++y)
        for (int x = 0; x < 1100; ++x)
            pixels.push_back(canvas.pixel(x, y));
    return pixels;
}

// A game on a canvas of its own, as the replays play it: the screen alone, without a session.
struct ScreenOnCanvas {
    explicit ScreenOnCanvas(const GameRules& rules) : game(rules, random) {}

    // The order of these members matters: they are built from top to bottom, the game is given
    // `random`, and the screen is given both the game and the canvas.
    ScriptedRandom random;
    RasterCanvas canvas{1100, 1100, palette::silver};
    Game game;
    GameScreen screen{game, canvas};
};

// The session of one program, its moves made as the window makes them.
class History : public ::testing::TestWithParam<const GameRules*> {
public:
    History()
    {
        // Scripted before start, so that a draw made while the session starts already finds it.
        random.thenDraw(1234, 10000);
        session.start();
    }

    // The snapshot holds its own copies, so moves made afterwards leave it as it was and it can be
    // compared at any later time.
    Seen seen() const
    {
        return {session.game().state(), cellsOf(canvas), session.screen().logLines(), session.controls(),
                session.screen().record()};
    }
    // These moves are public because the tests hand them around as functions of a History&. A
    // test's own class derives from History and could not reach protected members through such a
    // reference.
    void answer(Response response) { session.answer(response); }
    void victory() { session.victory(); }
    void drawRandomSecret() { session.drawRandomSecret(); }
    void toggleCustomMode() { session.toggleCustomMode(); }
    void newGame() { session.newGame(); }
    void changeAnswer(int line, Response response)
    {
        // A failed ASSERT here leaves only this helper: the change is not made, but the calling
        // test is marked as failed and runs on.
        ASSERT_TRUE(answerOnLine(session.screen().record(), line).has_value());
        session.changeAnswer(line, response);
    }
    void undo() { session.undo(); }
    void redo() { session.redo(); }

    ScriptedRandom random;
    RasterCanvas canvas{1100, 1100, palette::silver};
    ProgramDescription program{"Quaddig", *GetParam(), palette::black};
    GameSession session{program, random, canvas};
};

struct Sequence {
    const char* name;
    // Played before the move that is taken back.
    std::function<void(History&)> before;
    // Must change something that Seen holds, since the test expects the moments before and after
    // it to differ.
    std::function<void(History&)> move;
};

TEST_P(History, UndoGivesBackTheMomentBeforeEachKindOfMoveAndRedoTheMomentAfter)
{
    const auto nothing = [](History&) {};
    const auto answerOneCow = [](History& h) { h.answer({0, 1}); };
    const auto twoAnswers = [](History& h) {
        h.answer({0, 1});
        h.answer({1, 0});
    };
    const Sequence sequences[] = {
        {"first answer", nothing, answerOneCow},
        {"second answer", answerOneCow, [](History& h) { h.answer({1, 0}); }},
        {"four bulls", answerOneCow, [](History& h) { h.victory(); }},
        {"Random", answerOneCow, [](History& h) { h.drawRandomSecret(); }},
        {"the toggle", answerOneCow, [](History& h) { h.toggleCustomMode(); }},
        {"a contradiction", [](History& h) { h.answer({0, 0}); }, [](History& h) { h.answer({3, 0}); }},
        {"New game", twoAnswers, [](History& h) { h.newGame(); }},
        {"New game after Random and the toggle",
         [](History& h) {
             h.drawRandomSecret();
             h.answer({0, 2});
             h.toggleCustomMode();
             h.answer({1, 1});
         },
         [](History& h) { h.newGame(); }},
        {"a change of the first answer", twoAnswers, [](History& h) { h.changeAnswer(1, {0, 2}); }},
        {"a change of the last answer", twoAnswers, [](History& h) { h.changeAnswer(2, {0, 0}); }},
        {"a change of four bulls",
         [](History& h) {
             h.answer({0, 1});
             h.victory();
         },
         [](History& h) { h.changeAnswer(2, {1, 1}); }},
    };
    // All sequences run in the same session, so the later ones also undo with a longer history
    // behind them.
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        sequence.before(*this);
        const Seen beforeMove = seen();
        sequence.move(*this);
        const Seen afterMove = seen();
        EXPECT_FALSE(afterMove == beforeMove);
        undo();
        EXPECT_TRUE(seen() == beforeMove);
        ASSERT_TRUE(session.canRedo());
        redo();
        EXPECT_TRUE(seen() == afterMove);
        // The same comparison part by part, so that a failure tells whether the state, the board,
        // the log or the record differs. The controls are covered only by the whole comparison
        // above.
        EXPECT_TRUE(seen().state == afterMove.state);
        EXPECT_TRUE(seen().cells == afterMove.cells);
        EXPECT_TRUE(seen().log == afterMove.log);
        EXPECT_TRUE(seen().record == afterMove.record);
        // A second undo after the redo shows that redoing a move leaves it ready to be taken back
        // again.
        undo();
        EXPECT_TRUE(seen() == beforeMove);
        // Keeps the answers of this sequence out of the next one, whose line numbers count from
        // its own first answer.
        newGame();
    }
}

TEST_P(History, UndoGoesBackAcrossNewGamesToTheFirstAndRedoForwardWithTheSameGuesses)
{
    // The moment before any move comes first, so moments[n] is what is seen after n moves: eight
    // moves give nine moments.
    std::vector<Seen> moments{seen()};
    const std::function<void()> moves[] = {
        [&] { answer({0, 1}); }, [&] { answer({1, 0}); }, [&] { drawRandomSecret(); }, [&] { newGame(); },
        [&] { answer({0, 2}); }, [&] { answer({0, 0}); }, [&] { newGame(); },     [&] { answer({1, 1}); },
    };
    for (const auto& move : moves) {
        move();
        moments.push_back(seen());
    }
    // The last moment is the present one, so the comparison starts one before it. The message
    // turns the reverse position into the index in `moments`: at the first undo rend - moment is
    // 8, which gives moment 7.
    for (auto moment = moments.rbegin() + 1; moment != moments.rend(); ++moment) {
        undo();
        EXPECT_TRUE(seen() == *moment) << "undo back to moment " << moments.rend() - moment - 1;
    }
    // Eight undos use up the history exactly: each move is one step, new games included, and the
    // start of the session is not a step.
    EXPECT_FALSE(session.canUndo());
    for (auto moment = moments.begin() + 1; moment != moments.end(); ++moment) {
        redo();
        EXPECT_TRUE(seen() == *moment) << "redo to moment " << moment - moments.begin();
    }
    EXPECT_FALSE(session.canRedo());
}

TEST_P(History, AnotherMoveForgetsWhatWasTakenBack)
{
    answer({0, 1});
    undo();
    answer({1, 0});
    EXPECT_FALSE(session.canRedo());
    undo();
    // Editing the entry counts as a move too. The undo just before has left an answer to redo, and
    // this has to drop it.
    session.editEntry(U"5071");
    EXPECT_FALSE(session.canRedo());
    const auto answers = answeredGuesses(session.screen().record());
    // Both answers were taken back, so none may remain in the record after the edit.
    EXPECT_TRUE(answers.empty());
}

TEST_P(History, AnswersKeepTheGuessTheyAnsweredAndTheirLine)
{
    const Code firstGuess = session.game().state().guess;
    answer({0, 1});
    // The victory falls between the two answers, yet the list below has two entries, numbered 1
    // and 2: four bulls get no entry of their own in answeredGuesses once another answer follows.
    victory();
    const Code secondGuess = session.game().state().guess;
    answer({1, 1});
    const auto answers = answeredGuesses(session.screen().record());
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].number, 1);
    EXPECT_EQ(answers[0].guess, firstGuess);
    EXPECT_EQ(answers[1].number, 2);
    EXPECT_EQ(answers[1].guess, secondGuess);
}

// Past the moves between two of the game's checkpoints, each undo plays the game again from the
// checkpoint before it: every moment comes back all the same, and so does every move given again,
// across a new game and a change of answer.
TEST_P(History, UndoAndRedoGiveBackEveryMomentOfAGameLongerThanItsCheckpoints)
{
    const Response answers[] = {{0, 1}, {1, 0}, {0, 0}, {0, 2}, {1, 1}, {2, 0}};
    std::vector<Seen> moments{seen()};
    for (int move = 0; move < 150; ++move) {
        // No two of these conditions meet in 150 moves, so their order decides nothing now, but it
        // would if the numbers changed. Random falls on moves 36, 73, 110 and 147, the toggle on
        // 22, 45, 68, 91, 114 and 137, and four bulls on 40, 81 and 122.
        if (move == 100)
            newGame();
        else if (move == 140)
            changeAnswer(1, {1, 2});
        else if (move % 37 == 36)
            drawRandomSecret();
        else if (move % 23 == 22)
            toggleCustomMode();
        else if (move % 41 == 40)
            victory();
        else
            answer(answers[move % 6]);
        moments.push_back(seen());
    }
    for (auto moment = moments.rbegin() + 1; moment != moments.rend(); ++moment) {
        undo();
        // Ends the test at the first moment that differs, as the later ones build on the same
        // history.
        ASSERT_TRUE(seen() == *moment) << "undo back to moment " << moments.rend() - moment - 1;
    }
    for (auto moment = moments.begin() + 1; moment != moments.end(); ++moment) {
        redo();
        ASSERT_TRUE(seen() == *moment) << "redo to moment " << moment - moments.begin();
    }
}

// What a game keeps grows with what the player sees, not with every cell painted: 0000 answered
// 0:0 again and again keeps the 6561 codes without a 0, and paints them at every answer.
TEST_P(History, AGameOfThousandsOfAnswersKeepsLessThanTwoKilobytesAnAnswer)
{
    constexpr int answerCount = 3000;
    GameRecord record;
    record.customMode = true;
    record.moves.assign(answerCount, GameMove{.kind = GameMove::Kind::answer, .guess = Code(0)});
    record.openGuess = Code(0);
    // 0000 repeats a digit and is no code of this set, so the answers go to 0123 instead. Answered
    // 0:0, it leaves the codes made of the digits 4 to 9, 6 * 5 * 4 * 3 = 360 of them.
    if (GetParam()->codeSet == CodeSet::distinctDigits)
        for (GameMove& move : record.moves)
            move.guess = Code(123);
    session.openGame(record);
    // Makes sure that the whole record was opened; with fewer moves the limit below would be met
    // too easily.
    ASSERT_EQ(session.screen().record().moves.size(), std::size_t(answerCount));
    // The limit is 3000 * 2048 = 6,144,000 bytes for the whole history, and it has to hold after
    // an undo as well.
    EXPECT_LT(session.history().memoryBytes(), std::size_t(answerCount) * 2048);
    session.undo();
    EXPECT_LT(session.history().memoryBytes(), std::size_t(answerCount) * 2048);
}

// The names go by position, so they must follow the order of the rules in Values.
INSTANTIATE_TEST_SUITE_P(BothPrograms, History, ::testing::Values(&distinctDigitRules(), &repeatedDigitRules()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

// The state as far as anything shown or picked later reads it: the lists up to their counts.
void expectSameGame(const ScreenOnCanvas& played, const ScreenOnCanvas& other)
{
    const GameState& a = played.game.state();
    const GameState& b = other.game.state();
    EXPECT_EQ(a.guess, b.guess);
    EXPECT_EQ(a.secret, b.secret);
    EXPECT_EQ(a.turnIndex, b.turnIndex);
    EXPECT_EQ(a.customMode, b.customMode);
    EXPECT_EQ(a.pendingNote, b.pendingNote);
    EXPECT_EQ(a.scoreBulls, b.scoreBulls);
    EXPECT_EQ(a.scoreCows, b.scoreCows);
    EXPECT_EQ(a.candidateCount, b.candidateCount);
    EXPECT_EQ(a.survivorCount, b.survivorCount);
    // Compares length and order, so the same codes in other slots count as a difference. A pick by
    // position would otherwise give another guess.
    const auto sameSlots = [](std::span<const Code> x, std::span<const Code> y) { return std::ranges::equal(x, y); };
    EXPECT_TRUE(sameSlots(a.candidateList.firstSlots(a.candidateCount), b.candidateList.firstSlots(b.candidateCount)));
    EXPECT_TRUE(sameSlots(a.survivorList.firstSlots(a.survivorCount), b.survivorList.firstSlots(b.survivorCount)));
    EXPECT_EQ(played.screen.logLines(), other.screen.logLines());
    EXPECT_TRUE(cellsOf(played.canvas) == cellsOf(other.canvas));
    // Includes every point compared on the line above. If only this one fails, the difference lies
    // outside the sampled points.
    EXPECT_TRUE(allPixelsOf(played.canvas) == allPixelsOf(other.canvas));
}

struct ReplayCase {
    const char* name;
    const GameRules* rules;
    // Decimal digits, since the text is used both as the entry and, through std::stoi, as a
    // number.
    const char32_t* secret;
    bool customMode;
};

class Replay : public ::testing::TestWithParam<ReplayCase> {};

// Honest answers to the secret, with the answer to guess `wrongLine` (1-based; 0 for none) given as
// `wrongResponse` instead; four bulls when found, then one more answer after the victory.
void playHonestly(ScreenOnCanvas& session, const ReplayCase& game, int wrongLine, Response wrongResponse)
{
    // The mode is written into the state before the new game begins, so the game starts in it and
    // needs no toggle move for it.
    GameState start = session.game.state();
    start.customMode = game.customMode;
    session.game.restore(std::move(start));
    session.screen.newGame(ShortText(game.secret));
    const ShortText secret(game.secret);
    // A wrong answer can strike out the secret itself, and then it may never be guessed. The limit
    // of six lines ends such a game without a victory.
    for (int line = 1; line <= 6; ++line) {
        const Score score = scoreCodes(session.game.state().guess, Code(std::stoi(secret.utf8())));
        // On the wrong line even the secret gets `wrongResponse`, so the mistake is made whatever
        // the guess is.
        if (score == Score{4, 0} && line != wrongLine) {
            session.screen.victory();
            session.screen.answer({0, 0});
            return;
        }
        session.screen.answer(line == wrongLine ? wrongResponse : Response{score.bulls, score.cows});
        if (line == 3)
            session.screen.toggleCustomMode();
    }
}

TEST_P(Replay, AGamePlayedAgainFromItsRecordIsTheGamePlayed)
{
    ScreenOnCanvas played(*GetParam().rules);
    played.random.thenDraw(4821, 10000);
    played.screen.bk3();
    playHonestly(played, GetParam(), 2, {0, 0});
    played.screen.drawRandomSecret();

    ScreenOnCanvas replayed(*GetParam().rules);
    replayed.screen.bk3();
    // Counted after the setup, so that only draws made by the replay itself can change the number.
    const int drawsBefore = replayed.random.drawCount;
    // Nothing is scripted for this screen: the guesses, and the secret of the closing
    // drawRandomSecret, have to come from the record.
    replayed.screen.replay(played.screen.record(), replayed.screen.freshStart(played.screen.record()));
    expectSameGame(played, replayed);
    EXPECT_EQ(replayed.screen.record(), played.screen.record());
    EXPECT_EQ(replayed.random.drawCount, drawsBefore) << "the replay drew numbers of its own";
}

TEST_P(Replay, AChangedAnswerGivesTheGamePlayedWithThatAnswerAndTheSameGuesses)
{
    for (const int wrongLine : {1, 2, 4}) {
        SCOPED_TRACE("wrong answer on line " + std::to_string(wrongLine));
        ScreenOnCanvas changed(*GetParam().rules);
        changed.random.thenDraw(4821, 10000);
        changed.screen.bk3();
        playHonestly(changed, GetParam(), wrongLine, {0, 0});
        // Scores the guess recorded on the wrong line against the secret. The list must hold at
        // least `wrongLine` answers.
        const Response trueScore = [&] {
            const auto answers = answeredGuesses(changed.screen.record());
            const Score score = scoreCodes(answers[std::size_t(wrongLine - 1)].guess,
                                           Code(std::stoi(ShortText(GetParam().secret).utf8())));
            return Response{score.bulls, score.cows};
        }();
        // Scripts the draw for the one guess that is picked anew, the one after the last answer.
        // The game built below gets the same draw at the same point, or the two could end on
        // different guesses.
        changed.random.thenDraw(0, 1);
        ASSERT_TRUE(changed.screen.changeAnswer(wrongLine, trueScore));

        // The same guesses, answered rightly from the start; the guess after the last answer picked.
        const GameRecord& record = changed.screen.record();
        ScreenOnCanvas right(*GetParam().rules);
        right.screen.bk3();
        GameState start = right.game.state();
        start.customMode = GetParam().customMode;
        right.game.restore(std::move(start));
        right.game.prepareNewGame(ShortText(GetParam().secret));
        right.screen.startAsRecorded(record.firstGuess());
        const auto& moves = record.moves;
        std::size_t lastAnswer = 0;
        // Found beforehand because only the last answer is followed by a fresh pick; toggles or a
        // victory may still come after it.
        for (std::size_t index = 0; index < moves.size(); ++index)
            if (moves[index].kind == GameMove::Kind::answer)
                lastAnswer = index;
        for (std::size_t index = 0; index < moves.size(); ++index) {
            const GameMove& move = moves[index];
            if (move.kind == GameMove::Kind::victory)
                right.screen.victory();
            if (move.kind == GameMove::Kind::toggleCustom)
                right.screen.toggleCustomMode();
            if (move.kind != GameMove::Kind::answer)
                continue;
            if (index == lastAnswer)
                right.random.thenDraw(0, 1);
            // The next guess is read from the following move of whatever kind. With six answers
            // and the toggle after the third, the answer at index 2 takes its next guess from the
            // toggle at index 3. The index stays in range, since a later answer exists whenever
            // this is not the last one.
            const std::optional<Code> next = index == lastAnswer ? std::nullopt : std::optional(moves[index + 1].guess);
            right.screen.answerAsRecorded(move.response, next);
        }
        expectSameGame(changed, right);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothProgramsAndModes, Replay,
    ::testing::Values(ReplayCase{"QuaddigKnownSecret", &distinctDigitRules(), U"5071", false},
                      ReplayCase{"QuaddigCustom", &distinctDigitRules(), U"5071", true},
                      ReplayCase{"Quaddig2KnownSecret", &repeatedDigitRules(), U"3303", false},
                      ReplayCase{"Quaddig2Custom", &repeatedDigitRules(), U"3303", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CellDescription, NamesTheCodeAndItsStateInTheGame)
{
    // A code stays in play if it would score exactly as each answer says. 4570 has 0:1 with 1234,
    // and 1:1 with 5678: the 7 is in place and the 5 is not.
    const std::vector<AnsweredGuess> answers{{1, Code(1234), {0, 1}}, {2, Code(5678), {1, 1}}};
    struct Case {
        int code;
        CodeSet set;
        const char* description;
    };
    // The first answer that does not fit is the one named: 1234 disagrees with both, and answer 1
    // is given. 4095 and 4590 fit answer 1 but have 0:1 with 5678. 0012 has 0:2 with 1234, but
    // with distinct digits it is turned away before any answer counts.
    const Case cases[] = {
        {1234, CodeSet::anyDigits, "1234: struck out by answer 1, 0:1"},
        {4095, CodeSet::anyDigits, "4095: struck out by answer 2, 1:1"},
        {4590, CodeSet::anyDigits, "4590: struck out by answer 2, 1:1"},
        {4570, CodeSet::distinctDigits, "4570: in play"},
        {4570, CodeSet::anyDigits, "4570: in play"},
        {12, CodeSet::distinctDigits, "0012: not a code of this game"},
        {12, CodeSet::anyDigits, "0012: struck out by answer 1, 0:1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeCell(c.code, c.set, answers), c.description);
    EXPECT_EQ(describeCell(4570, CodeSet::anyDigits, {}), "4570: in play");
    // The extra text is added on a line of its own as it was passed in; it does not alter the
    // verdict on the cell.
    EXPECT_EQ(describeCell(4570, CodeSet::anyDigits, answers, "no code fits the answers."),
              "4570: in play\nno code fits the answers.");
}

} // namespace
} // namespace quaddig

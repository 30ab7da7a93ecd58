#include "display/answer_history.h"

#include "display/palette.h"
#include "display/raster_canvas.h"
#include "repeat/repeated_digit_game.h"
#include "solver/distinct_digit_game.h"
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

    bool operator==(const Seen&) const = default;
};

class History : public ::testing::TestWithParam<const GameRules*> {
public:
    History()
    {
        random.thenDraw(1234, 10000);
        screen.bk3();
    }

    Seen seen() const
    {
        std::vector<Colour> cells;
        for (int number = 0; number < 10000; ++number)
            cells.push_back(canvas.pixel(8 * (number / 100) + 13, 8 * (number % 100) + 13));
        return {game.state(), cells, screen.logLines(), controls};
    }
    void answer(Response response)
    {
        history.beforeAnswer(response, controls);
        screen.answer(response);
    }
    void victory()
    {
        history.beforeAnswer(std::nullopt, controls);
        screen.victory();
    }
    void drawRandomSecret()
    {
        history.forgetTakenBack();
        controls = {screen.drawRandomSecret().characters(), true};
    }
    void undo() { controls = history.undo(controls); }
    void redo() { controls = history.redo(controls); }

    ScriptedRandom random;
    RasterCanvas canvas{1100, 1100, palette::silver};
    Game game{*GetParam(), random};
    GameScreen screen{game, canvas};
    AnswerHistory history{screen};
    ControlsState controls{U"XXXX", false};
};

struct Sequence {
    const char* name;
    // Played before the click that is taken back.
    std::function<void(History&)> before;
    std::function<void(History&)> click;
    // Played between the click and the undo.
    std::function<void(History&)> between;
};

TEST_P(History, UndoGivesBackTheMomentBeforeTheClickAndRedoTheMomentAfter)
{
    const auto nothing = [](History&) {};
    const auto answerOneCow = [](History& h) { h.answer({0, 1}); };
    const Sequence sequences[] = {
        {"first answer", nothing, answerOneCow, nothing},
        {"second answer", answerOneCow, [](History& h) { h.answer({1, 0}); }, nothing},
        {"four bulls", answerOneCow, [](History& h) { h.victory(); }, nothing},
        {"answer, then Random", nothing, answerOneCow, [](History& h) { h.drawRandomSecret(); }},
        {"answer, then the toggle", answerOneCow, answerOneCow,
         [](History& h) {
             h.history.forgetTakenBack();
             h.game.toggleCustomMode();
         }},
        {"a contradiction", [](History& h) { h.answer({0, 0}); }, [](History& h) { h.answer({3, 0}); }, nothing},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        sequence.before(*this);
        const Seen beforeClick = seen();
        sequence.click(*this);
        const Seen afterClick = seen();
        sequence.between(*this);
        const bool redoable = seen() == afterClick;
        undo();
        EXPECT_TRUE(seen() == beforeClick);
        EXPECT_EQ(history.canRedo(), true);
        if (redoable) {
            redo();
            EXPECT_TRUE(seen() == afterClick);
        }
        history.clear();
        random.thenDraw(1234, 10000);
        screen.newGame(ShortText(U"XXXX"));
    }
}

TEST_P(History, UndoGoesBackToTheStartOfTheGameAndRedoForwardWithTheSameGuesses)
{
    const Seen start = seen();
    std::vector<Seen> afterEach;
    for (const Response response : {Response{0, 1}, Response{1, 0}, Response{0, 2}}) {
        answer(response);
        afterEach.push_back(seen());
    }
    for (int step = 0; step < 3; ++step)
        undo();
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(seen() == start);
    for (const Seen& expected : afterEach) {
        redo();
        EXPECT_TRUE(seen() == expected);
    }
    EXPECT_FALSE(history.canRedo());
}

TEST_P(History, AnotherMoveForgetsWhatWasTakenBack)
{
    answer({0, 1});
    undo();
    answer({1, 0});
    EXPECT_FALSE(history.canRedo());
    ASSERT_EQ(history.answers().size(), 1u);
    EXPECT_EQ(history.answers()[0].response.bulls, 1);
}

TEST_P(History, AnswersKeepTheGuessTheyAnsweredAndTheirLine)
{
    const Code firstGuess = game.state().guess;
    answer({0, 1});
    victory();
    const Code secondGuess = game.state().guess;
    answer({1, 1});
    const auto answers = history.answers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].number, 1);
    EXPECT_EQ(answers[0].guess, firstGuess);
    EXPECT_EQ(answers[1].number, 2);
    EXPECT_EQ(answers[1].guess, secondGuess);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, History, ::testing::Values(&distinctDigitRules(), &repeatedDigitRules()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

TEST(CellDescription, NamesTheCodeAndItsStateInTheGame)
{
    const std::vector<AnsweredGuess> answers{{1, Code(1234), {0, 1}}, {2, Code(5678), {1, 1}}};
    struct Case {
        int code;
        CodeSet set;
        const char* description;
    };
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
        EXPECT_EQ(describeCell(c.code, c.set, answers, false), c.description);
    EXPECT_EQ(describeCell(4570, CodeSet::anyDigits, {}, false), "4570: in play");
    EXPECT_EQ(describeCell(4570, CodeSet::anyDigits, answers, true),
              "4570: in play\nno code fits the answers; Ctrl+Z takes back the last answer");
}

} // namespace
} // namespace quaddig

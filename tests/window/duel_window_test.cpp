// "Duel…": the player and the program break each other's codes, turn by turn, in a window of their
// own; whole duels of both programs played through it, typed secret and secret in mind, at each
// strength, to a win, a draw, a loss and a wrong answer caught; the window opened by Ctrl+D or the
// menu beside the game and beside Guess my code.

#include "window/duel/duel_window.h"
#include "window/duel/program_board_view.h"

#include "app/program.h"
#include "core/honest_play.h"
#include "core/scoring.h"
#include "display/palette.h"
#include "saved_games/duel_statistics_store.h"
#include "saved_games/duel_store.h"
#include "saved_games/player_statistics_store.h"
#include "distinct_digits/distinct_digit_game.h"
#include "repeated_digits/repeated_digit_game.h"
#include "strategy/strategies.h"
#include "support/code_breaking_services.h"
#include "support/file_contents.h"
#include "support/menu_reading.h"
#include "support/scripted_random.h"
#include "support/window_fixture.h"
#include "window/game/notice.h"
#include "window/guess_my_code/code_breaking_opening.h"
#include "window/guess_my_code/code_breaking_window.h"
#include "window/guess_my_code/game_review_panel.h"
#include "window/guess_my_code/guess_board_view.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace quaddig {
namespace {

using namespace std::chrono_literals;
using testing::FixedClock;
using testing::ScriptedRandom;

constexpr Code secret{1234};

// What a label or a title says, as a failure prints it.
std::string said(const QString& text)
{
    return text.toStdString();
}

Response honestAnswer(Code guess, Code code)
{
    const Score score = scoreCodes(guess, code);
    return {score.bulls, score.cows};
}

// How many guesses the program's tree of `kind` takes against `code`.
int treeGuessesAgainst(const ProgramDescription& program, StrategyKind kind, Code code)
{
    FixedSeedRandom random(1);
    Game game(program.rules, random);
    game.useGuessPicker(guessPickerFor(kind, program.rules.codeSet));
    return playHonestly(game, code, 20);
}

class DuelWindowTest : public ::testing::TestWithParam<const ProgramDescription*> {
public:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    void SetUp() override { QSettings().clear(); }
    void TearDown() override
    {
        delete window;
        testing::closeTopLevelWidgets();
        QSettings().clear();
    }

    // A window alone, as --duel opens it; the program's guess comes `delay` after the player's.
    void open(std::chrono::milliseconds delay = 0ms)
    {
        window = new DuelWindow(nullptr, *GetParam(), random, clock, delay);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    Code programCode() const { return window->duel().playerSide().record().code; }

    // The player's guesses: misses, then the program's code at guess `guesses`.
    std::vector<QString> breaksAt(int guesses) const
    {
        std::vector<QString> typed;
        for (Code code : codesOf(GetParam()->rules.codeSet))
            if (int(typed.size()) + 1 < guesses && code != programCode())
                typed.push_back(QString::fromStdString(code.text().utf8()));
        typed.push_back(QString::fromStdString(programCode().text().utf8()));
        return typed;
    }

    static void typeAndReturn(QLineEdit* field, const QString& typed)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }

    void chooseStrength(DuelStrength strength)
    {
        window->strengthChoice()->setFocus();
        QTest::keyClick(window->strengthChoice(), Qt::Key_Home);
        for (int down = 0; down < int(strength); ++down)
            QTest::keyClick(window->strengthChoice(), Qt::Key_Down);
        ASSERT_EQ(window->duel().strength(), strength);
    }

    bool answersOpen() const { return window->responseButton(1)->isEnabled(); }

    // Waits for the player's turn, the answers of the program's guess open, or the end.
    void waitForThePlayer() const
    {
        ASSERT_TRUE(QTest::qWaitFor([this] {
            return window->duel().turn() != DuelSide::program || answersOpen() || window->duel().noCodeFits();
        }));
    }

    // Plays the duel to its end: the player types `guesses` at its turns and, with the secret in
    // mind, answers the program's guesses by `answerOf`.
    void play(const std::vector<QString>& guesses, const std::function<Response(Code)>& answerOf = {})
    {
        std::size_t next = 0;
        for (int moves = 0; moves < 80; ++moves) {
            waitForThePlayer();
            const std::optional<DuelSide> side = window->duel().turn();
            if (!side)
                return;
            if (*side == DuelSide::player) {
                ASSERT_LT(next, guesses.size()) << "the player has run out of guesses";
                ASSERT_EQ(window->focusWidget(), window->guessField());
                typeAndReturn(window->guessField(), guesses[next++]);
            } else {
                ASSERT_EQ(window->focusWidget(), window->responseButton(1)) << "the answers take the focus";
                const Response response = answerOf(window->duel().programGuess());
                QTest::mouseClick(window->responseButton(1 + buttonIndexOf(response)), Qt::LeftButton);
            }
        }
        FAIL() << "the duel does not end";
    }

    // The colour that the program's board shows at the centre of the cell of `code`.
    QColor programBoardAt(Code code) const
    {
        const QPoint centre = testing::cellCentre(code.number());
        const QImage shown = window->programBoard()->grab().toImage();
        return shown.pixelColor(int(centre.x() * ProgramBoardView::pictureScale),
                                int(centre.y() * ProgramBoardView::pictureScale));
    }

    QString title() const { return QString::fromUtf8(GetParam()->title); }

    ScriptedRandom random;
    FixedClock clock;
    QPointer<DuelWindow> window;
};

TEST_P(DuelWindowTest, ASecretTypedShowsAsDotsAndMustBeACodeOfTheProgram)
{
    open();
    EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel: %1").arg(title())));
    EXPECT_EQ(window->focusWidget(), window->secretField());
    EXPECT_EQ(window->secretField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(window->secretField()->accessibleName(), QStringLiteral("Your secret"));
    EXPECT_FALSE(window->guessField()->isEnabled());
    EXPECT_FALSE(window->responseButton(1)->isEnabled());
    EXPECT_TRUE(window->turnLabel()->text().startsWith(QStringLiteral("Type your secret, or keep it in mind")));

    const bool distinct = GetParam()->rules.codeSet == CodeSet::distinctDigits;
    typeAndReturn(window->secretField(), QStringLiteral("1123"));
    EXPECT_EQ(window->duel().started(), !distinct);
    if (distinct) {
        EXPECT_TRUE(window->secretNoteLabel()->isVisible());
        EXPECT_EQ(said(window->secretNoteLabel()->text()),
                  said(QStringLiteral("Your secret is a code of Quaddig: four different digits.")));
        typeAndReturn(window->secretField(), QStringLiteral("123"));
        EXPECT_FALSE(window->duel().started());
        typeAndReturn(window->secretField(), QStringLiteral("1234"));
    }
    ASSERT_TRUE(window->duel().started());
    EXPECT_EQ(said(window->secretField()->text()), said(QString())) << "the secret does not stay where it can be read";
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel, round 1: %1").arg(title())));
    EXPECT_EQ(said(window->turnLabel()->text()),
              said(QStringLiteral(
                  "Your turn: guess the program's code.\nYou: 0 guesses. The program: 0 guesses. You guessed first.")));
    EXPECT_EQ(window->focusWidget(), window->guessField());
    EXPECT_NE(programBoardAt(Code(1234)), QColor::fromRgb(palette::silver.pixel())) << "the program's board is drawn";
    // A screen reader reads the program's board as in the game's window.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window->programBoard());
    ASSERT_NE(board, nullptr);
    ASSERT_GT(board->childCount(), 0);
    QAccessibleInterface* mosaic = board->child(board->childCount() - 1);
    EXPECT_EQ(said(mosaic->text(QAccessible::Name)), said(AccessibleBoard::name()));
    EXPECT_TRUE(mosaic->text(QAccessible::Description).startsWith(QStringLiteral("Guess 1: ")))
        << said(mosaic->text(QAccessible::Description));
}

// The program's guess comes a moment after the player's, never at once.
TEST_P(DuelWindowTest, TheProgramGuessesAMomentAfterThePlayer)
{
    open(1h);
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    typeAndReturn(window->guessField(), breaksAt(3).front());
    EXPECT_EQ(window->duel().playerGuessCount(), 1);
    EXPECT_EQ(window->duel().programGuessCount(), 0);
    EXPECT_TRUE(window->programThinking());
    EXPECT_TRUE(window->turnLabel()->text().startsWith(QStringLiteral("The program's turn: it is thinking…")));
    EXPECT_FALSE(window->guessButton()->isEnabled());
    typeAndReturn(window->guessField(), breaksAt(3)[1]);
    EXPECT_EQ(window->duel().playerGuessCount(), 1) << "no guess out of turn";
    EXPECT_EQ(window->guessList()->topLevelItemCount(), 1);
}

struct StrengthCase {
    DuelStrength strength;
    std::optional<DuelPlay> play;
};

// A whole duel at each strength against a typed secret, which the program breaks while the player
// misses: a loss, in as many guesses as the program's play takes.
TEST_P(DuelWindowTest, EachStrengthPlaysAWholeDuelAgainstATypedSecret)
{
    open();
    const StrengthCase cases[] = {{DuelStrength::beginner, DuelPlay::beginner},
                                  {DuelStrength::strong, DuelPlay::strong},
                                  {DuelStrength::relentless, DuelPlay::relentless},
                                  {DuelStrength::matched, std::nullopt}};
    for (const StrengthCase& each : cases) {
        SCOPED_TRACE(nameOf(each.strength).data());
        chooseStrength(each.strength);
        typeAndReturn(window->secretField(), QStringLiteral("1234"));
        if (each.play) {
            EXPECT_EQ(window->duel().programPlay(), *each.play);
        }
        play(breaksAt(40));
        const DuelResult result = window->duel().result();
        ASSERT_EQ(result.outcome, DuelOutcome::programWins);
        if (each.play == DuelPlay::strong) {
            EXPECT_EQ(result.programGuesses, treeGuessesAgainst(*GetParam(), StrategyKind::mean, secret));
        }
        if (each.play == DuelPlay::relentless) {
            EXPECT_EQ(result.programGuesses, treeGuessesAgainst(*GetParam(), StrategyKind::minimax, secret));
        }
        EXPECT_EQ(
            said(window->resultLabel()->text()),
            said(QStringLiteral("You lose: the program broke your code in %1 guesses.\nThe program's code was %2.")
                     .arg(result.programGuesses)
                     .arg(QString::fromStdString(programCode().text().utf8()))));
        EXPECT_TRUE(window->resultLabel()->isVisible());
        EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel, you lose: %1").arg(title())));
        EXPECT_TRUE(window->startButton()->isEnabled()) << "a new duel from the same window";
        EXPECT_EQ(window->focusWidget(), window->secretField());
    }
    EXPECT_EQ(QSettings().value(QStringLiteral("duel/strength")).toString(), QStringLiteral("matched"));
}

// The player breaks first and the program misses its last guess of the round: a win; in the next
// duel the program starts, and both codes broken in one round draw.
TEST_P(DuelWindowTest, AWinThenADrawWithTheProgramStarting)
{
    open();
    chooseStrength(DuelStrength::strong);
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    play(breaksAt(1));
    EXPECT_EQ(window->duel().result().outcome, DuelOutcome::playerWins);
    EXPECT_EQ(said(window->resultLabel()->text()), said(QStringLiteral("You win: 1 guess against 1")));
    EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel, you win: %1").arg(title())));

    const int programGuesses = treeGuessesAgainst(*GetParam(), StrategyKind::mean, secret);
    window->startButton()->setFocus();
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    EXPECT_EQ(window->duel().starter(), DuelSide::program);
    EXPECT_TRUE(window->turnLabel()->text().endsWith(QStringLiteral("The program guessed first.")));
    EXPECT_EQ(window->guessList()->topLevelItemCount(), 0) << "a new code, a new list";
    play(breaksAt(programGuesses));
    EXPECT_EQ(window->duel().result(), (DuelResult{DuelOutcome::draw, programGuesses, programGuesses, {}}));
    EXPECT_EQ(said(window->resultLabel()->text()),
              said(QStringLiteral("A draw: both codes broken in %1 guesses.").arg(programGuesses)));
    EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel, a draw: %1").arg(title())));
}

// The secret kept in mind: the program's guesses answered by the buttons and by the keys, the
// secret typed at the end, every answer checked, and both sides reviewed.
TEST_P(DuelWindowTest, ASecretInMindIsAnsweredThenTypedAtTheEnd)
{
    open();
    chooseStrength(DuelStrength::strong);
    QTest::mouseClick(window->inMindButton(), Qt::LeftButton);
    ASSERT_TRUE(window->duel().secretInMind());
    EXPECT_TRUE(window->duel().programSide().customMode());
    const std::vector<QString> guesses = breaksAt(40);
    typeAndReturn(window->guessField(), guesses[0]);
    waitForThePlayer();
    ASSERT_TRUE(answersOpen());
    EXPECT_EQ(window->focusWidget(), window->responseButton(1));
    const Code guess = window->duel().programGuess();
    EXPECT_TRUE(window->turnLabel()->text().startsWith(
        QStringLiteral("The program's turn: answer its guess %1.").arg(QString::fromStdString(guess.text().utf8()))));
    // The answer typed as its two digits, the bulls then the cows.
    const Response first = honestAnswer(guess, secret);
    QTest::keyClicks(window->focusWidget(), QStringLiteral("%1%2").arg(first.bulls).arg(first.cows));
    ASSERT_EQ(window->duel().programGuessCount(), 1);
    EXPECT_EQ(answeredGuesses(window->duel().programSide().record()).front().response, first);
    EXPECT_FALSE(answersOpen());
    play(std::vector<QString>(guesses.begin() + 1, guesses.end()),
         [](Code guessed) { return honestAnswer(guessed, secret); });

    ASSERT_EQ(window->duel().result().outcome, DuelOutcome::awaitingSecret);
    EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel, type your secret: %1").arg(title())));
    EXPECT_TRUE(window->revealField()->isVisible());
    EXPECT_EQ(window->focusWidget(), window->revealField());
    EXPECT_FALSE(window->startButton()->isEnabled()) << "the duel is not settled yet";
    EXPECT_FALSE(window->playerReviewPanel()->isVisible());
    typeAndReturn(window->revealField(), QStringLiteral("1234"));
    ASSERT_EQ(window->duel().result().outcome, DuelOutcome::programWins);
    EXPECT_FALSE(window->revealField()->isVisible());
    const int programGuesses = treeGuessesAgainst(*GetParam(), StrategyKind::mean, secret);
    EXPECT_TRUE(window->resultLabel()->text().startsWith(
        QStringLiteral("You lose: the program broke your code in %1 guesses.\n").arg(programGuesses)));

    ASSERT_TRUE(QTest::qWaitFor([this] { return window->reviewsUpToDate(); }, 60000));
    EXPECT_TRUE(window->playerReviewPanel()->isVisible());
    EXPECT_EQ(window->programReviewPanel()->table()->rowCount(), programGuesses);
    EXPECT_EQ(window->playerReviewPanel()->table()->rowCount(), programGuesses);
    EXPECT_EQ(said(window->programReviewPanel()->table()->item(programGuesses - 1, 0)->text()),
              said(QStringLiteral("1234")));
    EXPECT_EQ(said(window->programReviewPanel()->table()->item(0, 5)->text()), said(QStringLiteral("0.00")))
        << "strong play's guesses cost nothing";
}

// Four bulls given to a guess that is not the secret end the duel; the secret typed at the end
// finds the wrong answer and names it, and the duel is no win.
TEST_P(DuelWindowTest, AWrongAnswerIsCaughtAndNamed)
{
    open();
    chooseStrength(DuelStrength::strong);
    QTest::mouseClick(window->inMindButton(), Qt::LeftButton);
    play(breaksAt(40), [](Code) { return Response{4, 0}; });
    ASSERT_EQ(window->duel().result().outcome, DuelOutcome::awaitingSecret);
    const Code guess = window->duel().programGuess();
    ASSERT_NE(guess, secret);
    typeAndReturn(window->revealField(), QStringLiteral("1234"));
    ASSERT_EQ(window->duel().result().outcome, DuelOutcome::wrongAnswer);
    const Response right = honestAnswer(guess, secret);
    EXPECT_EQ(said(window->resultLabel()->text()),
              said(QStringLiteral("No win: your answer 1 was wrong. To the program's guess %1 you answered Б= 4  К= 0; "
                                  "your secret 1234 gives Б= %2  К= %3.\nThe program's code was %4.")
                       .arg(QString::fromStdString(guess.text().utf8()))
                       .arg(right.bulls)
                       .arg(right.cows)
                       .arg(QString::fromStdString(programCode().text().utf8()))));
    EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel, a wrong answer: %1").arg(title())));
}

// An answer that leaves no code: the notice tells it at once, the program waits, and the notice's
// change of answer lets the duel go on.
TEST_P(DuelWindowTest, AnAnswerThatLeavesNoCodeIsToldWithItsChange)
{
    open();
    chooseStrength(DuelStrength::strong);
    QTest::mouseClick(window->inMindButton(), Qt::LeftButton);
    const std::vector<QString> guesses = breaksAt(40);
    typeAndReturn(window->guessField(), guesses[0]);
    waitForThePlayer();
    const Code first = window->duel().programGuess();
    QTest::mouseClick(window->responseButton(1 + buttonIndexOf(honestAnswer(first, secret))), Qt::LeftButton);
    typeAndReturn(window->guessField(), guesses[1]);
    waitForThePlayer();
    // An answer to the second guess that no code gives with the first answer.
    const Code second = window->duel().programGuess();
    std::optional<Response> impossible;
    for (Response response : responsesInButtonOrder) {
        bool fits = false;
        for (Code code : codesOf(GetParam()->rules.codeSet))
            fits = fits
                || (honestAnswer(first, code) == honestAnswer(first, secret) && honestAnswer(second, code) == response);
        if (!fits && response != Response{4, 0} && !impossible)
            impossible = response;
    }
    ASSERT_TRUE(impossible);
    QTest::mouseClick(window->responseButton(1 + buttonIndexOf(*impossible)), Qt::LeftButton);
    ASSERT_TRUE(window->duel().noCodeFits());
    EXPECT_TRUE(window->contradictionNotice()->isVisible());
    EXPECT_FALSE(window->contradictionNotice()->text().isEmpty());
    typeAndReturn(window->guessField(), guesses[2]);
    ASSERT_EQ(window->duel().turn(), DuelSide::program);
    QTest::qWait(20);
    EXPECT_FALSE(answersOpen()) << "no guess while no code fits";
    EXPECT_TRUE(window->turnLabel()->text().startsWith(QStringLiteral("No code fits your answers")));
    QPushButton* change = window->contradictionNotice()->actionButton(0);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(change->text().startsWith(QStringLiteral("Change answer ")));
    change->click();
    EXPECT_FALSE(window->duel().noCodeFits());
    EXPECT_FALSE(window->contradictionNotice()->isVisible());
    waitForThePlayer();
    EXPECT_TRUE(answersOpen()) << "the program guesses again";
}

TEST_P(DuelWindowTest, TheStrengthIsRememberedAndTheCoachFollowsGuessMyCode)
{
    QSettings().setValue(QStringLiteral("codeBreaking/coach/digitNotes"), true);
    QSettings().setValue(QStringLiteral("codeBreaking/coach/codesThatFit"), true);
    open();
    chooseStrength(DuelStrength::relentless);
    delete window;
    open();
    EXPECT_EQ(window->strengthChoice()->currentIndex(), int(DuelStrength::relentless));
    EXPECT_EQ(window->duel().strength(), DuelStrength::relentless);
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    EXPECT_TRUE(window->duel().playerSide().digitNotesShown());
    EXPECT_TRUE(window->digitButton(0)->isVisible());
    // The notes read as in Guess my code, to the eye, in the tooltip and to a screen reader.
    QToolButton* seven = window->digitButton(7);
    seven->click();
    EXPECT_EQ(seven->text(), QStringLiteral("7✓"));
    EXPECT_EQ(seven->toolTip(), QStringLiteral("7: your note: in the code"));
    EXPECT_EQ(seven->accessibleName(), seven->toolTip());
    QTest::keyClick(window->guessField(), Qt::Key_7, Qt::AltModifier);
    EXPECT_EQ(seven->text(), QStringLiteral("7✗"));
    EXPECT_TRUE(seven->font().strikeOut());
    EXPECT_EQ(window->guessField()->text(), QString());
    typeAndReturn(window->guessField(), QStringLiteral("5678"));
    EXPECT_EQ(window->guessList()->columnCount(), 4) << "the codes that fit counted beside each guess";
    EXPECT_TRUE(window->fittingLabel()->isVisible());
    EXPECT_TRUE(window->fittingLabel()->text().contains(QStringLiteral(" fit the scores")))
        << said(window->fittingLabel()->text());
}

// The hint says what it needs on average from here, as Guess my code's does: the fewest, proved,
// where the tree it follows is proved optimal.
TEST_P(DuelWindowTest, TheHintSaysWhatItNeedsAsGuessMyCodesDoes)
{
    open();
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    ASSERT_TRUE(window->hintButton()->isEnabled());
    QTest::mouseClick(window->hintButton(), Qt::LeftButton);
    const QString expected = GetParam() == &quaddigProgram()
        ? QStringLiteral("Hint: 0123, which needs 5.21 guesses on average from here, this one included: the fewest, "
                         "proved.")
        : QStringLiteral("Hint: 0123, which needs 5.56 guesses on average from here, this one included.");
    EXPECT_EQ(said(window->hintLabel()->text()), said(expected));
}

// Matched follows the player's statistics of Guess my code as they stand before each duel: a
// player stronger than strong play meets it, one far weaker meets the careless play.
TEST_P(DuelWindowTest, MatchedFollowsThePlayersStatisticsBeforeEachDuel)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("player-statistics.txt"));
    const auto writeStatistics = [&](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    open();
    window->matchPlayersOf(std::make_shared<PlayerStatisticsStore>(path));
    chooseStrength(DuelStrength::matched);
    writeStatistics("quaddig-player-statistics 1\nfound 2 10\n");
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    EXPECT_EQ(window->duel().programPlay(), DuelPlay::strong);
    play(breaksAt(1));
    writeStatistics("quaddig-player-statistics 1\nfound 40 10\n");
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    EXPECT_EQ(window->duel().programPlay(), DuelPlay::careless);
}

// The program's code comes from the draws that the test scripts, a digit at a time.
TEST_P(DuelWindowTest, TheProgramsCodeIsDrawnFromTheRandomSource)
{
    for (int digit : Code(5071).digits())
        random.thenDraw(digit, 10);
    open();
    EXPECT_EQ(programCode(), Code(5071));
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    play({QStringLiteral("5071")});
    EXPECT_EQ(window->duel().result().outcome, DuelOutcome::playerWins);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DuelWindowTest, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

// The duel's window as the program opens it, with the duel kept between runs and the statistics
// of the duels settled, each in the program's data folder of the tests.
class KeptDuel : public DuelWindowTest {
public:
    void SetUp() override
    {
        DuelWindowTest::SetUp();
        forgetEverything();
    }
    void TearDown() override
    {
        DuelWindowTest::TearDown();
        forgetEverything();
    }
    static void forgetEverything()
    {
        const DuelStore store = DuelStore::forProgram(*GetParam());
        QDir(store.folder()).removeRecursively();
        QFile::remove(store.nextStarterFile());
        QFile::remove(DuelStatisticsStore::forProgram(*GetParam()).filePath());
    }
    void openAsTheProgramDoes()
    {
        window = openDuel(nullptr, *GetParam(), random);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
};

// A duel in progress comes back where it was in the next run, and once its result is settled it is
// forgotten and counted in the statistics, which the player's statistics show.
TEST_P(KeptDuel, ComesBackInTheNextRunAndCountsInTheStatisticsOnceSettled)
{
    openAsTheProgramDoes();
    chooseStrength(DuelStrength::strong);
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    const std::vector<QString> guesses = breaksAt(2);
    typeAndReturn(window->guessField(), guesses[0]);
    waitForThePlayer();
    ASSERT_EQ(window->duel().programGuessCount(), 1);
    const Code code = programCode();
    delete window;

    openAsTheProgramDoes();
    ASSERT_TRUE(window->duel().started()) << said(window->keepingNoteLabel()->text());
    EXPECT_EQ(programCode(), code);
    EXPECT_EQ(window->duel().playerGuessCount(), 1);
    EXPECT_EQ(window->duel().programGuessCount(), 1);
    EXPECT_EQ(window->duel().turn(), DuelSide::player);
    EXPECT_EQ(window->guessList()->topLevelItemCount(), 1);
    EXPECT_EQ(window->programGuessList()->topLevelItemCount(), 1);
    EXPECT_EQ(window->strengthChoice()->currentIndex(), int(DuelStrength::strong));
    EXPECT_EQ(said(window->windowTitle()), said(QStringLiteral("Duel, round 2: %1").arg(title())));
    play({guesses[1]});
    ASSERT_EQ(window->duel().result().outcome, DuelOutcome::playerWins);
    EXPECT_FALSE(window->keepingNoteLabel()->isVisible()) << said(window->keepingNoteLabel()->text());
    EXPECT_TRUE(DuelStore::forProgram(*GetParam()).keptDuels().empty()) << "a settled duel is kept no more";
    const DuelStatisticsLoading loaded = DuelStatisticsStore::forProgram(*GetParam()).load();
    ASSERT_TRUE(std::holds_alternative<DuelStatistics>(loaded));
    EXPECT_EQ(std::get<DuelStatistics>(loaded).at(DuelStrength::strong), (DuelTally{1, 0, 0, 0}));

    QTest::mouseClick(window->statisticsButton(), Qt::LeftButton);
    auto* statistics = window->findChild<QDialog*>(QStringLiteral("PlayerStatistics"));
    ASSERT_NE(statistics, nullptr);
    auto* table = statistics->findChild<QTableWidget*>(QStringLiteral("duelsTable"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(said(table->verticalHeaderItem(int(DuelStrength::strong))->text()), "Strong");
    EXPECT_EQ(said(table->item(int(DuelStrength::strong), 0)->text()), "1");
    EXPECT_EQ(said(table->item(int(DuelStrength::beginner), 0)->text()), "0");
    EXPECT_EQ(said(statistics->findChild<QLabel*>(QStringLiteral("runs"))->text()), "Wins in a row: 1 now, 1 at most");
}

// Once settled the result is copied as symbols, a line for each round, without the codes.
TEST_P(KeptDuel, CopyResultGivesTheResultAsSymbolsWithoutTheCodes)
{
    openAsTheProgramDoes();
    chooseStrength(DuelStrength::strong);
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    EXPECT_FALSE(window->copyResultButton()->isEnabled());
    play(breaksAt(2));
    ASSERT_TRUE(window->copyResultButton()->isEnabled());
    QTest::mouseClick(window->copyResultButton(), Qt::LeftButton);
    EXPECT_TRUE(window->copiedLabel()->isVisible());
    const QString copied = QApplication::clipboard()->text();
    const QStringList lines = copied.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << said(copied);
    EXPECT_EQ(said(lines[0]), said(QStringLiteral("%1 duel: You win: 2 guesses against 2 guesses").arg(title())));
    EXPECT_EQ(said(lines[1]), said(QStringLiteral("You | %1").arg(title())));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("●●●● | "))) << said(lines[3]);
    EXPECT_FALSE(copied.contains(QString::fromStdString(programCode().text().utf8()))) << said(copied);
    EXPECT_FALSE(copied.contains(QStringLiteral("1234"))) << said(copied);
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    EXPECT_FALSE(window->copiedLabel()->isVisible());
    EXPECT_FALSE(window->copyResultButton()->isEnabled());
}

// Ctrl+D beside the game brings the kept duel back as --duel does.
TEST_P(KeptDuel, CtrlDBesideTheGameBringsItBack)
{
    openAsTheProgramDoes();
    QTest::mouseClick(window->inMindButton(), Qt::LeftButton);
    typeAndReturn(window->guessField(), breaksAt(3).front());
    delete window;
    testing::WindowUnderTest game(*GetParam());
    game.showUntilActive();
    QTest::keyClick(&game.window, Qt::Key_D, Qt::ControlModifier);
    window = duelWindowOf(&game.window);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->duel().secretInMind());
    EXPECT_EQ(window->duel().playerGuessCount(), 1);
    waitForThePlayer();
    EXPECT_TRUE(answersOpen()) << "the program's guess comes, and waits for its answer";
    window = nullptr;
    testing::closeTopLevelWidgets(&game.window);
}

// A kept duel that reads but cannot go on here, such as one of the other program, is kept aside as
// it was, and the next duel keeps a file of its own rather than write over it.
TEST_P(KeptDuel, OneThatCannotGoOnIsKeptAsideAndNotWrittenOver)
{
    const ProgramDescription& other = GetParam() == &quaddigProgram() ? quaddig2Program() : quaddigProgram();
    const DuelStore othersStore = DuelStore::forProgram(other);
    const auto forgetTheOthers = [&] {
        QDir(othersStore.folder()).removeRecursively();
        QFile::remove(othersStore.nextStarterFile());
    };
    forgetTheOthers();
    window = openDuel(nullptr, other, random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    delete window;
    const QFileInfoList othersDuels = QDir(othersStore.folder()).entryInfoList(QDir::Files);
    ASSERT_EQ(othersDuels.size(), 1);
    const QByteArray keptText = testing::readAllOf(othersDuels.front().filePath());
    const QString folder = DuelStore::forProgram(*GetParam()).folder();
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::rename(othersDuels.front().filePath(), QDir(folder).filePath(othersDuels.front().fileName())));
    forgetTheOthers();

    openAsTheProgramDoes();
    EXPECT_FALSE(window->duel().started());
    const QString cannotGoOn = QStringLiteral("it is not a duel of this program that can go on");
    EXPECT_TRUE(window->keepingNoteLabel()->text().contains(cannotGoOn))
        << said(window->keepingNoteLabel()->text());
    const auto keptAside = [&] { return QDir(folder).entryInfoList({QStringLiteral("*.unreadable")}, QDir::Files); };
    ASSERT_EQ(keptAside().size(), 1);
    EXPECT_EQ(testing::readAllOf(keptAside().front().filePath()), keptText);

    typeAndReturn(window->secretField(), QStringLiteral("1234"));
    ASSERT_TRUE(window->duel().started());
    EXPECT_EQ(QDir(folder).entryInfoList({QStringLiteral("*.txt")}, QDir::Files).size(), 1);
    ASSERT_EQ(keptAside().size(), 1);
    EXPECT_EQ(testing::readAllOf(keptAside().front().filePath()), keptText);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, KeptDuel, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

// Beside the game: Ctrl+D and the menu's "Duel…" open one duel's window, found again the next time.
TEST(DuelFromTheGame, OpensOnceBesideTheGameByCtrlDOrTheMenu)
{
    QStandardPaths::setTestModeEnabled(true);
    testing::WindowUnderTest game(quaddigProgram());
    game.showUntilActive();
    QTest::keyClick(&game.window, Qt::Key_D, Qt::ControlModifier);
    DuelWindow* duel = duelWindowOf(&game.window);
    ASSERT_NE(duel, nullptr);
    EXPECT_TRUE(duel->isVisible());
    EXPECT_EQ(said(duel->windowTitle()), said(QStringLiteral("Duel: Quaddig")));
    duel->close();
    testing::menuSeenAt(game.window, QPoint(400, 400), {}, QStringLiteral("Duel…"));
    EXPECT_EQ(duelWindowOf(&game.window), duel) << "one duel's window for the game";
    EXPECT_TRUE(duel->isVisible());
    testing::closeTopLevelWidgets(&game.window);
}

// Alone, as --duel opens it, the window is the program's, with the program's menu; Guess my code
// alone opens a duel by Ctrl+D too.
TEST(DuelAlone, IsAWindowOfTheProgramAndGuessMyCodeOpensItByCtrlD)
{
    QStandardPaths::setTestModeEnabled(true);
    ScriptedRandom random;
    QPointer<DuelWindow> alone = openDuel(nullptr, quaddig2Program(), random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(alone));
    EXPECT_EQ(alone->windowType(), Qt::Window);
    EXPECT_EQ(testing::menuSeenAt(*alone, QPoint(5, 5)),
              (QStringList{"How to play…", "About Quaddig2…", "Statistics…", "Quit"}));
    alone->close();
    QApplication::processEvents();
    QTest::qWait(0);

    QPointer<CodeBreakingWindow> guessing = openCodeBreaking(nullptr, quaddigProgram(), random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(guessing));
    QTest::keyClick(guessing->guessField(), Qt::Key_D, Qt::ControlModifier);
    DuelWindow* duel = duelWindowOf(guessing);
    ASSERT_NE(duel, nullptr);
    EXPECT_TRUE(duel->isVisible());
    delete guessing;
    testing::closeTopLevelWidgets();
}

} // namespace
} // namespace quaddig

// Choosing how the program guesses: the "Guessing" menu, the remembered choice, a choice that
// waits for the next new game and says so, undo and redo across it, the copied game and About that
// name it, and the statistics of every secret.

#include "app/program.h"
#include "window/game/main_window.h"
#include "window/dialogs/statistics_dialog.h"
#include "window/shared/strategy_choice.h"

#include "strategy/statistics.h"

#include "core/scoring.h"
#include "support/menu_reading.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::MenuReading;

// The menu's items, each choice of a submenu after its item with "[x] " when checked.
constexpr MenuReading checkedChoices{.marksCheckedChoices = true};

class Strategies : public testing::WindowFixture {
public:
    static void SetUpTestSuite()
    {
        // The settings of the tests, never those of whoever runs them.
        QStandardPaths::setTestModeEnabled(true);
    }
    void SetUp() override
    {
        ASSERT_TRUE(QSettings().fileName().contains(QStringLiteral("qttest"))) << QSettings().fileName().toStdString();
        QSettings().clear();
        WindowFixture::SetUp();
    }
    void TearDown() override
    {
        WindowFixture::TearDown();
        QSettings().clear();
    }

    const GameRules& rules() const { return GetParam()->rules; }
    CodeSet codeSet() const { return rules().codeSet; }
    // Answers the guess on screen as `secret` scores it, by its button.
    void answerFor(Code secret)
    {
        const Score score = scoreCodes(window.game().state().guess, secret);
        const QString caption = QStringLiteral("Б= %1  К= %2").arg(score.bulls).arg(score.cows);
        for (int button = 1; button <= MainWindow::responseButtonCount; ++button)
            if (window.responseButton(button)->text() == caption)
                return click(window.responseButton(button));
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    // "Random", which lets New game be clicked, then "New game".
    void newGame()
    {
        click(window.randomButton());
        click(window.newGameButton());
    }
    // The menu that a right-click on the board opens; `choose`, when given, is chosen.
    QStringList menuSeen(const QString& choose = {})
    {
        return testing::menuSeenAt(window, QPoint(400, 400), checkedChoices, choose);
    }
};

TEST_P(Strategies, TheGuessingMenuOffersTheThreeStrategiesAndRemembersTheChoiceForTheNextNewGame)
{
    const QString about = QStringLiteral("About %1…").arg(QString::fromUtf8(GetParam()->title));
    const auto menuWith = [&](int checked) {
        QStringList menu{"Undo", "Redo", "Copy game", "Paste game", "Save game…", "Open game…", "Resume last game",
                         "Guess my code…", "Puzzles…", "Duel…", "Guessing"};
        const char* titles[] = {"As the original: a random code in play", "Fewest guesses on average",
                                "Fewest guesses at worst"};
        for (int index = 0; index < 3; ++index)
            menu << QString(index == checked ? "  [x] " : "  [ ] ") + titles[index];
        return menu << "Statistics…" << "Analysis…" << "How to play…" << about;
    };
    EXPECT_EQ(menuSeen(), menuWith(0));
    const GameState before = window.game().state();

    menuSeen(QStringLiteral("Fewest guesses on average"));
    EXPECT_EQ(window.chosenStrategy(), StrategyKind::mean);
    EXPECT_EQ(rememberedStrategy(), StrategyKind::mean);
    EXPECT_EQ(QSettings().value(QStringLiteral("guessing/strategy")).toString(), QStringLiteral("mean"));
    EXPECT_EQ(menuSeen(), menuWith(1));
    // The game in progress goes on as it began.
    EXPECT_TRUE(window.game().state() == before);
    EXPECT_EQ(window.gameStrategy(), StrategyKind::random);

    newGame();
    EXPECT_EQ(window.gameStrategy(), StrategyKind::mean);
    EXPECT_EQ(window.game().state().guess, decisionTree(StrategyKind::mean, codeSet()).firstGuess());

    menuSeen(QStringLiteral("Fewest guesses at worst"));
    EXPECT_EQ(rememberedStrategy(), StrategyKind::minimax);
    EXPECT_EQ(window.gameStrategy(), StrategyKind::mean);
}

// A strategy chosen waits for the next game: each choice says so while the pointer rests on it,
// and another strategy chosen says so where it was chosen; the game in progress goes on as it began.
TEST_P(Strategies, AChoiceSaysThatItTakesEffectFromTheNextGame)
{
    QStringList toolTips;
    bool toolTipsShown = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions()) {
            if (action->menu() == nullptr || action->text() != QStringLiteral("Guessing"))
                continue;
            toolTipsShown = action->menu()->toolTipsVisible();
            for (QAction* choice : action->menu()->actions())
                toolTips << choice->toolTip();
        }
        menu->close();
    });
    const QPoint point(400, 400);
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, window.mapToGlobal(point));
    QApplication::sendEvent(&window, &event);
    QApplication::processEvents();
    EXPECT_TRUE(toolTipsShown);
    const QString waits = QStringLiteral("Takes effect from the next game: the game in progress goes on as it began.");
    EXPECT_EQ(toolTips, QStringList({waits, waits, waits}));

    struct Choice {
        const char* title;
        const char* note; // none when the strategy was chosen already
    };
    const Choice choices[] = {
        {"Fewest guesses at worst", "Guessing from the next game on: Fewest guesses at worst."},
        {"Fewest guesses at worst", nullptr},
        {"As the original: a random code in play",
         "Guessing from the next game on: As the original: a random code in play."},
    };
    for (const Choice& choice : choices) {
        QToolTip::hideText();
        ASSERT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        menuSeen(QString::fromUtf8(choice.title));
        if (choice.note != nullptr) {
            EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); })) << choice.title;
            EXPECT_EQ(QToolTip::text(), QString::fromUtf8(choice.note));
        } else {
            QTest::qWait(1000);
            EXPECT_FALSE(QToolTip::isVisible()) << choice.title;
        }
        EXPECT_EQ(window.gameStrategy(), StrategyKind::random) << "the game in progress is as it began";
    }
    QToolTip::hideText();
}

TEST_P(Strategies, AChosenStrategyBreaksTheSecretWithinItsWorstInTheWindow)
{
    for (StrategyKind kind : {StrategyKind::mean, StrategyKind::minimax}) {
        window.chooseStrategy(kind);
        for (Code secret : {Code(9876), Code(1032)}) {
            newGame();
            int guesses = 1;
            while (window.game().state().guess != secret && guesses <= 8) {
                answerFor(secret);
                ++guesses;
            }
            EXPECT_EQ(window.game().state().guess, secret);
            EXPECT_LE(guesses, kind == StrategyKind::mean && codeSet() == CodeSet::anyDigits ? 8 : 7);
        }
    }
}

// Undo and redo give back every moment exactly, across new games with different strategies: each
// game keeps the strategy that it began with.
TEST_P(Strategies, UndoAndRedoGiveBackEachGameWithItsOwnStrategy)
{
    struct Moment {
        GameState state;
        QImage picture;
        bool operator==(const Moment&) const = default;
    };
    const auto moment = [this] { return Moment{window.game().state(), window.canvas().image().copy()}; };
    std::vector<Moment> moments{moment()};
    const Code secret(4702);
    answerFor(secret);
    moments.push_back(moment());
    for (StrategyKind kind : {StrategyKind::mean, StrategyKind::minimax, StrategyKind::random}) {
        window.chooseStrategy(kind);
        click(window.randomButton());
        moments.push_back(moment());
        click(window.newGameButton());
        moments.push_back(moment());
        for (int turn = 0; turn < 3; ++turn) {
            answerFor(secret);
            moments.push_back(moment());
        }
    }
    for (std::size_t index = moments.size() - 1; index > 0; --index) {
        window.undoAction()->trigger();
        ASSERT_TRUE(moment() == moments[index - 1]) << "undo to moment " << index - 1;
    }
    // A strategy chosen now changes none of the games given back.
    window.chooseStrategy(StrategyKind::mean);
    for (std::size_t index = 1; index < moments.size(); ++index) {
        window.redoAction()->trigger();
        ASSERT_TRUE(moment() == moments[index]) << "redo to moment " << index;
    }
    // An answer given anew after undo picks with the strategy of its own game: back in the minimax
    // game before its last answer, the same answer brings the same guess.
    const std::size_t beforeLastMinimaxAnswer = moments.size() - 7;
    for (std::size_t index = moments.size() - 1; index > beforeLastMinimaxAnswer; --index)
        window.undoAction()->trigger();
    EXPECT_EQ(window.gameStrategy(), StrategyKind::minimax);
    answerFor(secret);
    EXPECT_EQ(window.game().state(), moments[beforeLastMinimaxAnswer + 1].state);
}

TEST_P(Strategies, TheCopiedGameAndAboutNameAStrategyOtherThanTheRandomPick)
{
    window.copyGameAction()->trigger();
    EXPECT_FALSE(QApplication::clipboard()->text().contains(QStringLiteral("Guessing")));
    window.aboutAction()->trigger();
    auto* about = window.findChild<QMessageBox*>(QStringLiteral("About"));
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->text().contains(QStringLiteral("Guessing")));
    about->close();
    delete about;

    window.chooseStrategy(StrategyKind::minimax);
    window.aboutAction()->trigger();
    about = window.findChild<QMessageBox*>(QStringLiteral("About"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->text().contains(QStringLiteral("<p>Guessing: Fewest guesses at worst.</p>")));
    newGame();
    answerFor(Code(1234));
    window.copyGameAction()->trigger();
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("1  ")));
    EXPECT_EQ(lines[2], QStringLiteral("Guessing: Fewest guesses at worst"));
    EXPECT_EQ(lines[3], QString());
}

// The statistics play every secret off the window's thread: the window answers while they run,
// and the result is the same histogram as playing every secret here gives.
TEST_P(Strategies, StatisticsShowTheHistogramOfTheChosenStrategyAndLeaveTheWindowResponsive)
{
    window.chooseStrategy(StrategyKind::mean);
    menuSeen(QStringLiteral("Statistics…"));
    const QPointer<QProgressDialog> progress =
        window.findChild<QProgressDialog*>(QStringLiteral("StatisticsProgress"));
    ASSERT_FALSE(progress.isNull());
    EXPECT_FALSE(progress->isModal());
    answerFor(Code(5678));
    EXPECT_EQ(window.game().state().turnIndex, 1);

    QDialog* result = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        result = window.findChild<QDialog*>(QStringLiteral("Statistics"));
        return result != nullptr && progress.isNull();
    }, 60000));
    EXPECT_TRUE(result->isVisible());
    const GuessCounts expected = playEverySecret(rules(), StrategyKind::mean);
    const QString summary = result->findChild<QLabel*>(QStringLiteral("summary"))->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("%1 secrets in %2 guesses on average, %3 at worst")
                                     .arg(expected.games())
                                     .arg(expected.average(), 0, 'f', 3)
                                     .arg(expected.worst())))
        << summary.toStdString();
    auto* view = result->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    const auto series = view->chart()->series();
    ASSERT_EQ(series.size(), 1);
    const auto sets = static_cast<QBarSeries*>(series.front())->barSets();
    ASSERT_EQ(sets.size(), 1);
    ASSERT_EQ(sets.front()->count(), expected.worst());
    for (int guesses = 1; guesses <= expected.worst(); ++guesses)
        EXPECT_NEAR(sets.front()->at(guesses - 1),
                    100.0 * double(expected.gamesByGuesses[std::size_t(guesses)]) / double(expected.games()), 1e-9);
}

// What Qt warns of while the statistics run and show, caught for the test.
QStringList warningsCaught;

void catchWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warningsCaught << message;
}

TEST_P(Strategies, StatisticsRunWithoutAWarningFromQt)
{
    warningsCaught.clear();
    const QtMessageHandler before = qInstallMessageHandler(catchWarning);
    menuSeen(QStringLiteral("Statistics…"));
    const bool shown = QTest::qWaitFor([&] { return window.findChild<QDialog*>(QStringLiteral("Statistics")) != nullptr; },
                                       60000);
    menuSeen(QStringLiteral("Statistics…"));
    QApplication::processEvents();
    qInstallMessageHandler(before);
    ASSERT_TRUE(shown);
    // The offscreen platform's own notes ("This plugin does not support raise()") are not ours.
    const QStringList ours = warningsCaught.filter(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    EXPECT_TRUE(ours.isEmpty()) << ours.join(QLatin1Char('\n')).toStdString();
}

// Cancelled, the statistics show nothing, even where the last secrets were played just before.
TEST_P(Strategies, CancelledStatisticsShowNothing)
{
    const QPointer<QDialog> progress =
        showStatistics(&window, rules(), StrategyKind::random, QString::fromUtf8(GetParam()->title));
    ASSERT_EQ(progress->objectName(), QStringLiteral("StatisticsProgress"));
    progress->findChild<QPushButton*>()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return progress.isNull(); }, 10000));
    QTest::qWait(2000);
    EXPECT_EQ(window.findChild<QDialog*>(QStringLiteral("Statistics")), nullptr);
}

TEST(RememberedStrategy, IsRandomWhenTheSettingsNameNone)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings().clear();
    EXPECT_EQ(rememberedStrategy(), StrategyKind::random);
    QSettings().setValue(QStringLiteral("guessing/strategy"), QStringLiteral("cleverest"));
    EXPECT_EQ(rememberedStrategy(), StrategyKind::random);
    rememberStrategy(StrategyKind::minimax);
    EXPECT_EQ(rememberedStrategy(), StrategyKind::minimax);
    QSettings().clear();
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Strategies, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig

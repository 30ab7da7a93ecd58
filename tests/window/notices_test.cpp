// What the window tells the player at once, beside the game: that the answers leave no code, with
// the likeliest change in one step; and at start, that an earlier run kept an unfinished game.
// And the standard keys and the answers' tooltips.

#include "app/program.h"
#include "window/game/main_window.h"

#include "core/responses.h"
#include "saved_games/game_store.h"
#include "core/scoring.h"
#include "support/file_contents.h"
#include "support/menu_reading.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace quaddig {
namespace {

using testing::WindowFixture;
using testing::WindowUnderTest;

constexpr int victoryButton = 14;

class Notices : public WindowFixture {
protected:
    void answerWith(Response response) { answer(1 + buttonIndexOf(response)); }
    Response honestAnswer() const
    {
        const Score score = scoreCodes(state().guess, Code(5071));
        return {score.bulls, score.cows};
    }
    // 5071 as the secret; the first answer wrong, the others honest, until no code fits.
    Response contradict()
    {
        startGameWithSecret("5071");
        const Response trueFirst = honestAnswer();
        answerWith(trueFirst == Response{0, 0} ? Response{3, 0} : Response{0, 0});
        for (int turn = 0; turn < 8 && state().survivorCount > 0; ++turn)
            answerWith(honestAnswer() == Response{4, 0} ? Response{0, 0} : honestAnswer());
        EXPECT_EQ(state().survivorCount, 0) << "the wrong first answer leaves no code";
        return trueFirst;
    }
    Notice* notice() const { return window.contradictionNotice(); }
};

TEST_P(Notices, NoCodeLeftShowsTheLikeliestChangeWhichEndsTheContradictionInOneStep)
{
    EXPECT_FALSE(notice()->isVisible());
    const Response trueFirst = contradict();
    ASSERT_TRUE(notice()->isVisible());
    EXPECT_TRUE(notice()->text().startsWith("No code fits the answers. Answer 1 (")) << notice()->text().toStdString();
    EXPECT_EQ(QApplication::activeWindow(), &window) << "the notice took the focus";
    EXPECT_TRUE(window.isAncestorOf(QApplication::focusWidget()));
    QPushButton* change = notice()->actionButton(0);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->text(),
              QStringLiteral("Change answer 1 to Б= %1  К= %2").arg(trueFirst.bulls).arg(trueFirst.cows));
    ASSERT_NE(notice()->actionButton(1), nullptr);
    EXPECT_EQ(notice()->actionButton(1)->text(), "Other changes…");

    WindowUnderTest::click(change);
    EXPECT_GT(state().survivorCount, 0);
    EXPECT_FALSE(notice()->isVisible()) << "codes fit again";
    window.undoAction()->trigger();
    EXPECT_TRUE(notice()->isVisible()) << "undo brings the contradiction back, and its notice";
}

TEST_P(Notices, AClosedNoticeStaysClosedUntilTheNextContradiction)
{
    contradict();
    WindowUnderTest::click(notice()->closeButton());
    EXPECT_FALSE(notice()->isVisible());
    answer(1);
    EXPECT_FALSE(notice()->isVisible()) << "another answer in the same contradiction";
    enableNewGame();
    WindowUnderTest::click(window.newGameButton());
    contradict();
    EXPECT_TRUE(notice()->isVisible());
    enableNewGame();
    WindowUnderTest::click(window.newGameButton());
    EXPECT_FALSE(notice()->isVisible()) << "a new game has codes";
}

// The menu that the keys open, while no code fits, offers each answered line's changes.
TEST_P(Notices, TheKeyboardMenuChangesAnAnswerWhileNoCodeFits)
{
    const Response trueFirst = contradict();
    const QString wanted = QStringLiteral("Б= %1  К= %2").arg(trueFirst.bulls).arg(trueFirst.cows);
    QStringList lines;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QMenu* changes = menu != nullptr ? menu->findChild<QMenu*>("ChangeAnAnswer") : nullptr;
        if (changes == nullptr) {
            if (menu != nullptr)
                menu->close();
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* line : changes->actions()) {
            lines << line->text();
            for (QAction* choice : line->menu()->actions())
                if (lines.size() == 1 && choice->text().startsWith(wanted))
                    chosen = choice;
        }
        menu->close();
        if (chosen != nullptr)
            chosen->trigger();
    });
    window.responseButton(2)->setFocus();
    QTest::keyClick(window.responseButton(2), Qt::Key_Menu);
    QApplication::processEvents();
    ASSERT_EQ(lines.size(), state().turnIndex) << "one entry for each answered line";
    const QString firstGuess = QString::fromStdString(window.session().record().firstGuess().text().utf8());
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Answer 1: %1, Б= ").arg(firstGuess))) << lines[0].toStdString();
    EXPECT_GT(state().survivorCount, 0) << "the change chosen from the keyboard";
}

// F6 takes the keyboard to the notice, on the likeliest change; Space there changes the answer and
// the keys are back on the game, where they were. F6 and Escape in the notice also come back.
TEST_P(Notices, F6ReachesTheNoticeWhoseKeysChangeTheAnswer)
{
    contradict();
    QPushButton* twoCows = window.responseButton(3);
    twoCows->setFocus();
    EXPECT_TRUE(notice()->text().contains("Press F6 to change it here, or Shift+F10 for the menu."))
        << notice()->text().toStdString();
    EXPECT_FALSE(notice()->text().contains(QRegularExpression("\\d:\\d"))) << "answers as the buttons write them";
    EXPECT_TRUE(notice()->text().contains(QRegularExpression("Answer 1 \\(\\d{4}, Б= \\d  К= \\d\\) could be Б= ")))
        << notice()->text().toStdString();
    for (const Qt::Key back : {Qt::Key_F6, Qt::Key_Escape}) {
        QTest::keyClick(twoCows, Qt::Key_F6);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == notice(); }));
        EXPECT_EQ(QApplication::focusWidget(), notice()->actionButton(0));
        QTest::keyClick(QApplication::focusWidget(), back);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
        EXPECT_EQ(QApplication::focusWidget(), twoCows);
    }
    EXPECT_EQ(quitCount, 0) << "Escape in the notice only comes back";
    QTest::keyClick(twoCows, Qt::Key_F6);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == notice(); }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_GT(state().survivorCount, 0) << "the change chosen from the keyboard";
    EXPECT_FALSE(notice()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    EXPECT_EQ(QApplication::focusWidget(), twoCows);
}

// "Other changes…" lists the answered lines at once, each written as the log and the buttons
// write it.
TEST_P(Notices, OtherChangesListsTheAnsweredLinesAtOnce)
{
    contradict();
    QStringList items;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* item : menu->actions())
                items << item->text();
            menu->close();
        }
    });
    WindowUnderTest::click(notice()->actionButton(1));
    ASSERT_EQ(items.size(), state().turnIndex);
    const QString firstGuess = QString::fromStdString(window.session().record().firstGuess().text().utf8());
    EXPECT_TRUE(items[0].startsWith(QStringLiteral("Answer 1: %1, Б= ").arg(firstGuess))) << items[0].toStdString();
}

// Two digits, the bulls then the cows, answer as the button does, wherever the focus is but in
// the entry field; the first waits beside the focus, any other key forgets it, and Escape keeps
// its meaning.
TEST_P(Notices, TwoDigitsAnswerAsTheirButtonDoes)
{
    const auto type = [](QWidget* where, const QString& keys) {
        for (const QChar key : keys)
            QTest::keyClick(where, key.toLatin1());
    };
    QPushButton* random = window.randomButton();
    random->setFocus();
    type(random, "1");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().startsWith("Б= 1  К= …")) << QToolTip::text().toStdString();
    EXPECT_EQ(state().turnIndex, 0) << "the first digit waits";
    type(random, "2");
    ASSERT_EQ(state().turnIndex, 1);
    EXPECT_EQ(window.session().record().moves.back().response, (Response{1, 2}));

    type(random, "1");
    QTest::keyClick(random, Qt::Key_A);
    type(random, "2");
    EXPECT_EQ(state().turnIndex, 1) << "another key forgot the 1; the 2 waits";
    type(random, "3");
    EXPECT_EQ(state().turnIndex, 1) << "2 then 3 is no answer";
    type(random, "01");
    EXPECT_EQ(state().turnIndex, 2);
    EXPECT_EQ(window.session().record().moves.back().response, (Response{0, 1}));

    window.entryField()->setFocus();
    window.entryField()->clear();
    type(window.entryField(), "12");
    EXPECT_EQ(state().turnIndex, 2) << "the entry field keeps its digits";
    EXPECT_EQ(window.entryField()->text(), "12");

    window.responseButton(1)->setFocus();
    type(window.responseButton(1), "40");
    EXPECT_EQ(window.session().record().moves.back().kind, GameMove::Kind::victory);
    type(window.responseButton(1), "1");
    QTest::keyClick(window.responseButton(1), Qt::Key_Escape);
    EXPECT_EQ(quitCount, 1) << "Escape on \"Б= 0  К= 0\" ends the program, a digit waiting or not";
    random->setFocus();
    type(random, "1");
    QTest::keyClick(random, Qt::Key_Escape);
    type(random, "0");
    EXPECT_EQ(quitCount, 1) << "Escape on \"Random\" does nothing but forget the 1";
    EXPECT_EQ(window.session().record().moves.back().kind, GameMove::Kind::victory) << "the 0 alone waits";
}

TEST_P(Notices, CtrlNStartsANewGameOnlyWhenNewGameCanBeClickedAndCtrlQEndsTheProgram)
{
    answer(2);
    QTest::keyClick(window.responseButton(2), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(state().turnIndex, 1) << "New game cannot be clicked yet";
    enableNewGame();
    QTest::keyClick(window.responseButton(2), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(state().turnIndex, 0);
    EXPECT_EQ(quitCount, 0);
    QTest::keyClick(window.entryField(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quitCount, 1);
}

TEST_P(Notices, TheAnswerButtonsSayInWordsWhatTheyAnswer)
{
    const std::pair<int, const char*> tips[] = {
        {1, "0 bulls, 0 cows: no digit of the guess is in the secret"},
        {3, "0 bulls, 2 cows: none in its place, two elsewhere"},
        {7, "1 bull, 2 cows: one digit in its place, two elsewhere"},
        {12, "3 bulls, 0 cows: three digits in their places, none elsewhere"},
        {13, "0 bulls, 4 cows: none in its place, all four elsewhere"},
        {victoryButton, "4 bulls, 0 cows: the guess is the secret"},
    };
    for (const auto& [button, tip] : tips)
        EXPECT_EQ(window.responseButton(button)->toolTip().section(". Keys: ", 0, 0), tip) << "button " << button;
    EXPECT_TRUE(window.responseButton(7)->toolTip().endsWith(". Keys: 1 then 2"));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, Notices, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

// A keeper that holds the game an earlier run kept.
class KeptEarlier final : public GameKeeper {
public:
    std::string newName() override { return "later"; }
    std::optional<std::string> keepGame(const std::string&, const GameRecord&) override { return std::nullopt; }
    void forgetGame(const std::string&) override {}
    std::vector<KeptGame> keptGames() override
    {
        return earlier ? std::vector<KeptGame>{{"earlier", *earlier, 1, "2027-01-02 20:34"}} : std::vector<KeptGame>{};
    }
    std::vector<std::string> keptGameProblems() override
    {
        return problem ? std::vector<std::string>{*problem} : std::vector<std::string>{};
    }
    std::string place() const override { return "kept-games"; }

    std::optional<GameRecord> earlier;
    std::optional<std::string> problem;
};

class KeptGame : public ::testing::TestWithParam<const ProgramDescription*> {
protected:
    void TearDown() override { testing::closeTopLevelWidgets(); }

    // A game of three answers played in a window of its own, as an earlier run would have.
    GameRecord earlierGame()
    {
        WindowUnderTest earlier(*GetParam());
        earlier.showUntilActive();
        for (int button : {2, 1, 5})
            earlier.answer(button);
        earlier.window.hide();
        return earlier.window.session().record();
    }
    // The window of a later run, whose games `keeper` keeps, shown and settled.
    std::unique_ptr<WindowUnderTest> laterWindow(GameKeeper& keeper)
    {
        auto later = std::make_unique<WindowUnderTest>(*GetParam());
        later->window.keepGamesIn(keeper);
        later->showUntilActive();
        QApplication::processEvents();
        return later;
    }
};

TEST_P(KeptGame, StartOffersTheKeptGameAndResumeOpensIt)
{
    KeptEarlier keeper;
    keeper.earlier = earlierGame();
    const auto later = laterWindow(keeper);
    Notice* offer = later->window.keptGameNotice();
    ASSERT_TRUE(offer->isVisible());
    EXPECT_EQ(offer->text(), "Your last game was kept: 3 answers.");
    ASSERT_NE(offer->actionButton(0), nullptr);
    EXPECT_EQ(offer->actionButton(0)->text(), "Resume");
    EXPECT_TRUE(later->window.resumeAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_R)));

    WindowUnderTest::click(offer->actionButton(0));
    EXPECT_EQ(later->window.session().record(), *keeper.earlier);
    EXPECT_FALSE(offer->isVisible());
}

TEST_P(KeptGame, TheOfferGoesOnceThePlayerPlaysOn)
{
    KeptEarlier keeper;
    keeper.earlier = earlierGame();
    const auto later = laterWindow(keeper);
    ASSERT_TRUE(later->window.keptGameNotice()->isVisible());
    later->answer(2);
    EXPECT_FALSE(later->window.keptGameNotice()->isVisible());
    QTest::keyClick(later->window.responseButton(2), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(later->window.session().record(), *keeper.earlier) << "Ctrl+R resumes it still";
}

TEST_P(KeptGame, AGameLeftWithEscapeIsOfferedAtTheNextStart)
{
    QTemporaryDir folder;
    GameStore store(folder.path(), gameFileProgramOf(*GetParam()));
    {
        WindowUnderTest first(*GetParam());
        first.window.keepGamesIn(store);
        first.showUntilActive();
        first.answer(2);
        first.window.responseButton(1)->setFocus();
        first.pressEscape();
        ASSERT_EQ(first.quitCount, 1);
    }
    const auto later = laterWindow(store);
    ASSERT_TRUE(later->window.keptGameNotice()->isVisible());
    EXPECT_EQ(later->window.keptGameNotice()->text(), "Your last game was kept: 1 answer.");
}

// Two earlier windows left a game each: Resume takes the latest, the menu lists the other, and a
// game set aside from the notice comes back from it.
TEST_P(KeptGame, TheMenuListsTheOtherKeptGamesAndAGameSetAsideComesBack)
{
    QTemporaryDir folder;
    GameStore store(folder.path(), gameFileProgramOf(*GetParam()));
    const GameRecord older = earlierGame();
    ASSERT_EQ(store.keepGame("older", older), std::nullopt);
    ASSERT_TRUE(testing::setModified(store.filePathOf("older"), QDateTime(QDate(2026, 12, 24), QTime(18, 5))));
    GameRecord latest = older;
    latest.moves.pop_back();
    ASSERT_EQ(store.keepGame("latest", latest), std::nullopt);

    const auto later = laterWindow(store);
    const QString title = QString::fromUtf8(GetParam()->title);
    const QString about = QStringLiteral("About %1…").arg(title);
    const QString olderItem = QStringLiteral("%1 of 2026-12-24 18:05: 3 answers").arg(title);
    const auto menu = [&](const QString& choose = {}) {
        return testing::menuSeenAt(later->window, QPoint(400, 400), {}, choose);
    };
    QStringList seen = menu();
    const qsizetype resume = seen.indexOf("Resume last game");
    ASSERT_GE(resume, 0);
    EXPECT_EQ(seen.mid(resume, 4), (QStringList{"Resume last game", "Kept games", "  " + olderItem,
                                                "  Set the last game aside"}));
    EXPECT_TRUE(later->window.keptGameNotice()->text().contains("2 answers"));

    Notice* offer = later->window.keptGameNotice();
    ASSERT_NE(offer->actionButton(1), nullptr);
    EXPECT_EQ(offer->actionButton(1)->text(), "Set aside");
    WindowUnderTest::click(offer->actionButton(1));
    EXPECT_FALSE(QFile::exists(store.filePathOf("latest")));
    EXPECT_EQ(offer->text(), "The game of 2 answers was set aside.");
    seen = menu();
    EXPECT_EQ(seen.mid(seen.indexOf("Kept games"), 3),
              (QStringList{"Kept games", "  Set the last game aside", "  Bring back the game set aside"}));
    ASSERT_NE(offer->actionButton(0), nullptr);
    WindowUnderTest::click(offer->actionButton(0));
    EXPECT_TRUE(QFile::exists(store.filePathOf("latest")));
    EXPECT_EQ(offer->text(), "Your last game was kept: 2 answers.");

    menu(olderItem);
    EXPECT_EQ(later->window.session().record(), older);
    seen = menu();
    EXPECT_EQ(seen.indexOf("Kept games"), -1) << "one game is left, which Resume opens";
    EXPECT_EQ(seen.indexOf(about), seen.size() - 1);
}

TEST_P(KeptGame, ResumeOnTheCommandLineWithoutAKeptGameSaysSo)
{
    struct Case {
        const char* name;
        std::optional<std::string> problem;
        QString said;
    };
    const Case cases[] = {
        {"none kept", std::nullopt, "No unfinished game was kept."},
        {"unreadable", "Cannot read a game from kept.quaddig: line 2: expected program",
         "Cannot read a game from kept.quaddig: line 2: expected program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeptEarlier keeper;
        keeper.problem = c.problem;
        WindowUnderTest window(*GetParam());
        window.window.keepGamesIn(keeper);
        window.window.openWhenShown({std::nullopt, true});
        window.showUntilActive();
        QApplication::processEvents();
        auto* box = window.window.findChild<QMessageBox*>("GameFileProblem");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), c.said);
        EXPECT_FALSE(window.window.keptGameNotice()->isVisible());
        testing::closeTopLevelWidgets();
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, KeptGame, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return info.index == 0 ? "Quaddig" : "Quaddig2"; });

} // namespace
} // namespace quaddig

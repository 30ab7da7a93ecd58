// The window in the player's language: Russian where the locale asks for it, English otherwise,
// with the captions, the log and the window's title as they are in every language.

#include "app/program.h"
#include "window/dialogs/analysis_window.h"
#include "window/duel/duel_window.h"
#include "window/guess_my_code/code_breaking_window.h"
#include "window/puzzles/puzzle_window.h"
#include "window/shared/game_texts.h"
#include "window/game/main_window.h"
#include "window/dialogs/statistics_dialog.h"
#include "app/translations.h"

#include "support/menu_reading.h"
#include "strategy/statistics.h"

#include "support/code_breaking_services.h"
#include "support/scripted_random.h"
#include "support/table_columns.h"
#include "support/window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace quaddig {
namespace {

using testing::cellCentre;
using testing::columnsCutShort;
using testing::logLine;
using testing::menuSeenAt;
using testing::ScriptedRandom;

// The program's and Qt's translations for `locale`, in use while the object lives; the locale is
// the default one meanwhile, as the system's would be.
class Session {
public:
    explicit Session(const QLocale& locale)
    {
        QLocale::setDefault(locale);
        translations_ = std::make_unique<Translations>(locale);
        translations_->install();
    }
    ~Session() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    QString language() const { return translations_->language(); }

private:
    std::unique_ptr<Translations> translations_;
};

const QLocale russian(QLocale::Russian, QLocale::Russia);

QString accessibleText(QObject* object, QAccessible::Text text)
{
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(object);
    return spoken != nullptr ? spoken->text(text) : QString();
}

// One game played the same way in each window: the secret 5071, the first guess 1234, answered
// 0:1, its score.
void playScriptedGame(MainWindow& window, ScriptedRandom& random)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(window.randomButton(), Qt::LeftButton);
    window.entryField()->setText("5071");
    random.thenDraw(1234, 10000);
    QTest::mouseClick(window.newGameButton(), Qt::LeftButton);
    QTest::mouseClick(window.responseButton(2), Qt::LeftButton);
}

// Russian, installed before the window is built: the window reads its texts then.
struct InRussian {
    Session session{russian};
};

class RussianSession : public InRussian, public testing::WindowFixture {
protected:
    // Only a test that plays a game shows the window.
    void SetUp() override {}
    void TearDown() override { testing::closeTopLevelWidgets(); }
};

TEST_P(RussianSession, MenuTooltipAndSpokenNamesAreRussian)
{
    playScriptedGame(window, random);
    ASSERT_EQ(session.language(), "ru");
    const QString about = QStringLiteral("О программе %1…").arg(QString::fromUtf8(GetParam()->title));
    const QStringList menu = menuSeenAt(window, QPoint(400, 400));
    EXPECT_EQ(menu, QStringList({"Отменить", "Повторить", "Копировать партию", "Вставить партию", "Сохранить партию…",
                                 "Открыть партию…", "Продолжить последнюю партию", "Угадайте мой код…", "Задачи…", "Дуэль…", "Как угадывать",
                                 "  Как в оригинале: случайный код из оставшихся", "  Меньше всего догадок в среднем",
                                 "  Меньше всего догадок в худшем случае", "Статистика…", "Разбор…", "Как играть…", about}));

    const QStringList logMenu = menuSeenAt(window, logLine(1));
    ASSERT_GE(logMenu.size(), 2);
    EXPECT_EQ(logMenu[0], "Изменить ответ 1");
    const bool quaddig = GetParam()->rules.codeSet == CodeSet::distinctDigits;
    EXPECT_EQ(logMenu[1], quaddig ? "  Б= 0  К= 0: подходят 360 кодов" : "  Б= 0  К= 0: подходят 1296 кодов");

    EXPECT_EQ(window.boardToolTip(cellCentre(1234)), "1234: вычеркнут ответом 1, 0:1");
    EXPECT_EQ(window.boardToolTip(cellCentre(5071)), "5071: в игре");

    EXPECT_EQ(accessibleText(window.responseButton(7), QAccessible::Name), "1 бык, 2 коровы");
    EXPECT_EQ(accessibleText(window.responseButton(5), QAccessible::Name), "1 бык, 0 коров");
    EXPECT_EQ(accessibleText(window.responseButton(13), QAccessible::Name), "0 быков, 4 коровы");
    EXPECT_EQ(accessibleText(window.entryField(), QAccessible::Name), "Загаданный код");
    EXPECT_EQ(accessibleText(window.responseButton(7), QAccessible::Description),
              "Ответ на догадку: 1 верная цифра на своём месте, 2 цифры не на своём месте");
}

TEST_P(RussianSession, ANoteOfNoCodeFittingIsRussian)
{
    playScriptedGame(window, random);
    QTest::mouseClick(window.responseButton(12), Qt::LeftButton);
    QTest::mouseClick(window.responseButton(1), Qt::LeftButton);
    const QString tip = window.boardToolTip(cellCentre(5071));
    EXPECT_TRUE(tip.contains("\nни один код не подходит к ответам. ")) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(" Чтобы изменить его, щёлкните по журналу правой кнопкой.")) << tip.toStdString();
}

// After 1234 at 0:1 toward 5071 the analysis speaks Russian, numbers and plurals too.
TEST_P(RussianSession, TheAnalysisIsRussian)
{
    playScriptedGame(window, random);
    window.analysisAction()->trigger();
    AnalysisWindow* analysis = analysisWindowOf(&window);
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->windowTitle(), "Разбор: " + QString::fromUtf8(GetParam()->title));
    const bool quaddig = GetParam()->rules.codeSet == CodeSet::distinctDigits;
    EXPECT_EQ(analysis->inPlayLabel()->text(), quaddig ? "1440 кодов в игре." : "3048 кодов в игре.");
    const QString figures = analysis->guessFiguresLabel()->text();
    EXPECT_TRUE(figures.startsWith("После ")) << figures.toStdString();
    // Decimals with a comma, as Russian writes them.
    EXPECT_TRUE(figures.contains(QRegularExpression(" [0-9]+,[0-9][0-9] кода"))) << figures.toStdString();
    EXPECT_EQ(analysis->guessTable()->item(0, 0)->text(), "Догадка на экране");
    EXPECT_EQ(analysis->guessTable()->item(0, 2)->text(), "да");
}

// The Russian headers and purposes run longer than the English: every column still shows whole
// when the window opens, on the screen. The strategy, no code in play and the won game are told in
// Russian too.
TEST_P(RussianSession, TheAnalysisShowsEveryColumnAndTellsEveryTurnInRussian)
{
    playScriptedGame(window, random);
    window.analysisAction()->trigger();
    AnalysisWindow* analysis = analysisWindowOf(&window);
    ASSERT_NE(analysis, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(analysis->guessTable()->item(2, 0)->text(), "Меньше всего в среднем");
    EXPECT_EQ(columnsCutShort(*analysis->guessTable()).join(", ").toStdString(), "");
    EXPECT_TRUE(analysis->screen()->availableGeometry().contains(analysis->frameGeometry()));
    const auto guessOnScreen = [this] {
        return QString::fromStdU32String(window.game().state().guess.text().characters());
    };
    EXPECT_EQ(analysis->pickedByLabel()->text(),
              guessOnScreen() + " — выбор стратегии «Как в оригинале: случайный код из оставшихся».");

    QTest::mouseClick(window.responseButton(12), Qt::LeftButton);
    QTest::mouseClick(window.responseButton(1), Qt::LeftButton);
    EXPECT_EQ(analysis->guessFiguresLabel()->text(),
              "Ни один код не подходит к ответам, и " + guessOnScreen() + " нечего делить.");

    window.undoAction()->trigger();
    QTest::mouseClick(window.responseButton(MainWindow::responseButtonCount), Qt::LeftButton);
    EXPECT_EQ(analysis->inPlayLabel()->text(), "Победа: загадан код " + guessOnScreen() + ".");
}

// The statistics of every secret write their decimals as Russian does, as the analysis does.
TEST_P(RussianSession, TheStatisticsWriteDecimalsWithAComma)
{
    const GameRules& rules = GetParam()->rules;
    showStatistics(&window, rules, StrategyKind::mean, QString::fromUtf8(GetParam()->title));
    QDialog* result = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (result = window.findChild<QDialog*>("Statistics")) != nullptr; }, 60000));
    const GuessCounts expected = playEverySecret(rules, StrategyKind::mean);
    const QString average = QString::number(expected.average(), 'f', 3).replace(u'.', u',');
    ASSERT_TRUE(average.contains(QRegularExpression("^[0-9],[0-9]{3}$"))) << average.toStdString();

    const QString summary = result->findChild<QLabel*>("summary")->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("в среднем за %1 догадки").arg(average))) << summary.toStdString();
    const auto* chart = result->findChild<QChartView*>()->chart();
    const auto* bars = static_cast<QBarSeries*>(chart->series().front())->barSets().front();
    EXPECT_EQ(bars->label(), QStringLiteral("Меньше всего догадок в среднем (%1, в худшем случае %2)")
                                 .arg(average)
                                 .arg(expected.worst()));
}

TEST_P(RussianSession, HowToPlayAndAboutAreRussianQtsButtonsToo)
{
    window.howToPlayAction()->trigger();
    auto* help = window.findChild<QDialog*>("HowToPlay");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), "Как играть");
    const QString helpText = help->findChild<QTextBrowser*>()->toPlainText();
    EXPECT_TRUE(helpText.startsWith("Как играть")) << helpText.left(80).toStdString();
    EXPECT_TRUE(helpText.contains("Быки и коровы"));

    window.aboutAction()->trigger();
    auto* about = window.findChild<QMessageBox*>("About");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("О программе %1").arg(QString::fromUtf8(GetParam()->title)));
    EXPECT_TRUE(about->text().contains("«Быки и коровы», где компьютер разгадывает ваш четырёхзначный код."));
    EXPECT_TRUE(about->text().contains("лицензии MIT"));
    // Qt's own texts come from Qt's translations.
    EXPECT_EQ(about->button(QMessageBox::Close)->text(), "Закрыть");
    EXPECT_EQ(QLineEdit::tr("&Paste"), "В&ставить");
}

// Guess my code in Russian: the refusals, the count of the codes that fit and the end of a game,
// each number in the form it asks for; the scores as the buttons write them.
TEST_P(RussianSession, GuessMyCodeIsRussian)
{
    const CodeSet set = GetParam()->rules.codeSet;
    for (int digit : {5, 0, 7, 1})
        random.thenDraw(digit, 10);
    auto* guessing = new CodeBreakingWindow(nullptr, set, QString::fromUtf8(GetParam()->title), random);
    ASSERT_TRUE(QTest::qWaitForWindowActive(guessing));
    guessing->coachChoice(CoachPart::codesThatFit)->setChecked(true);
    EXPECT_EQ(guessing->windowTitle(), QStringLiteral("Угадайте мой код: %1").arg(QString::fromUtf8(GetParam()->title)));
    const auto guess = [&](const char* typed) {
        guessing->guessField()->setText(QString::fromUtf8(typed));
        QTest::keyClick(guessing->guessField(), Qt::Key_Return);
    };
    guess("12");
    EXPECT_EQ(guessing->noteLabel()->text(), QStringLiteral("12: догадка — это четыре цифры"));
    guess("1234");
    EXPECT_TRUE(guessing->fittingLabel()->text().startsWith(QStringLiteral("Ответам подходят ")))
        << guessing->fittingLabel()->text().toStdString();
    guess("5071");
    EXPECT_EQ(guessing->outcomeLabel()->text(), QStringLiteral("Код найден: 2 догадки"));
    EXPECT_EQ(guessing->guessList()->topLevelItem(0)->text(2), QStringLiteral("Б= 0  К= 1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return guessing->reviewUpToDate(); }, 60000));
    EXPECT_TRUE(guessing->closingLabel()->text().startsWith(QStringLiteral("Код найден: 2 догадки. Идеальной игре")));
    delete guessing;
}

// The puzzles in Russian: the heading, the clues and a verdict, each number in the form it asks for.
TEST_P(RussianSession, PuzzlesAreRussian)
{
    testing::FixedClock clock;
    clock.day = std::chrono::year_month_day{std::chrono::year(2027), std::chrono::January, std::chrono::day(2)};
    auto* puzzles = new PuzzleWindow(nullptr, *GetParam(), random, clock);
    ASSERT_TRUE(QTest::qWaitForWindowActive(puzzles));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !puzzles->making(); }, 30000));
    EXPECT_EQ(puzzles->windowTitle(), QStringLiteral("Задачи: %1").arg(QString::fromUtf8(GetParam()->title)));
    EXPECT_EQ(puzzles->headingLabel()->text(), QStringLiteral("Задача дня, 2027-01-02: Назовите код, трудная"));
    if (GetParam()->rules.codeSet == CodeSet::distinctDigits) {
        EXPECT_EQ(puzzles->clueList()->item(0)->data(Qt::AccessibleTextRole).toString(),
                  QStringLiteral("6532: 0 быков, 2 коровы"));
        EXPECT_EQ(puzzles->clueList()->item(2)->data(Qt::AccessibleTextRole).toString(),
                  QStringLiteral("4829: 0 быков, 1 корова"));
    }
    EXPECT_EQ(accessibleText(puzzles->answerField(), QAccessible::Name), "Ваш ответ");
    puzzles->answerField()->setText(QStringLiteral("12"));
    QTest::keyClick(puzzles->answerField(), Qt::Key_Return);
    EXPECT_TRUE(puzzles->verdictLabel()->text().startsWith(QStringLiteral("Наберите код из четырёх")));
    EXPECT_EQ(puzzles->triesLabel()->text(), QStringLiteral("Пока 0 попыток."));
    delete puzzles;
}

// The duel in Russian: its window, its turns and its end, each number in the form it asks for.
TEST_P(RussianSession, DuelIsRussian)
{
    QSettings().setValue(QStringLiteral("duel/strength"), QStringLiteral("strong"));
    const QString title = QString::fromUtf8(GetParam()->title);
    auto* duel = new DuelWindow(nullptr, *GetParam(), random, localClock(), std::chrono::milliseconds(0));
    ASSERT_TRUE(QTest::qWaitForWindowActive(duel));
    EXPECT_EQ(duel->windowTitle(), QStringLiteral("Дуэль: %1").arg(title));
    EXPECT_EQ(duel->startButton()->text(), "Начать дуэль");
    EXPECT_EQ(duel->inMindButton()->text(), "Код у меня в голове");
    EXPECT_EQ(duel->secretField()->accessibleName(), "Ваш загаданный код");
    EXPECT_EQ(duel->strengthChoice()->currentText(), "Сильный");
    EXPECT_EQ(duel->strengthChoice()->itemText(3), "Равный");
    const QTreeWidgetItem* programsHeadings = duel->programGuessList()->headerItem();
    EXPECT_EQ(programsHeadings->text(1), "Догадка");
    EXPECT_EQ(programsHeadings->text(2), "Ответ");
    duel->secretField()->setText(QStringLiteral("1234"));
    QTest::keyClick(duel->secretField(), Qt::Key_Return);
    EXPECT_EQ(duel->windowTitle(), QStringLiteral("Дуэль, раунд 1: %1").arg(title));
    EXPECT_EQ(duel->turnLabel()->text().toStdString(),
              "Ваш ход: угадайте код программы.\nУ вас 0 догадок. У программы 0 догадок. Первый ход был ваш.");
    const Code programCode = duel->duel().playerSide().record().code;
    for (Code miss : codesOf(GetParam()->rules.codeSet)) {
        if (!duel->duel().turn())
            break;
        if (miss == programCode)
            continue;
        duel->guessField()->setText(QString::fromStdString(miss.text().utf8()));
        QTest::keyClick(duel->guessField(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return duel->duel().turn() != DuelSide::program; }));
    }
    const int guesses = duel->duel().programGuessCount();
    ASSERT_EQ(duel->duel().result().outcome, DuelOutcome::programWins);
    const QString counted = guesses == 1 ? QStringLiteral("догадку") : guesses < 5 ? QStringLiteral("догадки") : QStringLiteral("догадок");
    EXPECT_EQ(duel->resultLabel()->text(), QStringLiteral("Вы проиграли: программа разгадала ваш код за %1 %2.\nКод программы был %3.")
                                               .arg(guesses)
                                               .arg(counted)
                                               .arg(QString::fromStdString(programCode.text().utf8())));
    EXPECT_EQ(duel->windowTitle(), QStringLiteral("Дуэль, вы проиграли: %1").arg(title));
    duel->copyResultButton()->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
        QStringLiteral("Дуэль в %1: Вы проиграли: ").arg(title)))
        << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(duel->copyResultButton()->text(), "Копировать результат");
    delete duel;
    QSettings().remove(QStringLiteral("duel/strength"));
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, RussianSession, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

class CaptionsAndLog : public ::testing::TestWithParam<const ProgramDescription*> {};

// The captions, the title and the log are the game's own texts, alike in every language: the same
// game draws the same picture.
TEST_P(CaptionsAndLog, StayAsTheyAreInRussian)
{
    ScriptedRandom englishRandom;
    MainWindow english(*GetParam(), englishRandom, [] {});
    playScriptedGame(english, englishRandom);
    const Session russianSession(russian);
    ScriptedRandom random;
    MainWindow window(*GetParam(), random, [] {});
    playScriptedGame(window, random);
    EXPECT_EQ(english.undoAction()->text(), "Undo");
    EXPECT_EQ(window.undoAction()->text(), "Отменить");

    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(GetParam()->title));
    for (int number = 1; number <= MainWindow::responseButtonCount; ++number)
        EXPECT_EQ(window.responseButton(number)->text(), english.responseButton(number)->text()) << number;
    EXPECT_EQ(window.responseButton(7)->text(), "Б= 1  К= 2");
    EXPECT_EQ(window.newGameButton()->text(), "New game");
    EXPECT_EQ(window.randomButton()->text(), "Random");
    EXPECT_EQ(window.customToggle()->text(), "Custom off");
    QTest::mouseClick(window.customToggle(), Qt::LeftButton);
    EXPECT_EQ(window.customToggle()->text(), "Custom on");
    EXPECT_EQ(window.entryField()->text(), "XXXX");
    QTest::mouseClick(english.customToggle(), Qt::LeftButton);
    QTest::mouseClick(window.responseButton(MainWindow::responseButtonCount), Qt::LeftButton);
    QTest::mouseClick(english.responseButton(MainWindow::responseButtonCount), Qt::LeftButton);
    EXPECT_EQ(window.canvas().image(), english.canvas().image()) << "the board, the log and Victory! alike";
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, CaptionsAndLog, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

// Russian has three forms of a counted word: 1, 21 код; 2, 22 кода; 5, 11 кодов.
TEST(PluralForms, FollowTheNumberInRussianAndInEnglish)
{
    struct Case {
        int count;
        const char* codes;
        const char* codesFit;
        const char* bulls;
        const char* english;
    };
    const Case cases[] = {
        {1, "1 код", "подходит 1 код", "1 бык", "1 code"},
        {2, "2 кода", "подходят 2 кода", "2 быка", "2 codes"},
        {5, "5 кодов", "подходят 5 кодов", "5 быков", "5 codes"},
        {11, "11 кодов", "подходят 11 кодов", "11 быков", "11 codes"},
        {21, "21 код", "подходит 21 код", "21 бык", "21 codes"},
        {22, "22 кода", "подходят 22 кода", "22 быка", "22 codes"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameTexts::likelyFixes().codes(c.count), c.english);
        const Session russianSession(russian);
        EXPECT_EQ(GameTexts::likelyFixes().codes(c.count), c.codes);
        EXPECT_EQ(GameTexts::answerChoice().codesFit(c.count), c.codesFit);
        EXPECT_EQ(QCoreApplication::translate("Spoken", "%n bull(s)", nullptr, c.count), c.bulls);
    }
}

// A language that the program has no translation for is English throughout, Qt's texts too.
TEST(OtherLanguages, AreEnglish)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const Session session(locale);
        const std::string name = locale.name().toStdString();
        EXPECT_EQ(session.language(), "en") << name;
        ScriptedRandom random;
        MainWindow window(quaddigProgram(), random, [] {});
        EXPECT_EQ(window.howToPlayAction()->text(), "How to play…") << name;
        EXPECT_EQ(accessibleText(window.responseButton(7), QAccessible::Name), "1 bull, 2 cows") << name;
        EXPECT_EQ(QLineEdit::tr("&Paste"), "&Paste") << name;
        EXPECT_EQ(resourceInProgramLanguage(":/docs/how-to-play", ".md", locale), ":/docs/how-to-play.md") << name;
    }
}

TEST(ProgramLanguage, IsTheFirstOfTheLocalesLanguagesWithATranslation)
{
    EXPECT_EQ(programLanguage(russian), "ru");
    EXPECT_EQ(programLanguage(QLocale(QLocale::Russian, QLocale::Ukraine)), "ru");
    EXPECT_EQ(programLanguage(QLocale(QLocale::English, QLocale::UnitedKingdom)), "en");
    EXPECT_EQ(programLanguage(QLocale(QLocale::French, QLocale::France)), "en");
    EXPECT_EQ(resourceInProgramLanguage(":/docs/how-to-play", ".md", russian), ":/docs/how-to-play.ru.md");
}

} // namespace
} // namespace quaddig

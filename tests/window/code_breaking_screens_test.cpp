// Guess my code beside the game on a laptop's screen, 1366 x 768 at one device pixel a pixel and
// 2732 x 1536 at two, 1366 x 768 pixels of its own (the offscreen platform with both screens), with every part of the coach on
// and a game of twelve guesses: every control whole and apart from the others, the window on the
// screen and clear of the game's answers and "Random", in the same place from the first guess to
// the last, its list and its review at their newest rows.

#include "app/program.h"
#include "app/translations.h"
#include "support/kept_code_breaking_games.h"
#include "window/guess_my_code/code_breaking_window.h"
#include "window/game/main_window.h"
#include "window/shared/window_placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QFile>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quaddig {
namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QRect onScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

std::string named(const QWidget& widget)
{
    QString name = widget.metaObject()->className();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        name += QStringLiteral(" “") + button->text() + QStringLiteral("”");
    else if (const auto* label = qobject_cast<const QLabel*>(&widget))
        name += QStringLiteral(" “") + label->text().left(30) + QStringLiteral("”");
    return name.toStdString();
}

// The controls that the player sees: buttons, labels with a text, the field, the list, the board,
// the review's table and chart.
std::vector<QWidget*> visibleControls(QWidget& window)
{
    std::vector<QWidget*> controls;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->window() != &window)
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        if ((label != nullptr && !label->text().isEmpty()) || qobject_cast<QAbstractButton*>(widget) != nullptr
            || qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QTreeWidget*>(widget) != nullptr
            || qobject_cast<QTableWidget*>(widget) != nullptr || qobject_cast<QChartView*>(widget) != nullptr
            || widget->objectName() == u"Board")
            controls.push_back(widget);
    }
    return controls;
}

// Whether `widget` shows less than its contents ask for.
std::optional<std::string> cutShort(const QWidget& widget)
{
    const QSize size = widget.size();
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->wordWrap() ? size.height() < label->heightForWidth(size.width())
                              : size.width() < label->sizeHint().width() || size.height() < label->sizeHint().height())
            return "its text is cut";
    } else if (qobject_cast<const QAbstractButton*>(&widget) != nullptr) {
        const QSize wanted = widget.minimumSizeHint().expandedTo(qobject_cast<const QCheckBox*>(&widget) != nullptr
                                                                     ? widget.sizeHint()
                                                                     : widget.minimumSizeHint());
        if (size.width() < wanted.width() || size.height() < wanted.height())
            return "its caption is cut";
    } else if (size.width() < widget.minimumSizeHint().width() || size.height() < widget.minimumSizeHint().height()) {
        return "it is smaller than it can be";
    }
    return std::nullopt;
}

// The texts that a chart shows cut short, as its legend and labels end them: "The hint's gu...".
QStringList cutTexts(const QChartView& chart)
{
    QStringList cut;
    for (const QGraphicsItem* item : chart.scene()->items()) {
        QString text;
        if (const auto* rich = dynamic_cast<const QGraphicsTextItem*>(item))
            text = rich->toPlainText();
        else if (const auto* plain = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            text = plain->text();
        if (item->isVisible() && (text.endsWith(QStringLiteral("...")) || text.endsWith(QChar(0x2026))))
            cut.push_back(text);
    }
    return cut;
}

struct Screen {
    const char* name;
    qreal pixelRatio;
    // The window in Russian, whose texts are longer.
    bool russian = false;
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name << (screen.russian ? " in Russian" : "");
}

class CodeBreakingOnALaptop : public ::testing::TestWithParam<Screen> {
public:
    static void SetUpTestSuite() { QStandardPaths::setTestModeEnabled(true); }
    // The game of Guess my code kept between runs would come back in the next screen's run: each
    // starts afresh and leaves none.
    void SetUp() override { forgetTheKeptGame(); }
    void TearDown() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (QWidget* widget : QApplication::topLevelWidgets())
            widget->close();
        forgetTheKeptGame();
    }
    static void forgetTheKeptGame() { testing::forgetKeptCodeBreakingGames(quaddig2Program()); }
};

TEST_P(CodeBreakingOnALaptop, EveryControlIsWholeApartAndClearOfTheGamesControls)
{
    QScreen* screen = screenNamed(QString::fromLatin1(GetParam().name));
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->devicePixelRatio(), GetParam().pixelRatio);
    const QLocale language = GetParam().russian ? QLocale(QLocale::Russian, QLocale::Russia)
                                                : QLocale(QLocale::English, QLocale::UnitedStates);
    Translations translations(language);
    translations.install();
    QLocale::setDefault(language);
    const QRect area = screen->availableGeometry();
    ASSERT_EQ(area.size(), QSize(1366, 768));
    FixedSeedRandom random(20270102);
    const QRect ownPlace = MainWindow::ownPlace().translated(area.topLeft());
    MainWindow game(quaddig2Program(), random, [] {},
                    WindowScale(scaleToFit(ownPlace.size(), area.size()).value_or(1)));
    game.setScreen(screen);
    game.move(ownPlace.topLeft());
    const std::unique_ptr<QScrollArea> frame = showPlaced(game, area);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(game.window()));
    game.guessMyCodeAction()->trigger();
    CodeBreakingWindow* window = codeBreakingWindowOf(&game);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Every part of the coach on, as the player turns them on: the window keeps its place.
    for (CoachPart part : everyCoachPart)
        window->coachChoice(part)->setChecked(true);
    QApplication::processEvents();
    const QRect opened = window->frameGeometry();

    const char* guesses[] = {"0000", "1111", "2222", "3333", "4444", "5555",
                             "6666", "7777", "8888", "9999", "1203", "4506"};
    for (const char* guess : guesses) {
        window->guessField()->setText(QString::fromLatin1(guess));
        QTest::keyClick(window->guessField(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(window->frameGeometry(), opened) << "after " << guess;
    }
    ASSERT_EQ(window->game().guessCount(), 12);
    ASSERT_TRUE(QTest::qWaitFor([window] { return window->reviewUpToDate(); }, 120000));
    QApplication::processEvents();
    EXPECT_EQ(window->frameGeometry(), opened);

    EXPECT_TRUE(area.contains(window->frameGeometry())) << "the window leaves the screen";
    std::vector<QWidget*> gameControls{game.randomButton()};
    for (int number = 1; number <= MainWindow::responseButtonCount; ++number)
        gameControls.push_back(game.responseButton(number));
    for (QWidget* control : gameControls)
        EXPECT_FALSE(window->frameGeometry().intersects(onScreen(*control))) << named(*control) << " is covered";

    const std::vector<QWidget*> controls = visibleControls(*window);
    EXPECT_GT(controls.size(), 30u) << "the controls are not found";
    const QRect inside = onScreen(*window);
    for (QWidget* control : controls) {
        EXPECT_TRUE(inside.contains(onScreen(*control))) << named(*control) << " leaves the window";
        if (const std::optional<std::string> why = cutShort(*control))
            ADD_FAILURE() << named(*control) << ": " << *why << ", " << control->width() << " x " << control->height()
                          << " for " << control->sizeHint().width() << " x " << control->sizeHint().height()
                          << " in a window of " << window->width() << " x " << window->height();
        for (QWidget* other : controls)
            if (other < control && !control->isAncestorOf(other) && !other->isAncestorOf(control)) {
                EXPECT_FALSE(onScreen(*control).intersects(onScreen(*other)))
                    << named(*control) << " overlaps " << named(*other);
            }
    }

    QTreeWidget* list = window->guessList();
    const QRect lastGuess = list->visualItemRect(list->topLevelItem(list->topLevelItemCount() - 1));
    EXPECT_TRUE(lastGuess.top() >= 0 && lastGuess.bottom() < list->viewport()->height())
        << "the list hides its newest row: " << lastGuess.y() << " + " << lastGuess.height() << " in "
        << list->viewport()->height();
    // Each column as wide as its contents and heading, the last one stretched to the list's edge.
    const QHeaderView* header = list->header();
    const int last = header->count() - 1;
    EXPECT_LE(header->sectionPosition(last) + header->sectionSizeHint(last), list->viewport()->width())
        << "the list's columns are cut";
    QTableWidget* review = window->reviewTable();
    const QRect lastReviewed = review->visualItemRect(review->item(review->rowCount() - 1, 0));
    EXPECT_TRUE(lastReviewed.top() >= 0 && lastReviewed.bottom() < review->viewport()->height())
        << "the review hides its newest row";
    EXPECT_FALSE(review->horizontalScrollBar()->isVisible()) << "the review's columns are cut";
    EXPECT_EQ(cutTexts(*window->reviewPanel()->chart()), QStringList()) << "the chart's texts are cut";
    EXPECT_GE(window->boardView()->picture()->cellPitch(), int(3 * GetParam().pixelRatio));
}

// Alone, as --guess opens it, and made as small as it goes after a game with the review: the
// list's columns and the chart's legend still show whole.
TEST_F(CodeBreakingOnALaptop, AtItsLeastSizeTheListAndTheChartAreWhole)
{
    FixedSeedRandom random(12);
    CodeBreakingWindow window(nullptr, CodeSet::anyDigits, QStringLiteral("Quaddig2"), random);
    for (CoachPart part : everyCoachPart)
        window.coachChoice(part)->setChecked(true);
    for (const char* guess : {"0000", "1111", "2222", "3333", "4444", "5555", "6666", "7777"}) {
        window.guessField()->setText(QString::fromLatin1(guess));
        QTest::keyClick(window.guessField(), Qt::Key_Return);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.reviewUpToDate(); }, 120000));
    window.resize(window.minimumSizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const QHeaderView* header = window.guessList()->header();
    const int last = header->count() - 1;
    EXPECT_LE(header->sectionPosition(last) + header->sectionSizeHint(last), window.guessList()->viewport()->width())
        << "the list's columns are cut";
    EXPECT_EQ(cutTexts(*window.reviewPanel()->chart()), QStringList()) << "the chart's texts are cut";
}

INSTANTIATE_TEST_SUITE_P(Screens, CodeBreakingOnALaptop,
                         ::testing::Values(Screen{"laptop", 1}, Screen{"doubled", 2}, Screen{"laptop", 1, true},
                                           Screen{"doubled", 2, true}),
                         [](const auto& info) { return std::string(info.param.name) + (info.param.russian ? "Russian" : ""); });

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    screens.open();
    screens.write(R"({"screens": [
        {"name": "laptop", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "doubled", "x": 1366, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Quaddig"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

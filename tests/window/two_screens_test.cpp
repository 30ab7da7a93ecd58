// A window moved between two screens of different pixel densities (the offscreen platform with
// two screens: "low" at one device pixel per pixel, "high" at two).

#include "app/program.h"
#include "window/game/main_window.h"

#include "support/scripted_random.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace quaddig {
namespace {

using testing::ScriptedRandom;

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

class TwoScreens : public ::testing::TestWithParam<const ProgramDescription*> {
public:
    void SetUp() override
    {
        ASSERT_NE(screenNamed("high"), nullptr);
        moveTo("low");
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();
    }

    void moveTo(const char* screenName)
    {
        QScreen* screen = screenNamed(screenName);
        window.setScreen(screen);
        window.move(screen->geometry().topLeft() + QPoint(304, 33));
        window.repaint();
        QApplication::processEvents();
    }

    ScriptedRandom random;
    MainWindow window{*GetParam(), random, [] {}};
};

TEST_P(TwoScreens, MovingTheWindowDrawsThePictureAgainAtTheNewDensityWithoutChangingTheGame)
{
    QTest::mouseClick(window.responseButton(2), Qt::LeftButton);
    QTest::mouseClick(window.responseButton(5), Qt::LeftButton);
    const GameState state = window.game().state();
    const QImage lowDensity = window.canvas().image().copy();
    ASSERT_EQ(lowDensity.devicePixelRatio(), 1.0);

    moveTo("high");
    const QImage& highDensity = window.canvas().image();
    EXPECT_EQ(highDensity.devicePixelRatio(), 2.0);
    for (int number = 0; number < 10000; number += 7) {
        const int x = 8 * (number / 100) + 13;
        const int y = 8 * (number % 100) + 13;
        ASSERT_EQ(highDensity.pixel(2 * x, 2 * y), lowDensity.pixel(x, y)) << number;
    }
    EXPECT_TRUE(window.game().state() == state);

    moveTo("low");
    EXPECT_EQ(window.canvas().image(), lowDensity);
    EXPECT_TRUE(window.game().state() == state);
}

// How to play and About open beside the window, clear of its board, on the screen that shows it.
TEST_P(TwoScreens, DialogsOpenBesideTheWindowOnItsScreen)
{
    for (const char* screenName : {"low", "high"}) {
        moveTo(screenName);
        const QRect board(window.mapToGlobal(QPoint(10, 10)), QSize(800, 800));
        window.howToPlayAction()->trigger();
        window.aboutAction()->trigger();
        QApplication::processEvents();
        for (const char* name : {"HowToPlay", "About"}) {
            auto* dialog = window.findChild<QDialog*>(name);
            ASSERT_NE(dialog, nullptr) << name;
            const QRect place = dialog->frameGeometry();
            EXPECT_FALSE(place.intersects(board)) << name << " on " << screenName;
            EXPECT_TRUE(screenNamed(screenName)->availableGeometry().contains(place)) << name << " on " << screenName;
            dialog->close();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, TwoScreens, ::testing::Values(&quaddigProgram(), &quaddig2Program()),
                         [](const auto& info) { return std::string(info.param->title); });

} // namespace
} // namespace quaddig

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    screens.open();
    screens.write(R"({"screens": [
        {"name": "low", "x": 0, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "high", "x": 1920, "y": 0, "width": 1920, "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

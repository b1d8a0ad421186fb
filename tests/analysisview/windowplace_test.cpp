// Where the analysis window opens: beside the main window and wholly on the screen, or where the user
// left it, kept on the screen. The placing rule on a table of screens and windows, then the real windows
// on an offscreen screen of 2000 x 1200 pixels (this program's own main).
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "formanalysis.h"
#include "formmain.h"
#include "settings.h"
#include "windowplace.h"

using namespace zorvek;

namespace {

QString Text(const QRect& r) {
    return RectText(r);
}

TEST(PlaceBeside, BesideWhereThereIsRoomElseCoveringTheLeastWhollyOnTheScreen) {
    const QRect screen(0, 0, 1400, 1000);
    const QSize wanted(1120, 580), minimum(760, 450);
    const struct {
        QRect main, screen;
        QRect expected;
    } cases[] = {
        // Room on the right for the whole window.
        {QRect(0, 0, 200, 300), screen, QRect(208, 0, 1120, 580)},
        // Room on the right for less than wanted but more than the minimum: shrunk into it.
        {QRect(0, 0, 600, 500), screen, QRect(608, 0, 792, 580)},
        // Room on the left only.
        {QRect(800, 100, 600, 500), screen, QRect(0, 100, 792, 580)},
        // Room below only: as wide as wanted, pushed left to stay on the screen.
        {QRect(500, 0, 900, 500), screen, QRect(280, 508, 1120, 492)},
        // The issue's screen with the main window of the program's default size in its middle: no side has
        // room, so the smallest window in the corner that covers the least of it.
        {QRect(200, 150, 1000, 700), screen, QRect(640, 0, 760, 450)},
        // A second screen to the right of the first: the window stays on it.
        {QRect(1920, 0, 300, 300), QRect(1920, 0, 1280, 1024), QRect(1920, 308, 1120, 580)},
    };
    for (const auto& c : cases) {
        const QRect placed = PlaceBeside(c.main, wanted, minimum, c.screen);
        EXPECT_EQ(Text(placed), Text(c.expected)) << Text(c.main).toStdString();
        EXPECT_TRUE(c.screen.contains(placed)) << Text(c.main).toStdString();
        EXPECT_TRUE(placed.width() >= minimum.width() && placed.height() >= minimum.height());
    }
    // Whenever a side has room for the minimum, the window does not cover the main window at all.
    for (int x = 0; x <= 1400; x += 100)
        for (int y = 0; y <= 1000; y += 100) {
            const QRect main = QRect(x, y, 500, 400).intersected(screen);
            if (main.isEmpty()) continue;
            const QRect placed = PlaceBeside(main, wanted, minimum, screen);
            EXPECT_TRUE(screen.contains(placed)) << Text(main).toStdString();
            const bool room = main.left() - kWindowGap >= minimum.width() ||
                              screen.right() - main.right() - kWindowGap >= minimum.width() ||
                              main.top() - kWindowGap >= minimum.height() ||
                              screen.bottom() - main.bottom() - kWindowGap >= minimum.height();
            if (room) {
                EXPECT_FALSE(placed.intersects(main)) << Text(main).toStdString();
            }
        }
}

TEST(KeptOnScreen, MovedAndShrunkIntoTheScreen) {
    const QRect screen(0, 0, 1400, 1000);
    const QSize minimum(760, 450);
    const struct {
        QRect frame, expected;
    } cases[] = {
        {QRect(100, 100, 900, 600), QRect(100, 100, 900, 600)},  // on the screen: stays
        {QRect(1000, 800, 900, 600), QRect(500, 400, 900, 600)}, // off the bottom right
        {QRect(-300, -50, 900, 600), QRect(0, 0, 900, 600)},     // off the top left
        {QRect(-10, 10, 2000, 1500), QRect(0, 0, 1400, 1000)},   // larger than the screen
        {QRect(100, 100, 300, 200), QRect(100, 100, 760, 450)},  // smaller than the window allows
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(KeptOnScreen(c.frame, minimum, screen)), Text(c.expected))
            << Text(c.frame).toStdString();
    EXPECT_EQ(RectFromText(RectText(QRect(-5, 7, 800, 600))), QRect(-5, 7, 800, 600));
    for (const char* junk : {"", "1,2,3", "a,b,c,d", "1,2,0,5", "1,2,3,4,5"})
        EXPECT_TRUE(RectFromText(junk).isEmpty()) << junk;
}

class AnalysisPlaceTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteSetting("ANALYSIS_WINDOW", ""); }
    std::unique_ptr<FormMain> Open(QRect mainFrame) {
        auto form = std::make_unique<FormMain>();
        form->Form_Load();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        const QMargins m(form->geometry().left() - form->frameGeometry().left(),
                         form->geometry().top() - form->frameGeometry().top(),
                         form->frameGeometry().right() - form->geometry().right(),
                         form->frameGeometry().bottom() - form->geometry().bottom());
        form->resize(mainFrame.size().shrunkBy(m));
        form->move(mainFrame.topLeft());
        QCoreApplication::processEvents();
        form->mnu_Analisis_VENTANA->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form->frmAnalisis));
        return form;
    }
    static void Close(std::unique_ptr<FormMain>& form) {
        form->Modified = false;
        form->close();
        form.reset();
    }
};

TEST_F(AnalysisPlaceTest, OpensBesideTheMainWindowThenWhereItWasLeft) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(2000, 1200));
    // Room on the right: beside, not over the main window, at the size it asks for.
    std::unique_ptr<FormMain> form = Open(QRect(20, 20, 800, 600));
    QRect analysis = form->frmAnalisis->frameGeometry();
    EXPECT_TRUE(screen.contains(analysis)) << Text(analysis).toStdString();
    EXPECT_FALSE(analysis.intersects(form->frameGeometry())) << Text(analysis).toStdString();
    EXPECT_GE(analysis.left(), form->frameGeometry().right());
    EXPECT_EQ(analysis.top(), form->frameGeometry().top());
    EXPECT_EQ(form->frmAnalisis->size(), QSize(1120, 580));
    // The user moves it and closes it; the place is remembered for the next opening, in this run or the next.
    form->frmAnalisis->move(300, 900);
    QCoreApplication::processEvents();
    const QRect left = form->frmAnalisis->frameGeometry();
    form->frmAnalisis->close();
    EXPECT_EQ(RectFromText(ReadSetting("ANALYSIS_WINDOW", "")), left);
    Close(form);
    // A main window that fills most of the screen: the remembered place, kept wholly on the screen.
    form = Open(QRect(0, 0, 1900, 1100));
    analysis = form->frmAnalisis->frameGeometry();
    EXPECT_TRUE(screen.contains(analysis)) << Text(analysis).toStdString();
    EXPECT_EQ(analysis.left(), left.left());
    EXPECT_EQ(analysis.bottom(), std::min(left.bottom(), screen.bottom()));
    Close(form);
    // Nothing remembered and no room beside: wholly on the screen all the same.
    WriteSetting("ANALYSIS_WINDOW", "");
    form = Open(QRect(0, 0, 1900, 1100));
    analysis = form->frmAnalisis->frameGeometry();
    EXPECT_TRUE(screen.contains(analysis)) << Text(analysis).toStdString();
    Close(form);
}

} // namespace

int main(int argc, char** argv) {
    // A screen as large as a desktop's, where the main window leaves room beside it.
    QTemporaryDir scratch;
    QFile config(scratch.filePath("screen.json"));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 2000, "height": 1200,
                     "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
    qputenv("XDG_CONFIG_HOME", scratch.filePath("config").toUtf8());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

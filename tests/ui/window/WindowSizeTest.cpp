// The window on small and high-DPI desktops and while it is resized: it
// never opens larger than the work area, the sheet takes the height it is
// given, and the sheet, the data folder's line, the label bar and the
// status bar never overlap.
#include "ui/support/WindowFixture.h"

#include "ui/sheet/SheetView.h"
#include "ui/window/FunctionKeys.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

namespace yorozu::test {
namespace {

class WindowSizeTest : public WindowTest {
protected:
    void onDesktop(int width, int height)
    {
        desktop.screen = [width, height] { return QRect(0, 0, width, height); };
        desktop.workArea = [width, height] { return QRect(0, 0, width, height - 40); };
    }
    // A rectangle of a client widget in the window's coordinates.
    QRect inWindow(const QWidget* widget)
    {
        return QRect(widget->mapTo(&w(), QPoint(0, 0)), widget->size());
    }
    QRect labelBar()
    {
        QRect bar;
        for (int n = 1; n <= FunctionKeys::kLabels; ++n)
            bar = bar.united(inWindow(w().keys().label(n)));
        return bar;
    }
    // Nothing of the lower part overlaps, in the order sheet, data folder's
    // line, label bar, status bar.
    void expectStacked()
    {
        const QRect sheet = inWindow(&w().sheet());
        const QRect path = inWindow(w().DATA_PATH);
        const QRect keys = labelBar();
        const QRect status = inWindow(w().statusBar());
        EXPECT_LE(sheet.bottom(), path.top()) << "sheet over the data folder's line";
        EXPECT_LE(path.bottom(), keys.top()) << "data folder's line over the label bar";
        EXPECT_LE(keys.bottom(), status.top()) << "label bar under the status bar";
    }
};

// 1366 x 900 at a scale of 1.5 is a desktop of 910 x 600 for the window.
TEST_F(WindowSizeTest, OnAHighDpiDesktopTheWindowFitsTheWorkAreaAndItsLowerPartStaysReachable)
{
    onDesktop(910, 600);
    start();
    QApplication::processEvents();
    const QRect frame = w().frameGeometry();
    EXPECT_LE(frame.width(), 910);
    EXPECT_LE(frame.height(), 560);
    EXPECT_GE(frame.left(), 0);
    EXPECT_GE(frame.top(), 0);
    expectStacked();
    // The design size does not fit: the client scrolls, so the rows below,
    // the label bar and the status bar can be reached.
    auto* scroller = w().findChild<QScrollArea*>(QStringLiteral("clientScroller"));
    ASSERT_NE(scroller, nullptr);
    const QWidget* client = scroller->widget();
    EXPECT_GE(scroller->verticalScrollBar()->maximum(), client->height() - scroller->viewport()->height());
    const QRect status = inWindow(w().statusBar());
    EXPECT_LE(status.bottom(), w().height());
}

TEST_F(WindowSizeTest, TheSheetTakesTheHeightItIsGivenAndNothingOverlaps)
{
    start();
    QApplication::processEvents();
    expectStacked();
    w().resize(1024, 768);
    QApplication::processEvents();
    const int designSheet = w().sheet().height();

    struct Case {
        const char* name;
        int height;
    };
    for (const Case c : {Case{"taller", 960}, Case{"much taller", 1000}, Case{"back to the design size", 768}}) {
        SCOPED_TRACE(c.name);
        w().resize(1024, c.height);
        QApplication::processEvents();
        expectStacked();
        // The label bar keeps its distance from the status bar, so the
        // sheet grows by exactly what the window grew.
        EXPECT_EQ(w().sheet().height() - designSheet, c.height - 768);
        EXPECT_LE(labelBar().bottom(), inWindow(w().statusBar()).top());
        EXPECT_GE(labelBar().bottom(), inWindow(w().statusBar()).top() - 40) << "an empty band above the status bar";
    }

    // Smaller than the design size, down to where the sheet keeps a few
    // rows: still nothing overlaps, and below that the client scrolls.
    w().resize(1024, 600);
    QApplication::processEvents();
    expectStacked();
    w().resize(1024, 300);
    QApplication::processEvents();
    auto* scroller = w().findChild<QScrollArea*>(QStringLiteral("clientScroller"));
    ASSERT_NE(scroller, nullptr);
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
}

} // namespace
} // namespace yorozu::test

// The preview's page store and the picture the preview makes of a page.
#include "print/preview/PreviewPicture.h"
#include "print/preview/PrintPreview.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace yorozu {
namespace {

// A4 at 600 dpi with margins of 100 x 120 device pixels.
PageList a4Paper()
{
    PageList paper;
    paper.dpi = 600;
    paper.paperWidth = 4960;
    paper.paperHeight = 7016;
    paper.offsetX = 100;
    paper.offsetY = 120;
    paper.width = 4760;
    paper.height = 6776;
    return paper;
}

PageItem textAt(int x, int y, const std::string& text)
{
    PageItem item;
    item.x = x;
    item.y = y;
    item.text = text;
    return item;
}

std::string errorOf(const std::function<void()>& misuse)
{
    try {
        misuse();
    } catch (const PrintPreviewError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(PrintPreviewStore, EveryMisuseRaisesItsOwnError)
{
    TPrintPreview idle;
    TPrintPreview recording;
    recording.BeginDoc(a4Paper());
    const struct {
        const char* misuse;
        std::function<void()> run;
        const char* error;
    } cases[] = {
        {"BeginDoc twice", [&] { recording.BeginDoc(a4Paper()); }, "TPrintPreview: BeginDoc: Already Printing"},
        {"NewPage idle", [&] { idle.NewPage(); }, "TPrintPreview.NewPage: not Printing"},
        {"GetCanvas idle", [&] { idle.GetCanvas(); }, "TPrintPreview.GetCanvas: not Printing"},
        {"EndDoc idle", [&] { idle.EndDoc(); }, "TPrintPreview.EndDoc: not Printing"},
        {"page while recording", [&] { recording.GetPage(0); },
         "TPrinterPreview.GetPage: Pages cannot be used when printing"},
        {"pages while recording", [&] { recording.Pages(); },
         "TPrinterPreview.GetPage: Pages cannot be used when printing"},
        {"page of an empty store", [&] { idle.GetPage(0); }, "TPrinterCanvas.GetPage: Index is out of Range"},
        {"page -1", [&] { recording.EndDoc(); recording.GetPage(-1); }, "TPrinterCanvas.GetPage: Index is out of Range"},
        {"page past the last", [&] { recording.GetPage(1); }, "TPrinterCanvas.GetPage: Index is out of Range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.misuse);
        EXPECT_EQ(errorOf(c.run), c.error);
    }
    EXPECT_EQ(idle.PageCount(), 0) << "a page count is always there to ask";
}

TEST(PrintPreviewStore, ARecordingHoldsItsPagesAndAtLeastOne)
{
    TPrintPreview store;
    store.BeginDoc(a4Paper());
    store.GetCanvas().push_back(textAt(10, 10, "一頁"));
    store.NewPage();
    store.GetCanvas().push_back(textAt(10, 10, "二頁"));
    store.EndDoc();
    ASSERT_EQ(store.PageCount(), 2);
    EXPECT_EQ(store.GetPage(1).at(0).text, "二頁");
    EXPECT_EQ(store.Pages().paperWidth, 4960);
    EXPECT_EQ(store.Pages().offsetY, 120);

    // A new recording drops the pages before it and starts with one page,
    // even when nothing is drawn on it.
    store.BeginDoc(a4Paper());
    store.EndDoc();
    ASSERT_EQ(store.PageCount(), 1);
    EXPECT_TRUE(store.GetPage(0).empty());

    // A laid-out print is recorded page by page; one without pages is still one page.
    PageList laidOut = a4Paper();
    laidOut.pages = {{textAt(0, 0, "a")}, {textAt(0, 0, "b")}, {textAt(0, 0, "c")}};
    store.record(laidOut);
    ASSERT_EQ(store.PageCount(), 3);
    EXPECT_EQ(store.GetPage(2).at(0).text, "c");
    store.record(a4Paper());
    EXPECT_EQ(store.PageCount(), 1);
    EXPECT_FALSE(store.Printing());
}

TEST(PreviewPicture, ThePaperShowsAtItsRealSizeTimesTheZoomWithItsShadowAndPrintableArea)
{
    const PageList paper = a4Paper();
    // A dark block in the printable area's top-left corner.
    PageItem block;
    block.kind = ItemKind::FillRect;
    block.x2 = 300;
    block.y2 = 300;
    const Page page{block};
    for (double zoom : {0.25, 0.75, 1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        const double s = zoom * 96 / 600;
        const QImage picture = previewPicture(paper, page, zoom);
        // The paper and the 150 device pixels around it, at 96 pixels an inch.
        EXPECT_EQ(picture.width(), qRound((4960 + 150) * s));
        EXPECT_EQ(picture.height(), qRound((7016 + 150) * s));
        auto at = [&](double x, double y) { return QColor(picture.pixel(qRound(x * s), qRound(y * s))); };
        EXPECT_EQ(at(20, 20), kPreviewDesk) << "the desk before the paper";
        EXPECT_EQ(at(4960 + 75, 7016 + 75), QColor(128, 128, 128)) << "the shadow beyond the paper's corner";
        EXPECT_EQ(at(2480, 3508), QColor(Qt::white)) << "the paper";
        EXPECT_EQ(at(50 + 100 + 150, 50 + 120 + 150), QColor(Qt::black)) << "the page inside the printable area";
        EXPECT_EQ(at(50 + 100 + 450, 50 + 120 + 450), QColor(Qt::white));
    }
    // At zoom 1 an A4 sheet is 210 mm wide on a screen of 96 pixels an inch.
    EXPECT_NEAR(previewPictureSize(paper, 1.0).width() - 150 * 96 / 600.0, 210 / 25.4 * 96, 1.0);
}

} // namespace
} // namespace yorozu

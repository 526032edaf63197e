// The preview window over the main window: opened by the preview commands on
// the pages of the page store, paged, zoomed, printed again and exported.
#include "ui/support/WindowFixture.h"

#include "print/preview/PreviewPicture.h"
#include "print/support/RunCommand.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/print/PrintRoom.h"
#include "ui/window/CommandTable.h"
#include "ui/window/ToolBar.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

namespace yorozu::test {
namespace {

using Kind = ScriptedDialogs::Kind;
namespace fs = std::filesystem;

// Fixture that starts the main window on a document of 140 numbered rows, of which only the first
// 120 are filled. Every print made through the print setup dialog goes to a PDF file in the test's
// folder, so the preview has several pages to page through and the printed pages can be counted.
class PreviewTest : public WindowTest {
protected:
    void SetUp() override
    {
        start();
        auto& g = doc().SG1;
        g.setRowCount(140);
        g.renumber();
        // Row r gets the description 品目 followed by r (for example 品目7 for row 7), quantity 1 and
        // unit price 100. Rows 121 to 140 stay empty.
        for (int r = 1; r <= 120; ++r) {
            g.setCell(col::Description, r, "品目" + std::to_string(r));
            g.setCell(col::Quantity, r, "1");
            g.setCell(col::UnitPrice, r, "100");
        }
        // The change is announced once, after all 120 rows are filled, not once per cell.
        doc().notify(Change::Cells);
        // Prints go to a PDF file of the test's own, whatever printers the machine has.
        dialogs.onPrintSetup = [this](QPrinter& printer) {
            // With PDF output and a fixed file name, printing needs no real printer and pdfPages
            // can count the result afterwards.
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QString::fromStdString(printed().string()));
        };
    }

    fs::path printed() const { return dir() / "printed.pdf"; }
    // The export folder. The preview creates it when it opens, and the WMF, JPG and PDF exports
    // write into it.
    fs::path metaFile() const { return dir() / "MetaFile"; }

    // Runs a preview command (its printer dialog confirmed, pages 1 to 3)
    // and works the preview window with `body` while it is open.
    void preview(const std::function<void(TPREV&)>& body, Command command = Command::Preview)
    {
        // The command consumes these scripted answers in order: one confirmed print setup, then
        // the inputs 1 and 3 as the first and last page. That is why the window reports 3 pages.
        dialogs.printSetups = {true};
        dialogs.inputs = {QStringLiteral("1"), QStringLiteral("3")};
        bool opened = false;
        // run stands in for the window's modal run. It shows the window, lets Qt handle pending
        // events so sizes settle, and then hands the window to body. The lambda captures locals by
        // reference, so run must be called before trigger returns, and the check just below
        // depends on this.
        w().printRoom().run = [&](TPREV& p) {
            p.show();
            QApplication::processEvents();
            opened = true;
            body(p);
        };
        w().commands().trigger(command);
        // If the command never reached run, for example because the setup was refused, the test
        // stops here rather than passing with body unrun.
        ASSERT_TRUE(opened) << "no preview window";
        // Clears any unused scripted answers so they cannot reach the next dialog.
        dialogs.reset();
    }

    static void release(QWidget* target, Qt::MouseButton button)
    {
        // The click lands at (5,5) inside the widget. Whatever is at that point in the widget
        // determines whether paging happens.
        QTest::mouseClick(target, button, Qt::NoModifier, QPoint(5, 5));
    }
    static void key(TPREV& p, int k)
    {
        // Keys go to ScrollBox1, which is where the focus sits while the preview is open.
        QTest::keyClick(p.ScrollBox1, static_cast<Qt::Key>(k));
    }
    static void wheel(TPREV& p, int delta)
    {
        QWidget* v = p.ScrollBox1->viewport();
        // A vertical wheel step of delta at (10,10) in the viewport. Under Qt's convention a
        // positive delta means away from the user.
        QWheelEvent e(QPointF(10, 10), v->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event directly rather than queuing it, so the scroll has happened
        // by the time it returns.
        QApplication::sendEvent(v, &e);
    }
    // The vertical scroll position, in pixels, of the area holding the page picture.
    static int scroll(TPREV& p) { return p.ScrollBox1->verticalScrollBar()->value(); }
};

TEST_F(PreviewTest, ThePreviewButtonOpensTheWindowModalAndMaximisedInPlaceOfTheMainWindow)
{
    // The test clicks the real tool bar button, so the window runs modally and the click does not
    // return until the window closes. The checks therefore run from a timer inside the modal loop.
    bool checked = false;
    // The window as the program runs it: modal, until its close button.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* p = qobject_cast<TPREV*>(QApplication::activeModalWidget());
        // The timer fires every 5 ms until a modal TPREV exists. checked and stop make the checks
        // run only once.
        if (!p || checked)
            return;
        checked = true;
        poll.stop();
        EXPECT_EQ(p->windowTitle(), QStringLiteral("印刷プレビュー"));
        EXPECT_TRUE(p->windowState() & Qt::WindowMaximized);
        EXPECT_FALSE(w().isVisible()) << "the main window is hidden while the preview is open";
        // There are 3 pages because of the inputs 1 and 3 given below. The window opens on page 1
        // at zoom 0.75.
        EXPECT_EQ(p->pageCount(), 3);
        EXPECT_EQ(p->page(), 1);
        EXPECT_EQ(p->zoom(), 0.75);
        EXPECT_EQ(p->shownPage(), 1);
        EXPECT_EQ(p->PDIS->text(), QStringLiteral("1 / 3"));
        EXPECT_EQ(p->panels[2]->text(), QStringLiteral("ページ = 1 / 3"));
        const QDate today = QDate::currentDate();
        // Panel 1 shows today's date as yyyy/MM/dd followed by a weekday in parentheses. Only its
        // start and end are compared.
        EXPECT_TRUE(p->panels[1]->text().startsWith(today.toString(QStringLiteral("yyyy/MM/dd")) + " ("));
        EXPECT_TRUE(p->panels[1]->text().endsWith(QStringLiteral("曜日)")));
        EXPECT_TRUE(fs::is_directory(metaFile())) << "the export folder is made with the window";
        // The expected size comes from previewPictureSize over the stored pages at the opening
        // zoom of 0.75.
        EXPECT_EQ(p->Image2->size(), previewPictureSize(w().printRoom().PP1.Pages(), 0.75));
        const struct {
            QToolButton* button;
            const char* caption;
            const char* hint;
        } buttons[] = {
            {p->SpeedButton4, "閉じる", "プレビューを終了します。"},
            {p->SpeedButton6, "印刷", "表示している見積書を印刷します。"},
            {p->SpeedButton26, "WMF", "メール添付用のメタファイルを出力します。"},
            {p->SpeedButton5, "JPG", ""},
            {p->PdfButton, "PDF", "メール添付用のＰＤＦファイルを出力します。"},
            {p->SpeedButton3, "添付", ""},
            {p->SpeedButton7, "先頭", "先頭ページを表示します。"},
            {p->SpeedButton8, "前頁", "前のページを表示します。（マウス左クリック）"},
            {p->SpeedButton9, "次頁", "次のページを表示します。（マウス右クリック）"},
            {p->SpeedButton10, "最後", "最終ページを表示します。"},
            {p->SpeedButton1, "拡大", ""},
            {p->SpeedButton2, "縮小", ""},
        };
        for (const auto& b : buttons) {
            SCOPED_TRACE(b.caption);
            EXPECT_EQ(b.button->text(), QString::fromUtf8(b.caption));
            EXPECT_EQ(b.button->toolTip(), QString::fromUtf8(b.hint));
        }
        EXPECT_EQ(p->Image2->toolTip(), QStringLiteral("左クリック←前頁　｜　右クリック→次頁"));
        // The page display passes the focus on to the page.
        p->activateWindow();
        // The window is activated and waited for so that the focus given to PDIS is processed
        // before focusWidget is read.
        EXPECT_TRUE(QTest::qWaitForWindowActive(p));
        p->PDIS->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(p->focusWidget(), p->ScrollBox1);
        // Closing ends the modal loop, which lets the mouseClick below return.
        p->SpeedButton4->click();
    });
    // The timer has to start before the click, because the click blocks while the preview is open.
    poll.start(5);
    dialogs.printSetups = {true};
    dialogs.inputs = {QStringLiteral("1"), QStringLiteral("3")};
    QTest::mouseClick(w().toolBar().button(QStringLiteral("SpeedButton18")), Qt::LeftButton);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(w().isVisible()) << "the main window is back once the preview closed";
    // Closing the window leaves the 3 pages in the page store.
    EXPECT_EQ(w().printRoom().PP1.PageCount(), 3) << "the pages stay in the store";
    // Every scripted dialog answer was used.
    EXPECT_EQ(dialogs.unanswered, 0);
}

TEST_F(PreviewTest, TheZoomGoesInSevenStepsFromAQuarterToTwoAndKeepsThePartInView)
{
    preview([&](TPREV& p) {
        // Two reductions from 0.75 reach 0.25, the lower limit.
        p.SpeedButton2->click();
        p.SpeedButton2->click();
        EXPECT_EQ(p.zoom(), 0.25);
        const QSize smallest = p.Image2->size();
        p.SpeedButton2->click();
        EXPECT_EQ(p.zoom(), 0.25) << "0.25 cannot be reduced";
        EXPECT_EQ(p.Image2->size(), smallest);
        const PageList& pages = w().printRoom().PP1.Pages();
        // Each enlargement adds 0.25, giving 0.5, 0.75 and so on up to 2.0 after seven steps. The
        // picture is resized at every step.
        for (int step = 1; step <= 7; ++step) {
            p.SpeedButton1->click();
            EXPECT_EQ(p.zoom(), 0.25 + 0.25 * step);
            EXPECT_EQ(p.Image2->size(), previewPictureSize(pages, p.zoom()));
        }
        EXPECT_EQ(p.zoom(), 2.0);
        p.SpeedButton1->click();
        EXPECT_EQ(p.zoom(), 2.0) << "2 cannot be increased";

        // From 1.5 to 1.75 the line at the view's anchor keeps its place on the page.
        p.SpeedButton2->click();
        p.SpeedButton2->click();
        QScrollBar* v = p.ScrollBox1->verticalScrollBar();
        v->setValue(700);
        // kept is the fraction of the picture height at scroll 700 plus 520. For a height of 2000
        // at 1.5, kept is 1220 / 2000 = 0.61. At 1.75 the height is about 2333, so the expected
        // scroll is int((2333 - 520) * 0.61) = 1105.
        const double kept = (700 + 520) / static_cast<double>(p.Image2->height());
        p.SpeedButton1->click();
        EXPECT_EQ(scroll(p), static_cast<int>((p.Image2->height() - 520) * kept));
        // At the top it stays at the top.
        v->setValue(0);
        p.SpeedButton1->click();
        // Scroll 0 is expected to stay 0 instead of following the formula above, which would give
        // a positive value.
        EXPECT_EQ(scroll(p), 0);
    });
}

TEST_F(PreviewTest, PagingByButtonsKeysAndMouseStopsAtBothEnds)
{
    preview([&](TPREV& p) {
        // One enlargement from 0.75 gives 1.0, so a scroll position of 110 is reachable in every
        // step below.
        p.SpeedButton1->click(); // 1.0: the page is taller than the view
        // What a step does: the page it leads to (a step beyond the end
        // does nothing, not even scroll to the top).
        const struct {
            const char* step;
            std::function<void()> run;
            int page;
        } steps[] = {
            {"次頁", [&] { p.SpeedButton9->click(); }, 2},
            {"Page Down", [&] { key(p, Qt::Key_PageDown); }, 3},
            {"Page Down on the last", [&] { key(p, Qt::Key_PageDown); }, 3},
            {"right button on the last", [&] { release(p.Image2, Qt::RightButton); }, 3},
            {"次頁 on the last", [&] { p.SpeedButton9->click(); }, 3},
            {"left button", [&] { release(p.Image2, Qt::LeftButton); }, 2},
            {"先頭", [&] { p.SpeedButton7->click(); }, 1},
            {"前頁 on the first", [&] { p.SpeedButton8->click(); }, 1},
            {"Page Up on the first", [&] { key(p, Qt::Key_PageUp); }, 1},
            {"right button on the tool bar", [&] { release(p.findChild<QFrame*>("ToolBar"), Qt::RightButton); }, 1},
            {"right button on the desk", [&] { release(p.ScrollBox1->viewport(), Qt::RightButton); }, 1},
            {"最後", [&] { p.SpeedButton10->click(); }, 3},
            {"Page Up", [&] { key(p, Qt::Key_PageUp); }, 2},
        };
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            const int before = p.page();
            // Every step starts at scroll 110. A step that changes the page must bring the scroll
            // back to 0. A step that leaves the page unchanged, such as one at an end, on the tool
            // bar or on the desk, must leave it at 110.
            p.ScrollBox1->verticalScrollBar()->setValue(110);
            s.run();
            EXPECT_EQ(p.page(), s.page);
            EXPECT_EQ(p.shownPage(), s.page);
            EXPECT_EQ(p.PDIS->text(), QStringLiteral("%1 / 3").arg(s.page));
            EXPECT_EQ(p.panels[2]->text(), QStringLiteral("ページ = %1 / 3").arg(s.page));
            EXPECT_EQ(scroll(p), s.page == before ? 110 : 0) << "a new page starts at its top";
        }

        // The arrow keys and the wheel scroll by 55 pixels; the wheel away
        // from the user stops at the top.
        p.ScrollBox1->verticalScrollBar()->setValue(0);
        // Each step is 55 pixels. Down gives 55, and a wheel delta of -120 (toward the user) gives
        // 110. Up and a wheel delta of +120 return to 0, and a further +120 at 0 stays at 0.
        key(p, Qt::Key_Down);
        EXPECT_EQ(scroll(p), 55);
        wheel(p, -120);
        EXPECT_EQ(scroll(p), 110);
        key(p, Qt::Key_Up);
        wheel(p, 120);
        EXPECT_EQ(scroll(p), 0);
        wheel(p, 120);
        EXPECT_EQ(scroll(p), 0);
        // The page is still 2, where the last step of the table left it.
        EXPECT_EQ(p.page(), 2) << "scrolling never pages";
    });
}

TEST_F(PreviewTest, EachExportWritesEveryPageUnderTheNameAndReplacesWhatWasThere)
{
    // The name contains the letters yyyy in parentheses. This checks that the proposed name keeps
    // them as written rather than replacing them with a year.
    doc().KNAME = "dm工務店 (yyyy)";
    const struct {
        const char* format;
        // Pointers to members let a single table click each format's button on the same open
        // window p.
        QToolButton* TPREV::*button;
        const char* question;
        std::vector<std::string> files;
    } formats[] = {
        {"WMF", &TPREV::SpeedButton26, "メール添付用のメタファイルを出力します。", {"X-1.WMF", "X-2.WMF", "X-3.WMF"}},
        {"JPG", &TPREV::SpeedButton5, "メール添付用のＪＰＧファイルを出力します。", {"X-1.jpg", "X-2.jpg", "X-3.jpg"}},
        {"PDF", &TPREV::PdfButton, "メール添付用のＰＤＦファイルを出力します。", {"X.pdf"}},
    };
    // The expected proposal is today's date in yyyy年MM月dd日 followed by the name exactly as set
    // above.
    const QString proposed =
        QDate::currentDate().toString(QStringLiteral("yyyy年MM月dd日")) + QStringLiteral("dm工務店 (yyyy)");
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        preview([&](TPREV& p) {
            // Two rounds run in one open window. Before the second round, a short file stands in
            // place of the first export file.
            for (int round = 1; round <= 2; ++round) {
                SCOPED_TRACE(round);
                // A file of the same name from before is replaced without a question.
                if (round == 2)
                    std::ofstream(metaFile() / f.files[0], std::ios::trunc) << "old";
                dialogs.reset();
                dialogs.answers = {true};
                dialogs.inputs = {QStringLiteral("X")};
                (p.*f.button)->click();
                // The dialogs come in this order: the format's own question, then the name prompt,
                // then the closing message.
                EXPECT_EQ(dialogs.texts(),
                          (QStringList{QString::fromUtf8(f.question), QString::fromUtf8(kExportNamePrompt),
                                       QStringLiteral("終了しました。")}));
                ASSERT_EQ(dialogs.inputBoxes.size(), 1u);
                EXPECT_EQ(dialogs.inputBoxes[0].caption, QStringLiteral("保存ファイル名指定"));
                EXPECT_EQ(dialogs.inputBoxes[0].value, proposed) << "the customer's letters stay as typed";
                for (const auto& name : f.files) {
                    SCOPED_TRACE(name);
                    EXPECT_TRUE(fs::is_regular_file(metaFile() / name));
                    EXPECT_GT(fs::file_size(metaFile() / name), 100u);
                }
                // The folder holds exactly the expected files, so a second round leaves nothing
                // extra behind.
                EXPECT_EQ(std::distance(fs::directory_iterator(metaFile()), fs::directory_iterator()),
                          static_cast<long>(f.files.size()))
                    << "nothing else is left in the folder";
                // Writing walks through the pages and leaves the last one, page 3, on view.
                EXPECT_EQ(p.page(), 3) << "the last page written is on view";
                EXPECT_EQ(p.shownPage(), 3);
                EXPECT_EQ(p.PDIS->text(), QStringLiteral("3 / 3"));
            }
        });
        // The folder is removed so that each format starts without it. The next preview makes it
        // again.
        fs::remove_all(metaFile());
    }
}

TEST_F(PreviewTest, AnExportThatIsRefusedOrCannotBeWrittenSaysSo)
{
    preview([&](TPREV& p) {
        const QString unusable = QStringLiteral(
            "登録ファイル名に使用できない文字が含まれています。\r\n\r\n\\ / : . ; * ? \" < > |");
        const struct {
            const char* answer;
            bool yes;
            std::optional<QString> name;
            QString message;
        } cases[] = {
            {"No to the question", false, std::nullopt, {}},
            {"input cancelled", true, std::nullopt, {}},
            {"empty name", true, QString(), QStringLiteral("ファイル名の指定がありません。\r\n\r\n中止しました。")},
            {"a full stop", true, QStringLiteral("X.WMF"), unusable},
            {"a folder", true, QStringLiteral("../X"), unusable},
        };
        // Each case answers the question. Only a yes is followed by one input, which may be
        // cancelled (nullopt), empty or a name with a character that is not allowed. Only the last
        // three cases end in an Information message, and no case writes a file.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.answer);
            dialogs.reset();
            dialogs.answers = {c.yes};
            if (c.yes)
                dialogs.inputs = {c.name};
            p.SpeedButton26->click();
            EXPECT_EQ(dialogs.texts(Kind::Input).size(), c.yes ? 1 : 0);
            EXPECT_EQ(dialogs.texts(Kind::Information), c.message.isEmpty() ? QStringList() : QStringList{c.message});
            EXPECT_EQ(dialogs.unanswered, 0);
            EXPECT_TRUE(fs::is_empty(metaFile())) << "nothing is written";
        }

        // Page 2 cannot be written (a folder holds its name): the export
        // ends there, says which file failed and keeps page 1.
        fs::create_directories(metaFile() / "X-2.jpg");
        dialogs.reset();
        dialogs.answers = {true};
        dialogs.inputs = {QStringLiteral("X")};
        p.SpeedButton5->click();
        const QStringList warnings = dialogs.texts(Kind::Warning);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_TRUE(warnings[0].contains(QStringLiteral("X-2.jpg")));
        EXPECT_FALSE(dialogs.texts().contains(QStringLiteral("終了しました。")));
        EXPECT_TRUE(fs::is_regular_file(metaFile() / "X-1.jpg"));
        EXPECT_FALSE(fs::exists(metaFile() / "X-3.jpg"));
        EXPECT_EQ(p.shownPage(), p.page()) << "the current page is on view again";

        // The attach button opens the file chooser on the export folder.
        dialogs.reset();
        // The chooser returns an empty string as if it were cancelled. Only the folder it opened
        // on is checked.
        dialogs.files = {QString()};
        p.SpeedButton3->click();
        ASSERT_EQ(dialogs.chooserFolders.size(), 1);
        EXPECT_EQ(fs::path(dialogs.chooserFolders[0].toStdString()), metaFile());
    });
}

// The pages of a PDF file, by poppler.
int pdfPages(const fs::path& file)
{
    // pdfinfo prints a "Pages:" line. The text after its 6 characters is read with stoi, which
    // skips the leading spaces. If that line is missing, for example because the tool or the file
    // is absent (stderr is discarded), the result is 0.
    const std::string info = commandOutput("pdfinfo '" + file.string() + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

TEST_F(PreviewTest, ThePrintButtonPrintsTheDocumentAgainAndACoverPreviewItsCover)
{
    const struct {
        const char* preview;
        Command command;
        int printedPages;
    } cases[] = {
        {"sheet", Command::Preview, 5}, // every page of the 120 lines, not the three previewed
        {"cover", Command::PreviewCover, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preview);
        // The old PDF is removed so that the existence check proves this case printed.
        fs::remove(printed());
        preview(
            [&](TPREV& p) {
                dialogs.reset();
                dialogs.printSetups = {true};
                dialogs.inputs = {QStringLiteral("1"), QStringLiteral("9999")};
                p.SpeedButton6->click();
                EXPECT_EQ(dialogs.texts(Kind::PrintSetup).size(), 1);
                EXPECT_EQ(dialogs.texts(Kind::Input).size(), c.command == Command::Preview ? 2 : 0)
                    << "a sheet asks its pages again, a cover has none";
                EXPECT_TRUE(p.isVisible()) << "the preview stays open";
                // CoverPreview is set while a cover preview is open. After the loop it must be
                // clear again.
                EXPECT_EQ(w().printRoom().dispatch().CoverPreview, c.command == Command::PreviewCover);
            },
            c.command);
        // The PDF is checked after preview returns, that is, once the window has closed.
        ASSERT_TRUE(fs::exists(printed()));
        EXPECT_EQ(pdfPages(printed()), c.printedPages);
    }
    EXPECT_FALSE(w().printRoom().dispatch().CoverPreview);
}

} // namespace
} // namespace yorozu::test

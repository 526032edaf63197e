// The window's size on different desktops, the toolbar's wiring and the header fields' looks.
#include "ui/support/WindowFixture.h"

#include "ui/window/FunctionKeys.h"
#include "ui/header/HeaderFields.h"
#include "ui/window/ToolBar.h"

#include <QMenu>
#include <QToolButton>

namespace yorozu::test {
namespace {

// Fixture that fakes the desktop geometry before the window is started.
class LayoutTest : public WindowTest {
protected:
    // The screen is screenWidth × 1024 and the work area runs from the top down to workAreaBottom.
    // The hooks are set before start() so the new window reads them.
    void onDesktop(int screenWidth, int workAreaBottom)
    {
        desktop.screen = [screenWidth] { return QRect(0, 0, screenWidth, 1024); };
        desktop.workArea = [screenWidth, workAreaBottom] { return QRect(0, 0, screenWidth, workAreaBottom); };
    }
    // The height with the frame, which is what activation sets.
    int outerHeight() { return w().frameGeometry().height(); }
};

TEST_F(LayoutTest, WorkAreaHeightBetween700And800IsTakenOnActivation)
{
    struct Case {
        int bottom;
        int height; // 0: unchanged
    };
    // Bottoms strictly between 700 and 800 become the window's outer height. The bounds 700 and
    // 800 themselves leave it as it was, which a height of 0 marks.
    const Case cases[] = {{768, 768}, {800, 0}, {700, 0}, {701, 701}, {799, 799}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bottom);
        onDesktop(1280, c.bottom);
        auto& win = start();
        const int before = outerHeight();
        win.FormActivate();
        EXPECT_EQ(outerHeight(), c.height ? c.height : before);
    }
}

// The design width is 1024. On a 1280-wide screen the toggle makes the frame 1280 wide, and
// toggling again returns the client width to 1024.
TEST_F(LayoutTest, WideDisplayTogglesBetweenDesignAndScreenWidth)
{
    onDesktop(1280, 1000);
    auto& win = start();
    EXPECT_EQ(win.width(), 1024);
    // Wide: the whole window, frame included, is as wide as the screen.
    win.StaticText16Click();
    EXPECT_EQ(win.frameGeometry().width(), 1280);
    win.StaticText16Click();
    EXPECT_EQ(win.width(), 1024);

    // Written at close, and taken back at the next start.
    win.StaticText16Click();
    // The wide state is written when the window closes and read by the next start. Pending events
    // are processed before the width is read.
    win.close();
    start();
    QApplication::processEvents();
    EXPECT_EQ(w().frameGeometry().width(), 1280);
}

// When the screen is only the design width, the toggle has nothing to widen to.
TEST_F(LayoutTest, AScreenOfTheDesignWidthNeverWidens)
{
    onDesktop(1024, 1000);
    auto& win = start();
    win.StaticText16Click();
    EXPECT_EQ(win.width(), 1024);
}

// Every command is replaced by a counter, and each listed button must run its own hook exactly
// once.
TEST_F(LayoutTest, ToolbarButtonsRunTheirCommands)
{
    auto& win = start();
    std::map<std::string, int> runs;
    // Returns a callback that counts runs under the given name. The name is a string literal, so
    // the captured pointer stays valid.
    auto count = [&runs](const char* name) { return [&runs, name] { ++runs[name]; }; };
    auto& c = win.commands();
    c.set(Command::FilePanel, count("filePanel"));
    c.set(Command::Save, count("save"));
    c.set(Command::Print, count("print"));
    c.set(Command::PrintCover, count("printCover"));
    c.set(Command::BrowseFirst, count("browseFirst"));
    c.set(Command::BrowsePrevious, count("browsePrevious"));
    c.set(Command::BrowseNext, count("browseNext"));
    c.set(Command::BrowseLast, count("browseLast"));
    c.set(Command::SettingsDialog, count("settingsDialog"));
    c.set(Command::Preview, count("preview"));
    c.set(Command::Search, count("search"));
    c.set(Command::PartsPanel, count("partsPanel"));
    // Maps each toolbar button's object name to the hook it should run. Each hook appears once, so
    // a second run would show as 2.
    const std::pair<const char*, const char*> buttons[] = {
        {"SpeedButton3", "filePanel"},    {"SpeedButton5", "save"},          {"SpeedButton6", "print"},
        {"SpeedButton7", "browseFirst"},  {"SpeedButton8", "browsePrevious"}, {"SpeedButton9", "browseNext"},
        {"SpeedButton10", "browseLast"},  {"SpeedButton1", "settingsDialog"}, {"SpeedButton18", "preview"},
        {"SpeedButton19", "search"},      {"SpeedButton23", "partsPanel"},
    };
    for (const auto& [button, hook] : buttons) {
        SCOPED_TRACE(button);
        QToolButton* b = win.toolBar().button(QString::fromLatin1(button));
        ASSERT_TRUE(b);
        b->click();
        EXPECT_EQ(runs[hook], 1);
    }
    // The right button on the print button prints the cover.
    emit win.toolBar().button("SpeedButton6")->customContextMenuRequested({});
    EXPECT_EQ(runs["printCover"], 1);
    EXPECT_EQ(win.toolBar().button("SpeedButton11")->text(), "白紙");
    EXPECT_EQ(win.toolBar().button("SpeedButton4")->toolTip(), "見積プログラムを終了します。");
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(LayoutTest, RightClickOnALabelRemembersItForTheKeyMenu)
{
    auto& win = start();
    // A right click on label 4 records 4, and the popup it leaves open is closed before the label
    // texts are checked.
    QTest::mouseClick(win.keys().label(4), Qt::RightButton);
    EXPECT_EQ(win.keys().rememberedLabel(), 4);
    win.keys().PopupMenu13->close();
    EXPECT_EQ(win.keys().label(5)->text(), "5 部品");
    EXPECT_EQ(win.keys().label(12)->text(), "￥ ");
}

TEST_F(LayoutTest, FieldBeingEditedTakesTheEditorColourAndTheCustomerFieldWidens)
{
    // The colour setting is read at start, so the file is written first. The test expects this
    // value as pure green.
    writeFile("SET2.INI", {"[色]=65280"}); // green
    auto& win = start();
    auto& h = win.header();
    win.activateWindow();
    // Focus colour changes need an active window, so the test waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    h.Basyo->setFocus();
    EXPECT_EQ(h.Basyo->palette().color(QPalette::Base), QColor(0, 255, 0));
    h.Kouji->setFocus();
    EXPECT_EQ(h.Basyo->palette().color(QPalette::Base), QColor(Qt::white));

    h.KNAME->setFocus();
    // A double click on the customer field's editor widens it to kNameWideWidth, and moving focus
    // away restores kNameWidth.
    QTest::mouseDClick(h.KNAME->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(h.KNAME->width(), HeaderFields::kNameWideWidth);
    h.Kouji->setFocus();
    EXPECT_EQ(h.KNAME->width(), HeaderFields::kNameWidth);
}

} // namespace
} // namespace yorozu::test

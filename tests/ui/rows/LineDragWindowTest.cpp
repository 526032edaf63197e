// Dragging a line of the sheet onto the parts grid in the real window: the
// drag modes of the sheet and its editors, and the manual drag off the text
// editor.
#include "ui/support/WindowFixture.h"

#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "ui/parts/PartsPanel.h"
#include "ui/rows/RowRoom.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetView.h"
#include "ui/window/CommandTable.h"

#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>

namespace yorozu::test {
namespace {

class LineDragTest : public WindowTest {
protected:
    // A page of two parts and three priced lines on the sheet.
    TYorozu& open()
    {
        writeFile("BUMON0.LST", {"金物"});
        writeFile("BUMON1.LST", {"ボルト類"});
        writeFile("BUHIN1_1.LST", {"1,,,,,,,ボルト,,M8,,本,120,80,,,66.6,", "2,,,,,,,ナット,,M8,,個,30,20,,,66.6,"});
        auto& win = start();
        win.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&win));
        win.rowRoom().beep = [this] { ++beeps; };
        const char* lines[][4] = {{"配管工事", "式", "1000", "700"}, {"電気工事", "m", "500", "400"},
                                  {"塗装工事", "㎡", "200", "150"}};
        auto& s = doc().SG1;
        for (int i = 0; i < 3; ++i) {
            s.setCell(col::Description, i + 2, lines[i][0]);
            s.setCell(col::Unit, i + 2, lines[i][1]);
            s.setCell(col::UnitPrice, i + 2, lines[i][2]);
            s.setCell(col::CostPrice, i + 2, lines[i][3]);
        }
        doc().notify(Change::Cells);
        return win;
    }
    SheetEditor& editor() { return w().sheetEditor(); }
    SheetView& grid() { return *w().partsPanel()->SG2; }
    RowRoom& rows() { return w().rowRoom(); }
    void menu(const char* name)
    {
        auto* a = editor().PopupMenu1->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    bool anyAuto() { return rows().sheetDragAuto() || rows().textDragAuto() || rows().numericDragAuto(); }
    // A grid cell's centre on the screen.
    QPoint onGrid(int row) { return grid().viewport()->mapToGlobal(grid().cellRect(col::Description, row).center()); }

    // A mouse event at a screen position, sent to a widget as the pointer
    // grab delivers it.
    static void send(QWidget* to, QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent e(type, QPointF(to->mapFromGlobal(global)), QPointF(global), button, buttons, {});
        QApplication::sendEvent(to, &e);
    }
    static void press(QWidget* w, QPoint global) { send(w, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton); }
    static void move(QWidget* w, QPoint global) { send(w, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton); }
    static void release(QWidget* w, QPoint global)
    {
        send(w, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
    }

    int beeps = 0;
};

TEST_F(LineDragTest, DragModeLetsTheEditorOfTheCellOrTheSheetCarryTheCurrentLine)
{
    auto& win = open();
    win.commands().run(Command::PartsPanel);
    auto& ed = editor();
    // Each line goes from a different column; a press on the control in
    // automatic mode starts the drag at once, without a move.
    const struct {
        const char* name;
        int col;
        int row;
        bool text, numeric;
    } cases[] = {
        {"text editor on the description", col::Description, 2, true, false},
        {"numeric editor on the unit price", col::UnitPrice, 3, false, true},
        {"the sheet itself, from the unit column", col::Unit, 4, false, false},
    };
    const auto& g = doc().SG2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ed.moveTo(c.col, c.row);
        menu("N41");
        EXPECT_TRUE(rows().sheetDragAuto());
        EXPECT_EQ(rows().textDragAuto(), c.text);
        EXPECT_EQ(rows().numericDragAuto(), c.numeric);
        QWidget* from = c.text ? static_cast<QWidget*>(ed.Edit1) : c.numeric ? static_cast<QWidget*>(ed.NumEdit1)
                                                                              : win.sheet().viewport();
        ASSERT_TRUE(from->isVisible());
        // On the sheet the press lands on another line, which is not the one carried.
        const QPoint at = from == win.sheet().viewport()
                              ? from->mapToGlobal(win.sheet().cellRect(col::Description, 10).center())
                              : from->mapToGlobal(from->rect().center());
        press(from, at);
        release(from, onGrid(1));
        EXPECT_EQ(g.cell(col::Description, 1), doc().SG1.cell(col::Description, c.row));
        EXPECT_EQ(g.cell(col::CostPrice, 1), doc().SG1.cell(col::CostPrice, c.row));
        EXPECT_FALSE(g.cell(col::Rate, 1).empty());
        EXPECT_FALSE(anyAuto());
        EXPECT_EQ(win.sheet().currentGridRow(), c.row);
    }
    EXPECT_EQ(g.cell(col::Description, 4), "ボルト");
    EXPECT_EQ(beeps, 0) << "only the manual drag beeps";
}

TEST_F(LineDragTest, AnAutomaticDragEndsAtTheReleaseOrWithEscAndRegistersNothingOffTheGrid)
{
    auto& win = open();
    win.commands().run(Command::PartsPanel);
    auto& ed = editor();
    auto& sheet = win.sheet();
    const auto& g = doc().SG2;

    // Released over the sheet: the modes are manual again, the grid stays.
    ed.moveTo(col::Description, 2);
    menu("N41");
    press(ed.Edit1, ed.Edit1->mapToGlobal(QPoint(5, 5)));
    release(ed.Edit1, sheet.viewport()->mapToGlobal(sheet.cellRect(col::Description, 6).center()));
    EXPECT_FALSE(anyAuto());
    EXPECT_EQ(g.rowCount(), 31);
    // The next click on the sheet is an ordinary click again.
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, {}, sheet.cellRect(col::Description, 6).center());
    EXPECT_EQ(sheet.currentGridRow(), 6);

    // Esc gives the drag up: the release over the grid that follows is no drop.
    ed.moveTo(col::Description, 3);
    menu("N41");
    press(ed.Edit1, ed.Edit1->mapToGlobal(QPoint(5, 5)));
    QTest::keyClick(ed.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(anyAuto());
    release(ed.Edit1, onGrid(1));
    EXPECT_EQ(g.rowCount(), 31);
    EXPECT_EQ(g.cell(col::Description, 1), "ボルト");
}

TEST_F(LineDragTest, TheTextEditorStartsAManualDragOnlyOverAShownGrid)
{
    auto& win = open();
    auto& ed = editor();
    const auto& g = doc().SG2;
    auto fromEdit1 = [&ed](QPoint by) {
        const QPoint at = ed.Edit1->mapToGlobal(QPoint(10, 5));
        press(ed.Edit1, at);
        move(ed.Edit1, at + by);
    };

    // The grid hidden: a move inside the editor is the editor's own.
    ed.moveTo(col::Description, 2);
    fromEdit1(QPoint(30, 0));
    EXPECT_FALSE(rows().sheetDragAuto());
    EXPECT_TRUE(ed.EditP->isVisible());
    release(ed.Edit1, ed.Edit1->mapToGlobal(QPoint(40, 5)));
    EXPECT_EQ(beeps, 0);

    win.commands().run(Command::PartsPanel);
    const struct {
        const char* name;
        QPoint by;
        bool drags, hidesEditor;
    } cases[] = {
        {"five pixels is no drag yet", QPoint(5, -5), false, false},
        {"up", QPoint(0, -6), true, false},
        {"down", QPoint(2, 6), true, false},
        {"left", QPoint(-6, 0), true, false},
        // Out of the way of the line on its way to the grid.
        {"right", QPoint(6, 3), true, true},
    };
    int parts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        beeps = 0;
        ed.moveTo(col::Description, 2);
        ASSERT_EQ(QApplication::focusWidget(), ed.Edit1);
        fromEdit1(c.by);
        EXPECT_EQ(rows().sheetDragAuto(), c.drags);
        EXPECT_EQ(beeps, c.drags ? 1 : 0);
        EXPECT_EQ(ed.EditP->isVisible(), !c.hidesEditor);
        if (c.drags) {
            move(ed.Edit1, onGrid(1));
            release(ed.Edit1, onGrid(1));
            ++parts;
        } else {
            release(ed.Edit1, ed.Edit1->mapToGlobal(QPoint(10, 5) + c.by));
        }
        EXPECT_EQ(g.rowCount(), 31 + parts);
        EXPECT_EQ(g.cell(col::Description, 1), c.drags ? "配管工事" : "ボルト");
        EXPECT_FALSE(anyAuto());
        // Whatever the drag did to the editor, the line is edited on after it.
        EXPECT_TRUE(ed.EditP->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), ed.Edit1);
    }
}

} // namespace
} // namespace yorozu::test

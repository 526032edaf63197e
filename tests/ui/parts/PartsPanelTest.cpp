// The parts panel in the real window: opening it, picking parts with the
// keys, the mouse and by dragging, switching pages, editing the catalogue.
#include "ui/support/WindowFixture.h"

#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "ui/header/HeaderFields.h"
#include "ui/parts/PartsPanel.h"
#include "ui/window/CommandTable.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace yorozu::test {
namespace {

class PartsPanelTest : public WindowTest {
protected:
    // A catalogue of two departments; page (1, 1) holds five parts.
    void writeCatalogue()
    {
        // BUMON0.LST gives the captions of BUMON_BTN, BUMON1.LST those of BUHIN_BTN for department
        // 1, and BUHIN1_1.LST and BUHIN1_2.LST hold department 1's pages 1 and 2.
        writeFile("BUMON0.LST", {"金物", "塗装"});
        writeFile("BUMON1.LST", {"ボルト類", "ナット類"});
        // Read back by the tests: field 8 is the name, field 9 is TaxExempt (the "1" of ワッシャー),
        // field 10 the shape, field 12 the unit, fields 13 and 14 price and cost, and field 17 the
        // ratio of cost to price, 80 over 120 written 66.6.
        writeFile("BUHIN1_1.LST", {"1,,,,,,,ボルト,,M8,,本,120,80,,,66.6,", "2,,,,,,,ナット,,M8,,個,30,20,,,66.6,",
                                   "3,,,,,,,ワッシャー,1,M8,,個,10,6,,,60.0,", "4,,,,,,,アンカー,,M10,,本,300,210,,,70.0,",
                                   "5,,,,,,,キャップ,,φ8,,個,5,3,,,60.0,"});
        writeFile("BUHIN1_2.LST", {"1,,,,,,,ペンキ,,1L,,缶,1500,1000,,,66.6,"});
    }

    TYorozu& startActive()
    {
        // Several tests compare QApplication::focusWidget, which needs the window to be active.
        auto& win = start();
        win.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&win));
        return win;
    }
    PartsPanel& parts() { return *w().partsPanel(); }
    // Looks the button up by object name anywhere in the window; the result is null if no such
    // button exists.
    QToolButton* toolButton(const char* name) { return w().findChild<QToolButton*>(QString::fromLatin1(name)); }

    // The centre of a cell of the sheet or the grid, in its viewport.
    static QPoint cellCentre(SheetView& view, int c, int gridRow) { return view.cellRect(c, gridRow).center(); }

    // Clicks a part of the grid, as the user picks one.
    void clickPart(int row)
    {
        // The description cell of the given grid row is clicked, the same place a user would pick.
        QTest::mouseClick(parts().SG2->viewport(), Qt::LeftButton, {}, cellCentre(*parts().SG2, col::Description, row));
    }

    // A press on one widget, a drag and a release over another: the events
    // go to the pressed widget, as the pointer grab sends them.
    void drag(QWidget* from, QPoint fromPos, QWidget* onto, QPoint ontoPos)
    {
        // Both points are made global first, so each event can carry its position relative to from
        // while the pointer is over onto.
        const QPoint g0 = from->mapToGlobal(fromPos);
        const QPoint g1 = onto->mapToGlobal(ontoPos);
        auto send = [from](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent e(type, QPointF(from->mapFromGlobal(global)), QPointF(global), button, buttons, {});
            QApplication::sendEvent(from, &e);
        };
        send(QEvent::MouseButtonPress, g0, Qt::LeftButton, Qt::LeftButton);
        // A first short move away from the press turns it into a drag; then the pointer jumps onto
        // the target and is released there.
        send(QEvent::MouseMove, g0 + QPoint(8, 8), Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, g1, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, g1, Qt::LeftButton, Qt::NoButton);
    }
};

TEST_F(PartsPanelTest, TheToolbarButtonOpensTheFirstPageAndClosesThePanel)
{
    writeCatalogue();
    auto& win = startActive();
    EXPECT_FALSE(parts().isShown());
    // The button toggles the panel. Opening focuses SG2 and shows department 1, page 1, whose row
    // 1 is ボルト. BUMON_BTN[0] stands for department 1, so BUMON_BTN[1] carries the second caption.
    QTest::mouseClick(toolButton("SpeedButton23"), Qt::LeftButton);
    ASSERT_TRUE(parts().isShown());
    EXPECT_TRUE(parts().BUMON_Bar->isVisible());
    EXPECT_TRUE(parts().BUHIN_Bar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), parts().SG2);
    EXPECT_EQ(doc().SG2.cell(col::Description, 1), "ボルト");
    EXPECT_EQ(parts().BUMON_BTN[1]->text(), "塗装");
    EXPECT_EQ(parts().BUHIN_BTN[0]->text(), "ボルト類");
    EXPECT_TRUE(parts().BUMON_BTN[0]->isChecked());
    // The grid lies on the window's right, 10 pixels inside it.
    const QRect g = parts().SG2->geometry();
    EXPECT_EQ(g.top(), 147);
    EXPECT_EQ(g.height(), 496);
    EXPECT_EQ(g.right() + 1, win.centralWidget()->width() - 10);
    // The department bar ends at the same right edge as the grid.
    EXPECT_EQ(parts().BUMON_Bar->geometry().right(), g.right());

    QTest::mouseClick(toolButton("SpeedButton23"), Qt::LeftButton);
    EXPECT_FALSE(parts().isShown());
    // Closing by the toolbar button also ends inUse, unlike Esc.
    EXPECT_FALSE(parts().inUse());
}

TEST_F(PartsPanelTest, EnterCopiesAPartAboveTheSheetLineAndAutomaticCloseReturnsAtTheLineEnd)
{
    writeCatalogue();
    auto& win = startActive();
    auto& ed = win.sheetEditor();
    fillLine(3, "既存の行", "2", "500");
    ed.moveTo(col::Description, 3);
    win.commands().run(Command::PartsPanel);
    // Part 2, ナット, is picked with the sheet cursor on row 3. Return inserts it at row 3 and moves
    // the old line to row 4; only the unit and price are copied, and the quantity is left for the
    // user.
    clickPart(2);
    QTest::keyClick(parts().SG2, Qt::Key_Return);
    const auto& s = doc().SG1;
    EXPECT_EQ(s.cell(col::Description, 3), "ナット");
    EXPECT_EQ(s.cell(col::Unit, 3), "個");
    EXPECT_EQ(s.cell(col::UnitPrice, 3), "30");
    EXPECT_EQ(s.cell(col::Quantity, 3), "");
    EXPECT_EQ(s.cell(col::Description, 4), "既存の行");
    EXPECT_EQ(s.rowCount(), 32);
    // Closed, with the quantity editor open on the new line.
    EXPECT_FALSE(parts().isShown());
    EXPECT_TRUE(parts().inUse());
    EXPECT_EQ(win.sheet().currentCol(), col::Quantity);
    EXPECT_EQ(QApplication::focusWidget(), ed.NumEdit1);

    // The quantity, then Enter at the end of the line: the panel is back.
    QTest::keyClicks(ed.NumEdit1, QStringLiteral("4"));
    // The quantity typed is 4 at price 30, so Amount is 4 × 30 = 120.
    EXPECT_EQ(s.cell(col::Amount, 3), "120");
    // Memo ends the line. Since inUse is still true, Return there shows the panel again.
    ed.moveTo(col::Memo, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(parts().isShown());
    EXPECT_EQ(QApplication::focusWidget(), parts().SG2);
}

TEST_F(PartsPanelTest, WithAutomaticCloseOffPartsPickedOneAfterAnotherLandInReverseOrder)
{
    writeCatalogue();
    auto& win = startActive();
    auto& ed = win.sheetEditor();
    ed.moveTo(col::Description, 2);
    win.commands().run(Command::PartsPanel);
    // AUTOBTN switched to "切" keeps the panel open after each pick.
    QTest::mouseClick(parts().AUTOBTN, Qt::LeftButton);
    EXPECT_EQ(parts().AUTOBTN->text(), "切");
    // Each Space inserts the picked part at row 2 and pushes the earlier ones down, so parts 1, 2,
    // 3 end up 3, 2, 1 from row 2. ワッシャー's field 9 lands in TaxExempt.
    for (int part = 1; part <= 3; ++part) {
        SCOPED_TRACE(part);
        clickPart(part);
        QTest::keyClick(parts().SG2, Qt::Key_Space);
        EXPECT_TRUE(parts().isShown());
        QWidget* f = QApplication::focusWidget();
        // Focus may go to either sheet editor or to the sheet itself; the test only requires that
        // it leaves the grid.
        EXPECT_TRUE(f == ed.Edit1 || f == ed.NumEdit1 || f == &win.sheet());
    }
    const auto& s = doc().SG1;
    EXPECT_EQ(s.cell(col::Description, 2), "ワッシャー");
    EXPECT_EQ(s.cell(col::TaxExempt, 2), "1");
    EXPECT_EQ(s.cell(col::Description, 3), "ナット");
    EXPECT_EQ(s.cell(col::Description, 4), "ボルト");
}

TEST_F(PartsPanelTest, ADoubleClickInNextRowModePutsThePartBelowTheCursor)
{
    writeCatalogue();
    auto& win = startActive();
    auto& ed = win.sheetEditor();
    fillLine(5, "元の5行目", "", "");
    ed.moveTo(col::Description, 4);
    win.commands().run(Command::PartsPanel);
    // INSBTN showing "次" inserts below the cursor row. With the cursor on 4, アンカー goes to row 5,
    // the old row 5 to row 6, and the cursor follows to row 5's quantity.
    QTest::mouseClick(parts().INSBTN, Qt::LeftButton);
    EXPECT_EQ(parts().INSBTN->text(), "次");
    clickPart(4);
    QTest::mouseDClick(parts().SG2->viewport(), Qt::LeftButton, {}, cellCentre(*parts().SG2, col::Description, 4));
    const auto& s = doc().SG1;
    EXPECT_EQ(s.cell(col::Description, 5), "アンカー");
    EXPECT_EQ(s.cell(col::Description, 6), "元の5行目");
    EXPECT_EQ(win.sheet().currentGridRow(), 5);
    EXPECT_EQ(win.sheet().currentCol(), col::Quantity);
    EXPECT_EQ(QApplication::focusWidget(), ed.NumEdit1);
    EXPECT_FALSE(parts().isShown());

    // On the last row the sheet grows by one numbered row.
    const int last = s.rowCount() - 1;
    ed.moveTo(col::Description, last);
    win.commands().run(Command::PartsPanel);
    clickPart(1);
    QTest::mouseDClick(parts().SG2->viewport(), Qt::LeftButton, {}, cellCentre(*parts().SG2, col::Description, 1));
    EXPECT_EQ(s.rowCount(), last + 2);
    EXPECT_EQ(s.cell(col::Description, last + 1), "ボルト");
    EXPECT_EQ(s.cell(col::No, last + 1), std::to_string(last + 1));
}

TEST_F(PartsPanelTest, EscHidesThePanelWhichStillComesBackUntilTheCommandStopsIt)
{
    writeCatalogue();
    auto& win = startActive();
    auto& ed = win.sheetEditor();
    win.commands().run(Command::PartsPanel);
    // Esc hides the panel but inUse stays true, so Enter at the line end brings it back.
    QTest::keyClick(parts().SG2, Qt::Key_Escape);
    EXPECT_FALSE(parts().isShown());
    EXPECT_TRUE(parts().inUse());
    ed.moveTo(col::Memo, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(parts().isShown());

    // The command closes it for good.
    win.commands().run(Command::PartsPanel);
    EXPECT_FALSE(parts().inUse());
    ed.moveTo(col::Memo, 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(parts().isShown());
}

TEST_F(PartsPanelTest, PageButtonsWriteThePageShownAndComeBackToTheRowLeft)
{
    writeCatalogue();
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    clickPart(4);
    // The price is changed only in the grid's document. Leaving the page writes it back: 130
    // stands in field 13 of the file's first line.
    doc().SG2.setCell(col::UnitPrice, 1, "130");
    QTest::mouseClick(parts().BUHIN_BTN[1], Qt::LeftButton);
    EXPECT_EQ(doc().SG2.cell(col::Description, 1), "ペンキ");
    EXPECT_TRUE(parts().BUHIN_BTN[1]->isChecked());
    EXPECT_FALSE(parts().BUHIN_BTN[0]->isChecked());
    EXPECT_EQ(readFile("BUHIN1_1.LST")[0], "1,,,,,,,ボルト,,M8,,本,130,80,,,66.6,");
    QTest::mouseClick(parts().BUHIN_BTN[0], Qt::LeftButton);
    // Coming back to page 1 restores the row left, 4, and the grid keeps the focus.
    EXPECT_EQ(parts().SG2->currentGridRow(), 4);
    EXPECT_EQ(QApplication::focusWidget(), parts().SG2);

    // Department 2 has no page list: its page captions are empty.
    QTest::mouseClick(parts().BUMON_BTN[1], Qt::LeftButton);
    EXPECT_EQ(parts().catalogue().department(), 2);
    EXPECT_EQ(parts().BUHIN_BTN[0]->text(), "");
    EXPECT_EQ(doc().SG2.rowCount(), 31);
}

TEST_F(PartsPanelTest, APartDraggedOntoTheSheetIsInsertedAtTheRowUnderThePointer)
{
    writeCatalogue();
    auto& win = startActive();
    fillLine(3, "元の3行目", "", "");
    win.sheetEditor().moveTo(col::Description, 3);
    win.commands().run(Command::PartsPanel);
    clickPart(2);
    auto& sheet = win.sheet();
    // The part is inserted at row 3, the row under the pointer, and the old line moves to 4. Shape
    // M8 and cost 20 come from fields 10 and 14, and the quantity stays empty.
    drag(parts().SG2->viewport(), cellCentre(*parts().SG2, col::Description, 2), sheet.viewport(),
         cellCentre(sheet, col::Description, 3));
    const auto& s = doc().SG1;
    EXPECT_EQ(s.cell(col::Description, 3), "ナット");
    EXPECT_EQ(s.cell(col::Shape, 3), "M8");
    EXPECT_EQ(s.cell(col::CostPrice, 3), "20");
    EXPECT_EQ(s.cell(col::Quantity, 3), "");
    EXPECT_EQ(s.cell(col::Description, 4), "元の3行目");
    EXPECT_EQ(sheet.currentGridRow(), 4);

    // Released over the sheet's headings, nothing is inserted.
    drag(parts().SG2->viewport(), cellCentre(*parts().SG2, col::Description, 2), sheet.horizontalHeader(),
         QPoint(100, 5));
    EXPECT_EQ(s.rowCount(), 32);
}

TEST_F(PartsPanelTest, ASheetLineDraggedOntoTheGridBecomesAPartWithItsCostRatio)
{
    writeCatalogue();
    auto& win = startActive();
    auto& ed = win.sheetEditor();
    auto& s = doc().SG1;
    s.setCell(col::Description, 2, "配管工事");
    s.setCell(col::Unit, 2, "式");
    s.setCell(col::UnitPrice, 2, "1000");
    s.setCell(col::CostPrice, 2, "700");
    // The cells were set straight in the model, so notify makes the view and editor show them.
    // Edit1 must be visible on row 2 for the drag to start from it.
    doc().notify(Change::Cells);
    win.commands().run(Command::PartsPanel);
    ed.moveTo(col::Description, 2);
    ASSERT_TRUE(ed.Edit1->isVisible());
    auto& grid = *parts().SG2;
    // The sheet line is inserted at grid row 2 and ナット moves to 3. The ratio is cost over price:
    // 700 / 1000 = 70.0.
    drag(ed.Edit1, QPoint(10, 5), grid.viewport(), cellCentre(grid, col::Description, 2));
    const auto& g = doc().SG2;
    EXPECT_EQ(g.cell(col::Description, 2), "配管工事");
    EXPECT_EQ(g.cell(col::Unit, 2), "式");
    EXPECT_EQ(g.cell(col::Rate, 2), "70.0");
    EXPECT_EQ(g.cell(col::Description, 3), "ナット");
    EXPECT_EQ(g.rowCount(), 32);
    // Kept in the catalogue at the next switch.
    QTest::mouseClick(parts().BUHIN_BTN[1], Qt::LeftButton);
    // At the next page switch the new part is written as the page's second line, numbered 2.
    EXPECT_EQ(readFile("BUHIN1_1.LST")[1], "2,,,,,,,配管工事,,,,式,1000,700,,,70.0,");
}

TEST_F(PartsPanelTest, ARowDraggedByItsNumberMovesWholeAndReachesThePageFileAtTheNextSwitch)
{
    writeCatalogue();
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    auto* vp = parts().SG2->viewport();
    // Press, move and release all happen on the No column, going from one grid row to another.
    auto dragNumber = [this, vp](int from, int to) {
        QTest::mousePress(vp, Qt::LeftButton, {}, cellCentre(*parts().SG2, col::No, from));
        QTest::mouseMove(vp, cellCentre(*parts().SG2, col::No, to));
        QTest::mouseRelease(vp, Qt::LeftButton, {}, cellCentre(*parts().SG2, col::No, to));
    };
    const auto sheetBefore = doc().SG1.rowCount();
    // Moving row 1 to 3 puts ボルト on row 3 and shifts rows 2 and 3 up by one. The numbers are then
    // rewritten 1 to 5 in the new order.
    dragNumber(1, 3);
    const auto& g = doc().SG2;
    const std::vector<std::string> order{"ナット", "ワッシャー", "ボルト", "アンカー", "キャップ"};
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g.cell(col::Description, r), order[static_cast<size_t>(r - 1)]);
        EXPECT_EQ(g.cell(col::No, r), std::to_string(r));
    }
    EXPECT_EQ(g.cell(col::UnitPrice, 3), "120") << "the prices go with the name";
    EXPECT_EQ(parts().SG2->currentGridRow(), 3);
    EXPECT_EQ(doc().SG1.rowCount(), sheetBefore) << "no part was dragged onto the sheet";
    // The page file keeps its order until the page is left.
    EXPECT_EQ(readFile("BUHIN1_1.LST")[0], "1,,,,,,,ボルト,,M8,,本,120,80,,,66.6,");
    QTest::mouseClick(parts().BUHIN_BTN[1], Qt::LeftButton);
    const auto page = readFile("BUHIN1_1.LST");
    EXPECT_EQ(page[0], "1,,,,,,,ナット,,M8,,個,30,20,,,66.6,");
    EXPECT_EQ(page[2], "3,,,,,,,ボルト,,M8,,本,120,80,,,66.6,");
    // The page file always has 30 lines, empty rows included, each numbered by its row.
    EXPECT_EQ(page.size(), 30u);

    // In edit mode the number cell moves nothing.
    QTest::mouseClick(parts().BUHIN_BTN[0], Qt::LeftButton);
    // ON1Click turns edit mode on. A drag on the number cells then changes nothing.
    parts().ON1Click();
    dragNumber(1, 3);
    EXPECT_EQ(g.cell(col::Description, 1), "ナット");
    EXPECT_EQ(g.cell(col::Description, 3), "ボルト");
}

TEST_F(PartsPanelTest, EditModeTypesPricesAndTheCostRatioFollows)
{
    writeCatalogue();
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    // Row 7 lies past the five parts, so it starts empty.
    parts().SG2->setCurrentCell(col::Description, 7);
    parts().ON1Click();
    ASSERT_EQ(QApplication::focusWidget(), parts().Edit2);
    QTest::keyClicks(parts().Edit2, QStringLiteral("Pipe"));
    QTest::keyClick(parts().Edit2, Qt::Key_Return);
    // Return from the description moves to the shape; the next Return passes over it empty, so the
    // "m" lands in the unit, and the Return after that opens NumEdit2 on the unit price.
    EXPECT_EQ(parts().SG2->currentCol(), col::Shape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("m"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), parts().NumEdit2);
    QTest::keyClicks(parts().NumEdit2, QStringLiteral("1000"));
    QTest::keyClick(parts().NumEdit2, Qt::Key_Return);
    // The 700 goes into the cost. The ratio follows while it is typed, before any Return: 700 /
    // 1000 = 70.0.
    QTest::keyClicks(parts().NumEdit2, QStringLiteral("700"));
    const auto& g = doc().SG2;
    EXPECT_EQ(g.cell(col::Description, 7), "Pipe");
    EXPECT_EQ(g.cell(col::Unit, 7), "m");
    EXPECT_EQ(g.cell(col::UnitPrice, 7), "1000");
    EXPECT_EQ(g.cell(col::Rate, 7), "70.0");
    QTest::keyClick(parts().NumEdit2, Qt::Key_Return);
    // Return in the last number cell goes on to the description of the next row, 8.
    EXPECT_EQ(parts().SG2->currentGridRow(), 8);
    EXPECT_EQ(parts().SG2->currentCol(), col::Description);

    // Off again: whole rows, no editor, the grid holds the focus.
    parts().OFF1Click();
    EXPECT_FALSE(parts().EditP2->isVisible());
    EXPECT_FALSE(parts().NumP2->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), parts().SG2);
}

// Only the editor being typed into shows: a click on the sheet closes the
// grid's editor, a click back on the grid opens it again on its cell.
TEST_F(PartsPanelTest, TheGridsEditorClosesWhenTheSheetIsClickedAndReturnsWithTheGrid)
{
    writeCatalogue();
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    for (const int c : {col::Description, col::UnitPrice}) {
        SCOPED_TRACE(c);
        parts().SG2->setCurrentCell(c, 2);
        parts().ON1Click();
        // The description is edited in EditP2 and the unit price in NumP2.
        QWidget* gridEditor = c == col::Description ? static_cast<QWidget*>(parts().EditP2) : parts().NumP2;
        ASSERT_TRUE(gridEditor->isVisible());

        // A click on sheet row 3 hands the focus to the sheet's Edit1 and hides both grid editors,
        // so the typed x reaches the sheet.
        QTest::mouseClick(win.sheet().viewport(), Qt::LeftButton, {}, cellCentre(win.sheet(), col::Description, 3));
        ASSERT_EQ(QApplication::focusWidget(), win.sheetEditor().Edit1);
        EXPECT_FALSE(parts().EditP2->isVisible());
        EXPECT_FALSE(parts().NumP2->isVisible());
        QTest::keyClicks(QApplication::focusWidget(), "x");
        EXPECT_EQ(doc().SG1.cell(col::Description, 3), "x");

        QTest::mouseClick(parts().SG2->viewport(), Qt::LeftButton, {}, cellCentre(*parts().SG2, c, 2));
        EXPECT_TRUE(gridEditor->isVisible());
        EXPECT_TRUE(parts().hasFocus());
        // Edit mode goes off and the x is cleared, so the next round starts the same way.
        parts().OFF1Click();
        doc().SG1.setCell(col::Description, 3, "");
    }
}

TEST_F(PartsPanelTest, TheEditorsMenuActsOnTheRowAndPlacesTheEditorAgain)
{
    writeCatalogue();
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    auto& p = parts();
    p.SG2->setCurrentCell(col::Description, 2);
    p.ON1Click();
    ASSERT_EQ(QApplication::focusWidget(), p.Edit2);
    // A right click on the editor opens the panel's editor menu, not the
    // line edit's own.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), p.Edit2->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(p.Edit2, &menuEvent);
    EXPECT_TRUE(p.EditorMenu->isVisible());
    p.EditorMenu->hide();
    // The number editor uses the same EditorMenu.
    EXPECT_EQ(p.NumEdit2->PopupMenu(), p.EditorMenu);
    auto editorItem = [&p](const char* name) {
        auto* a = p.EditorMenu->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    EXPECT_EQ(editorItem("N52")->text(), QStringLiteral("部品グリッド閉じる"));
    // EditorMenu's N52 and PopupMenu's N39 carry different captions, and each is checked exactly.
    EXPECT_EQ(p.PopupMenu->findChild<QAction*>(QStringLiteral("N39"))->text(), QStringLiteral("部品ｸﾞﾘｯﾄﾞ閉じる"));

    // Insert: the cursor stays on the part that moved down, its editor open.
    const auto& g = doc().SG2;
    // Inserting on row 2 leaves a blank row 2 and moves ナット to row 3. The cursor and the editor
    // follow it there.
    editorItem("N42")->trigger();
    EXPECT_EQ(g.cell(col::Description, 2), "");
    EXPECT_EQ(g.cell(col::Description, 3), "ナット");
    EXPECT_EQ(p.SG2->currentGridRow(), 3);
    EXPECT_EQ(p.Edit2->text(), QStringLiteral("ナット"));
    EXPECT_EQ(QApplication::focusWidget(), p.Edit2);
    // Delete: the next part comes under the editor, which shows it.
    editorItem("N43")->trigger();
    // ナット is removed from row 3, so ワッシャー moves up under the editor.
    EXPECT_EQ(p.SG2->currentGridRow(), 3);
    EXPECT_EQ(p.Edit2->text(), QStringLiteral("ワッシャー"));
    // The grid's own menu leaves the cursor where it is.
    p.PopupMenu->findChild<QAction*>(QStringLiteral("N35"))->trigger();
    EXPECT_EQ(p.SG2->currentGridRow(), 3);
    // On the last row the step down is refused and the cursor stays.
    p.SG2->setCurrentCell(col::Description, g.rowCount() - 1);
    editorItem("N44")->trigger();
    EXPECT_EQ(p.SG2->currentGridRow(), g.rowCount() - 1);
}

TEST_F(PartsPanelTest, InsertKeepsAPartTogetherAndSortPutsTheNamesInOrder)
{
    writeCatalogue();
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    clickPart(2);
    // A blank row goes in at row 2. ナット moves to row 3 with every field, its price 30 included,
    // and the grid grows to 32 rows.
    parts().N35Click();
    const auto& g = doc().SG2;
    EXPECT_EQ(g.cell(col::Description, 2), "");
    EXPECT_EQ(g.cell(col::Description, 3), "ナット");
    EXPECT_EQ(g.cell(col::UnitPrice, 3), "30");
    EXPECT_EQ(g.rowCount(), 32);

    // N73Click sorts by description: the five names come first and the blank rows after, with
    // numbers rewritten from 1. The price 300 moves along with アンカー.
    parts().N73Click();
    const std::vector<std::string> names{"アンカー", "キャップ", "ナット", "ボルト", "ワッシャー"};
    for (int r = 1; r < g.rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(g.cell(col::Description, r), r <= 5 ? names[static_cast<size_t>(r - 1)] : "");
        EXPECT_EQ(g.cell(col::No, r), std::to_string(r));
    }
    EXPECT_EQ(g.cell(col::UnitPrice, 1), "300");
}

TEST_F(PartsPanelTest, NarrowBarsShowTwelveButtonsAndTheSwitchGoesRound)
{
    // [分類幅]=1 starts the bars narrow: 632 pixels wide with 12 page buttons shown.
    writeFile("SET2.INI", {"[分類幅]=1"});
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    auto visibleButtons = [this] {
        int n = 0;
        for (auto* b : parts().BUHIN_BTN)
            n += b->isVisible();
        return n;
    };
    EXPECT_EQ(parts().BUMON_Bar->width(), 632);
    EXPECT_EQ(visibleButtons(), 12);
    const int right = parts().BUMON_Bar->geometry().right();
    // Each KIRIKAE_BTN click steps the width, from 632 to 997, then 715, then back to 632. The
    // right edge stays fixed, so the bars grow and shrink on their left side.
    const std::pair<int, int> round[] = {{997, 20}, {715, 14}, {632, 12}};
    for (const auto& [width, buttons] : round) {
        QTest::mouseClick(parts().KIRIKAE_BTN, Qt::LeftButton);
        EXPECT_EQ(parts().BUMON_Bar->width(), width);
        EXPECT_EQ(parts().BUHIN_Bar->width(), width);
        EXPECT_EQ(visibleButtons(), buttons);
        EXPECT_EQ(parts().BUMON_Bar->geometry().right(), right);
    }
    // Two rows of buttons.
    EXPECT_EQ(parts().BUHIN_BTN[5]->y(), parts().BUHIN_BTN[0]->y());
    // Buttons 0 to 5 share the first row and 6 starts the second, six to a row for 12.
    EXPECT_GT(parts().BUHIN_BTN[6]->y(), parts().BUHIN_BTN[0]->y());
}

// The mode buttons of the bars are pressed between two picks: the grid
// keeps the focus, so the next Enter still copies a part.
TEST_F(PartsPanelTest, TheBarsModeButtonsLeaveTheFocusOnTheGrid)
{
    writeCatalogue();
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    ASSERT_TRUE(parts().hasFocus());
    // Each mode button is clicked once; the grid must keep the focus after every click.
    for (QToolButton* b : {parts().KIRIKAE_BTN, parts().AUTOBTN, parts().INSBTN}) {
        SCOPED_TRACE(b->objectName().toStdString());
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(parts().hasFocus());
    }
    clickPart(2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(doc().SG1.cell(col::Description, 1), "ナット");
}

TEST_F(PartsPanelTest, ClosingWritesThePageAndTheModes)
{
    auto& win = startActive();
    // The panel was never opened before the close.
    win.close();
    // Never opened: the grid goes to the page of department 0, page 0.
    const auto page = readFile("BUHIN0_0.LST");
    ASSERT_EQ(page.size(), 30u);
    EXPECT_EQ(page[29], "30,,,,,,,,,,,,,,,,,");
    const auto set2 = readFile("SET2.INI");
    // No "[分類幅]=" at start gave the middle bars.
    for (const char* line : {"[Pin]=1", "[INS_MODE]=1", "[分類幅]=2"})
        EXPECT_NE(std::find(set2.begin(), set2.end(), line), set2.end()) << line;
}

TEST_F(PartsPanelTest, ModesChangedInThePanelAreStoredAtClose)
{
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    // AUTOBTN saves [Pin]=0, INSBTN saves [INS_MODE]=0, and the switch from middle to narrow saves
    // [分類幅]=1.
    QTest::mouseClick(parts().AUTOBTN, Qt::LeftButton);
    QTest::mouseClick(parts().INSBTN, Qt::LeftButton);
    QTest::mouseClick(parts().KIRIKAE_BTN, Qt::LeftButton); // middle to narrow
    win.close();
    const auto set2 = readFile("SET2.INI");
    for (const char* line : {"[Pin]=0", "[INS_MODE]=0", "[分類幅]=1"})
        EXPECT_NE(std::find(set2.begin(), set2.end(), line), set2.end()) << line;
    // The panel was opened, so department 1, page 1 is written at close, 30 lines long, even with
    // no catalogue written first.
    EXPECT_EQ(readFile("BUHIN1_1.LST").size(), 30u);
}

TEST_F(PartsPanelTest, AnUnreadablePageIsReportedAndSurvivesTheClose)
{
    writeCatalogue();
    std::filesystem::remove(dir() / "BUHIN1_1.LST");
    // The page's name now belongs to a folder. Opening the panel shows one warning naming it.
    std::filesystem::create_directory(dir() / "BUHIN1_1.LST");
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    ASSERT_EQ(dialogs.texts(ScriptedDialogs::Kind::Warning).size(), 1);
    EXPECT_TRUE(dialogs.texts(ScriptedDialogs::Kind::Warning)[0].contains(QStringLiteral("BUHIN1_1.LST")));
    win.close();
    // The close does not write over the unreadable page: it is still a folder.
    EXPECT_TRUE(std::filesystem::is_directory(dir() / "BUHIN1_1.LST"));
}

TEST_F(PartsPanelTest, ColumnWidthsAreSavedToTheirOwnFileAndLoadedBack)
{
    writeCatalogue();
    // SEL_WIDTH3.INI is written first so the test can check that saving leaves it untouched.
    writeFile("SEL_WIDTH3.INI", {"[形状]=1", "0=25"});
    auto& win = startActive();
    win.commands().run(Command::PartsPanel);
    // Three answers are ready, though only the first question's text is checked.
    dialogs.answers = {true, true, true};
    parts().N46Click();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Question)[0],
              QStringLiteral("現在表示の部品セル幅設定を保存します。\r\nよろしいですか？"));
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Information).back(), QStringLiteral("登録しました。"));
    // Six widths are saved, in this order, to BUHIN_WIDTH.INI.
    EXPECT_EQ(readFile("BUHIN_WIDTH.INI"),
              (std::vector<std::string>{"[品名幅]=225", "[寸法幅]=180", "[単位幅]=40", "[単価幅]=60", "[原単価幅]=60",
                                        "[原価率幅]=39"}));
    EXPECT_EQ(readFile("SEL_WIDTH3.INI"), (std::vector<std::string>{"[形状]=1", "0=25"}));

    // 406 is taken as it stands. The shape's -1 hides the shape column and clears Sunpou. The
    // unit's "x" is no number, so the unit width ends at 35, not the 40 saved before.
    writeFile("BUHIN_WIDTH.INI", {"[品名幅]=406", "[寸法幅]=-1", "[単位幅]=x"});
    parts().N48Click();
    EXPECT_EQ(doc().SG2.colWidth(col::Description), 406);
    EXPECT_EQ(doc().SG2.colWidth(col::Shape), -1);
    EXPECT_EQ(doc().SG2.colWidth(col::Unit), 35);
    EXPECT_FALSE(doc().Sunpou);
    EXPECT_TRUE(parts().SG2->isColumnHidden(col::Shape));

    // Afterwards the description keeps 406 and the unit reads 40, and the focus moves to KNAME.
    parts().SpeedButton24Click();
    EXPECT_EQ(doc().SG2.colWidth(col::Description), 406);
    EXPECT_EQ(doc().SG2.colWidth(col::Unit), 40);
    EXPECT_EQ(QApplication::focusWidget(), win.header().KNAME);
}

} // namespace
} // namespace yorozu::test

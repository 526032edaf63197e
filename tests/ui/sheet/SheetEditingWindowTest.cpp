/*
 * Drives the main window's sheet editing with real key, mouse and wheel events, then reads back
 * the document's grid, the header's total field and which widget holds focus. Each test starts the
 * window from the shared window fixture and waits until it is active, so that keys reach the
 * focused widget. It then puts the sheet editor on a cell before typing. The cell decides which
 * editor widget takes the keys: the text edit, the numeric edit or the window's unit list. Each
 * step therefore types into whatever widget has focus at that moment.
 */
#include "ui/support/WindowFixture.h"

#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "ui/header/HeaderFields.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetModel.h"
#include "ui/sheet/SheetView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QWheelEvent>

namespace yorozu::test {
namespace {

using SheetEditingWindowTest = WindowTest;

// A clerk types a whole line in the main window without the mouse: the
// window's own Enter handling of edit fields stays out of the cells, the
// unit goes through the window's unit list, and the total follows.
TEST_F(SheetEditingWindowTest, ALineTypedWithTheKeyboardReachesTheTotals)
{
    auto& win = start();
    win.activateWindow();
    // Key clicks go to QApplication::focusWidget(), so without an active window there is no widget
    // for them to reach.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    auto& ed = win.sheetEditor();
    // The editor works through the window's own unit combo box rather than one of its own, which
    // is how the unit typed below reaches the window's unit list.
    EXPECT_EQ(ed.CB1, win.CB1);
    win.sheet().setFocus();
    ed.moveTo(col::Description, 1);
    // Both helpers look up the focus widget at call time, so each step follows the editor as it
    // moves to the next cell's widget.
    auto typeHere = [](const char* text) { QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(text)); };
    auto enter = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); };

    typeHere("Bolt");
    enter();
    // Enter after the description goes straight to the shape column.
    EXPECT_EQ(win.sheet().currentCol(), col::Shape);
    typeHere("M8x40");
    enter();
    // Quantity is a figure, so the numeric edit takes the keys.
    ASSERT_EQ(QApplication::focusWidget(), ed.NumEdit1);
    typeHere("3");
    enter();
    ASSERT_TRUE(ed.CB1->isVisible());
    typeHere("pc");
    enter();
    typeHere("1980");
    // The amount is recalculated while typing, before Enter: 3 × 1980 = 5940, and the header total
    // shows it with a thousands separator.
    EXPECT_EQ(doc().SG1.cell(col::Amount, 1), "5940");
    EXPECT_TRUE(win.header().TOTALKIN->text().contains(QStringLiteral("5,940")));
    enter();
    typeHere("1200");
    enter();
    EXPECT_EQ(win.sheet().currentCol(), col::Memo);
    // Enter on the memo column ends the line: the cursor wraps to the first code column of the
    // next row and the text edit takes focus.
    enter();
    EXPECT_EQ(win.sheet().currentGridRow(), 2);
    EXPECT_EQ(win.sheet().currentCol(), col::Dai);
    EXPECT_EQ(QApplication::focusWidget(), ed.Edit1);

    const auto& g = doc().SG1;
    EXPECT_EQ(g.cell(col::Description, 1), "Bolt");
    EXPECT_EQ(g.cell(col::Shape, 1), "M8x40");
    EXPECT_EQ(g.cell(col::Unit, 1), "pc");
    EXPECT_EQ(g.cell(col::CostTotal, 1), "3600");
    // The cost total is 3 × 1200 = 3600, and the rate matches 3600 / 5940 = 60.6 %.
    EXPECT_EQ(g.cell(col::Rate, 1), "60.6");
}

// A digit typed on a long sheet repaints its own row and the totals, once
// each: repainting the whole sheet, or the row again after its notice, is
// what made typing lag behind the keys.
TEST_F(SheetEditingWindowTest, OneDigitRepaintsItsRowAndTheTotalsOnce)
{
    auto& win = start();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    // Twenty lines of 2 × 100, so after recalculateAll each line's amount is 200.
    for (int row = 1; row <= 20; ++row)
        fillLine(row, "Bolt", "2", "100");
    win.recalculateAll();
    auto& ed = win.sheetEditor();
    win.sheet().setFocus();
    ed.moveTo(col::UnitPrice, 7);
    ASSERT_EQ(QApplication::focusWidget(), ed.NumEdit1);

    // The listener and the spy bracket the single key press, so they record only the notices and
    // repaints that one digit causes.
    std::vector<DocumentChange> notices;
    const auto listener = doc().addListener([&](const DocumentChange& c) { notices.push_back(c); });
    QSignalSpy repaints(&win.sheetModel(), &QAbstractItemModel::dataChanged);
    QTest::keyClick(ed.NumEdit1, Qt::Key_5);
    doc().removeListener(listener);

    const std::string price = doc().SG1.cell(col::UnitPrice, 7);
    ASSERT_NE(price, "100");
    EXPECT_EQ(doc().SG1.cell(col::Amount, 7), std::to_string(2 * std::stoi(price)));
    // Nineteen untouched lines at 200 plus the edited row; commas are stripped from the header
    // text before the comparison.
    const std::string total = std::to_string(19 * 200 + 2 * std::stoi(price));
    EXPECT_TRUE(win.header().TOTALKIN->text().remove(',').contains(QString::fromStdString(total)))
        << win.header().TOTALKIN->text().toStdString();

    // Exactly one cells notice bounded to row 7 and one totals notice: a whole-sheet notice, or a
    // second notice for the row, fails here.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].kind, Change::Cells);
    EXPECT_FALSE(notices[0].wholeSheet());
    EXPECT_EQ(notices[0].firstRow, 7);
    EXPECT_EQ(notices[0].lastRow, 7);
    EXPECT_EQ(notices[1].kind, Change::Totals);

    // One dataChanged spanning every column of a single model row, which is grid row 7 because
    // model rows are grid rows shifted by one.
    ASSERT_EQ(repaints.size(), 1);
    const auto from = repaints[0][0].value<QModelIndex>();
    const auto to = repaints[0][1].value<QModelIndex>();
    EXPECT_EQ(from.row(), 6); // model row 6 is grid row 7
    EXPECT_EQ(to.row(), 6);
    EXPECT_EQ(from.column(), 0);
    EXPECT_EQ(to.column(), win.sheetModel().columnCount() - 1);
}

TEST_F(SheetEditingWindowTest, HomeAndEndOfTheWindowCompleteThePendingOperation)
{
    auto& win = start();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    auto& ed = win.sheetEditor();
    win.sheet().setFocus();
    ed.moveTo(col::UnitPrice, 4);
    // "25*4" is a pending operation in the numeric edit; End must complete it to 100 before moving
    // to the last grid row, rowCount() - 1, and it hides SIKI.
    QTest::keyClicks(ed.NumEdit1, QStringLiteral("25*4"));
    QTest::keyClick(ed.NumEdit1, Qt::Key_End);
    EXPECT_EQ(doc().SG1.cell(col::UnitPrice, 4), "100");
    EXPECT_EQ(win.sheet().currentGridRow(), doc().SG1.rowCount() - 1);
    EXPECT_FALSE(ed.SIKI->isVisible());
}

TEST_F(SheetEditingWindowTest, RowInsertFromTheSheetMenuLeavesTheEditorOnTheEmptyRow)
{
    auto& win = start();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    auto& ed = win.sheetEditor();
    doc().SG1.setCell(col::Description, 3, "Bolt");
    win.sheet().setFocus();
    ed.moveTo(col::Description, 3);
    // N13 is found by object name in the editor's popup menu; triggering it adds one row (32) and
    // pushes Bolt from row 3 down to row 4.
    auto* N13 = ed.PopupMenu1->findChild<QAction*>(QStringLiteral("N13"));
    ASSERT_NE(N13, nullptr);
    N13->trigger();
    EXPECT_EQ(doc().SG1.rowCount(), 32);
    EXPECT_EQ(doc().SG1.cell(col::Description, 4), "Bolt");
    EXPECT_EQ(QApplication::focusWidget(), ed.Edit1);
    EXPECT_EQ(ed.Edit1->text(), QString());
    // Text typed right after the insert lands in the new empty row 3 without any further move.
    QTest::keyClicks(ed.Edit1, QStringLiteral("Nut"));
    EXPECT_EQ(doc().SG1.cell(col::Description, 3), "Nut");
    EXPECT_EQ(doc().SG1.cell(col::Description, 4), "Bolt");
}

TEST_F(SheetEditingWindowTest, AClickOpensTheCellsEditorAndTheWheelSparesTheHeader)
{
    auto& win = start();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    auto& ed = win.sheetEditor();
    auto& sheet = win.sheet();
    // One click at the cell's centre both moves the cursor and gives focus to that column's editor
    // widget.
    QTest::mouseClick(sheet.viewport(), Qt::LeftButton, {}, sheet.cellRect(col::UnitPrice, 3).center());
    EXPECT_EQ(sheet.currentCol(), col::UnitPrice);
    EXPECT_EQ(sheet.currentGridRow(), 3);
    EXPECT_EQ(QApplication::focusWidget(), ed.NumEdit1);

    auto* customer = win.header().KNAME;
    // The customer combo needs items for a wheel turn to have anything to change.
    customer->addItems({QStringLiteral("A"), QStringLiteral("B")});
    customer->setCurrentIndex(0);
    const QPointF at(customer->width() / 2.0, customer->height() / 2.0);
    // One downward notch of 120 is sent straight to the combo box; index 0 and sheet row 3
    // afterwards show that the wheel neither changed the customer nor moved the sheet.
    QWheelEvent wheel(at, customer->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(customer, &wheel);
    EXPECT_EQ(customer->currentIndex(), 0);
    EXPECT_EQ(sheet.currentGridRow(), 3);
}

} // namespace
} // namespace yorozu::test

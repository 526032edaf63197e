// The colours of the window's grids as painted, the colour commands, and the
// print copies on screen.
#include "ui/support/WindowFixture.h"

#include "files/settings/Set2File.h"
#include "controls/edits/LeftEdit.h"
#include "ui/colors/ColourRoom.h"
#include "ui/colors/WinColor.h"
#include "ui/parts/PartsPanel.h"
#include "ui/sheet/CopyGrid.h"
#include "ui/sheet/SheetDelegate.h"
#include "ui/sheet/SheetEditor.h"
#include "ui/sheet/SheetModel.h"
#include "ui/sheet/SheetView.h"
#include "ui/sheet/TotalsGrid.h"

#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

namespace yorozu::test {
namespace {

using Kind = ScriptedDialogs::Kind;

// Colours the tests compare against as RGB triples: kAqua is the sheet's selected fill, kYellow
// the other grids' selected fill and the editors' start colour, kBlack and kBlue the inks that
// defaults bring back, kWhite the fixed cells' start text colour.
const QColor kYellow(255, 255, 0), kAqua(0, 255, 255), kBlack(0, 0, 0), kBlue(0, 0, 255), kWhite(255, 255, 255);

// Fixture whose helpers read the window's colour table, the settings written to the program
// folder, and what a grid's delegate would paint, so each test can follow a colour command from
// its dialogs to the screen and the file.
class ColoursTest : public WindowTest {
protected:
    // Raw value of colour slot s in the window state's table, in the integer form that toWinColor
    // produces.
    std::int32_t slot(int s) { return w().state().colors[s]; }
    // The same slot turned into a QColor with fromWinColor, so it can be compared with the colours
    // the scripted dialogs return.
    QColor colour(int s) { return fromWinColor(slot(s)); }
    // What the next start reads from the program folder.
    Set2Settings stored() { return SET2_YOMIKOMI(dir(), Set2Screen{}).settings; }

    // What a cell of a view paints in a state.
    static CellPaint painted(SheetView& view, int col, int gridRow, QStyle::State state = QStyle::State_Enabled)
    {
        // Grid rows count the heading as row 0 and the model has no heading row, so the model row
        // is one less: grid row 2 is model row 1.
        const QModelIndex index = view.model()->index(gridRow - 1, col);
        QStyleOptionViewItem option;
        option.rect = view.visualRect(index);
        option.font = view.font();
        option.palette = view.palette();
        // State_Enabled is always added, so a caller passing only State_Selected still gets an
        // enabled cell, as in a real paint.
        option.state = state | QStyle::State_Enabled;
        // Asks the delegate for the fill, ink, font and text it would paint, without rendering
        // anything.
        return view.cellDelegate().cellPaint(option, index);
    }
    // Kinds of the scripted dialogs in the order they were shown, used to check the sequence of a
    // command's messages and questions.
    std::vector<Kind> kinds() const
    {
        std::vector<Kind> out;
        for (const auto& s : dialogs.shown)
            out.push_back(s.kind);
        return out;
    }
};

TEST_F(ColoursTest, GridColoursAreAskedInTurnShownAtOnceAndKept)
{
    auto& win = start();
    fillLine(2, "配管工事", "1", "100");
    dialogs.colors = {QColor(10, 20, 30), std::nullopt, QColor(40, 50, 60)}; // the text colour cancelled
    // The single Yes answers the closing question, which keeps the three colours.
    dialogs.answers = {true};
    win.commands().trigger(Command::GridColour);

    // Each colour dialog follows its own information message, and the one question comes only
    // after all three.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Information, Kind::Color, Kind::Information, Kind::Color,
                                          Kind::Information, Kind::Color, Kind::Question}));
    EXPECT_EQ(dialogs.texts(Kind::Information),
              QStringList({"最初に固定セルの色を設定します。", "次に固定セルの文字色を設定します。",
                           "次にストライプの色を設定します。"}));
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{kGridColoursDone});
    // Each dialog starts from the colour in force.
    EXPECT_EQ(dialogs.texts(Kind::Color), QStringList({"#8080ff", "#ffffff", "#d1d3fe"}));

    EXPECT_EQ(colour(ColorTable::Fixed), QColor(10, 20, 30));
    EXPECT_EQ(colour(ColorTable::FixedFont), kWhite) << "a cancelled dialog keeps the colour";
    EXPECT_EQ(colour(ColorTable::Stripe), QColor(40, 50, 60));
    // On screen: the fixed cells and the stripes.
    auto& sheet = win.sheet();
    // Row 2's data cells take the stripe fill, while the No column still paints as a fixed cell.
    EXPECT_EQ(painted(sheet, col::Description, 2).fill, QColor(40, 50, 60));
    EXPECT_EQ(painted(sheet, col::No, 2).fill, QColor(10, 20, 30));
    // The heading is coloured through a style sheet, so the fixed colour is looked for as hex
    // text: 10, 20, 30 is #0a141e.
    EXPECT_TRUE(sheet.horizontalHeader()->styleSheet().contains(QStringLiteral("#0a141e")));
    // Kept at once, not only at close.
    const auto s = stored();
    // stored() reads the file from disk, so these prove the command wrote the settings straight
    // away.
    EXPECT_EQ(s.fixedColor, toWinColor(QColor(10, 20, 30)));
    EXPECT_EQ(s.stripeColor, toWinColor(QColor(40, 50, 60)));
    // No warning shows that the write did not fail.
    EXPECT_FALSE(dialogs.texts(Kind::Warning).size());

    // No at the end gives the three colours their start values back.
    dialogs.reset();
    dialogs.colors = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3)};
    dialogs.answers = {false};
    win.commands().trigger(Command::GridColour);
    // The restored values are the ones the first run's dialogs started from: #8080ff is 128, 128,
    // 255 and #d1d3fe is 209, 211, 254.
    EXPECT_EQ(colour(ColorTable::Fixed), QColor(128, 128, 255));
    EXPECT_EQ(colour(ColorTable::FixedFont), kWhite);
    EXPECT_EQ(colour(ColorTable::Stripe), QColor(209, 211, 254));
    EXPECT_EQ(painted(sheet, col::Description, 2).fill, QColor(209, 211, 254));
    // 0xFF8080 is the stored integer of 128, 128, 255: red in the low byte, blue in the high one.
    EXPECT_EQ(stored().fixedColor, 0xFF8080);
}

TEST_F(ColoursTest, TextColoursGoColumnByColumnByTheirHeadings)
{
    auto& win = start();
    auto& g = doc().SG1;
    fillLine(1, "配管工事", "1", "100");
    g.setCell(col::Memo, 1, "現場");
    // notify makes the window repaint from SG1 after the direct cell write.
    doc().notify(Change::Cells);
    // Only the memo's colour is chosen (the last dialog).
    dialogs.colors = {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                      std::nullopt, std::nullopt, std::nullopt, std::nullopt, QColor(200, 0, 0)};
    win.commands().trigger(Command::TextColour);

    // The expected messages come from each column's heading in grid row 0, for column 1 and
    // columns 7 and 9 to 17, eleven in all; renaming a heading changes its message.
    QStringList expected;
    for (const int c : {1, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17})
        expected << screenText(g.cell(c, 0)) + QStringLiteral("の色を設定します。");
    expected << QStringLiteral("文字色の設定は終了しました。");
    EXPECT_EQ(dialogs.texts(Kind::Information), expected);
    // Column 1's heading is checked literally, so the list cannot pass while built from empty
    // headings.
    EXPECT_EQ(expected.front(), QStringLiteral("大の色を設定します。"));
    EXPECT_EQ(dialogs.texts(Kind::Color).size(), 11) << "column 8 is not offered";
    EXPECT_EQ(colour(ColorTable::MemoFont), QColor(200, 0, 0));
    EXPECT_EQ(painted(win.sheet(), col::Memo, 1).ink, QColor(200, 0, 0));
    // The description keeps black ink, so the choice reached the memo column only.
    EXPECT_EQ(painted(win.sheet(), col::Description, 1).ink, kBlack);
    EXPECT_EQ(stored().memoTextColor, toWinColor(QColor(200, 0, 0)));
}

TEST_F(ColoursTest, DefaultsBringBackWhatAFirstStartShows)
{
    auto& win = start();
    fillLine(1, "配管工事", "1", "100");
    // Every slot from Editor to the end of the table gets one colour, so any slot the command
    // leaves alone stays visibly 5, 6, 7.
    auto& c = win.state().colors.values;
    for (int s = ColorTable::Editor; s < ColorTable::Count; ++s)
        c[static_cast<size_t>(s)] = toWinColor(QColor(5, 6, 7));

    // A No to the confirmation leaves all slots as they were set.
    dialogs.answers = {false};
    win.commands().trigger(Command::DefaultColours);
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("初期値に戻します。\r\n")});
    EXPECT_EQ(colour(ColorTable::Fixed), QColor(5, 6, 7)) << "No changes nothing";

    dialogs.answers = {true};
    win.commands().trigger(Command::DefaultColours);
    // A freshly built ColorTable holds the first-start values the command must bring back.
    const ColorTable start;
    // Only the listed slots are reset by this command; the others keep 5, 6, 7, as Stripe2 shows
    // below.
    for (const int s : {0, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        EXPECT_EQ(slot(s), start[s]) << "slot " << s;
    // The parts grid's colours have their own command.
    EXPECT_EQ(colour(ColorTable::Stripe2), QColor(5, 6, 7));
    // The rate is black and the memo blue again, as on a first start.
    auto& sheet = win.sheet();
    EXPECT_EQ(painted(sheet, col::Rate, 1).ink, kBlack);
    // The memo cell is filled only now, so its ink is read from a cell that has text.
    doc().SG1.setCell(col::Memo, 1, "現場");
    EXPECT_EQ(painted(sheet, col::Memo, 1).ink, kBlue);
    // The editors are yellow again.
    EXPECT_EQ(win.sheetEditor().Edit1->palette().color(QPalette::Base), kYellow);
    EXPECT_EQ(stored().memoTextColor, start[ColorTable::MemoFont]);
}

TEST_F(ColoursTest, TheFocusColourRecoloursEveryEditorAtOnce)
{
    auto& win = start();
    dialogs.colors = {QColor(250, 200, 100)};
    win.commands().trigger(Command::FocusColour);
    // The dialog starts from the focus colour in force, yellow on a first start.
    EXPECT_EQ(dialogs.texts(Kind::Color), QStringList{"#ffff00"});
    const QColor chosen(250, 200, 100);
    EXPECT_EQ(win.sheetEditor().Edit1->palette().color(QPalette::Base), chosen);
    ASSERT_TRUE(win.partsPanel());
    // The same colour reaches the parts panel's editors; EditP2 shows it in the Window role rather
    // than Base.
    EXPECT_EQ(win.partsPanel()->Edit2->palette().color(QPalette::Base), chosen);
    EXPECT_EQ(win.partsPanel()->EditP2->palette().color(QPalette::Window), chosen);
    EXPECT_EQ(stored().editorColor, toWinColor(chosen));

    // Cancelled: nothing changes.
    dialogs.colors = {std::nullopt};
    win.commands().trigger(Command::FocusColour);
    EXPECT_EQ(colour(ColorTable::Editor), chosen);
}

TEST_F(ColoursTest, PartsGridColoursIncludeTheColourBar)
{
    auto& win = start();
    PartsPanel* parts = win.partsPanel();
    ASSERT_TRUE(parts);
    // The command is on the parts grid's menu.
    QAction* item = nullptr;
    // Looks through the first QMenu under SG2 for the item by its text, so a renamed or missing
    // item fails at the ASSERT below.
    for (QAction* a : parts->SG2->findChildren<QMenu*>().value(0)->actions())
        if (a->text() == QStringLiteral("グリッド色設定"))
            item = a;
    ASSERT_TRUE(item);

    // Four colours, as this grid's command asks a fourth, for the colour bar.
    dialogs.colors = {QColor(11, 11, 11), QColor(22, 22, 22), QColor(33, 33, 33), QColor(44, 44, 44)};
    dialogs.answers = {true};
    item->trigger();
    EXPECT_EQ(dialogs.texts(Kind::Information),
              QStringList({"最初に固定セルの色を設定します。", "次に固定セルの文字色を設定します。",
                           "次にストライプの色を設定します。", "次にカラーバーの色を設定します。"}));
    EXPECT_EQ(colour(ColorTable::Fixed2), QColor(11, 11, 11));
    EXPECT_EQ(colour(ColorTable::FixedFont2), QColor(22, 22, 22));
    EXPECT_EQ(colour(ColorTable::Stripe2), QColor(33, 33, 33));
    EXPECT_EQ(colour(ColorTable::ColorBar), QColor(44, 44, 44));
    EXPECT_EQ(colour(ColorTable::ColorBarStored), QColor(44, 44, 44)) << "the copy that is written";
    EXPECT_EQ(stored().partsBarColor, toWinColor(QColor(44, 44, 44)));
    // BUMON_Bar takes the parts grid's fixed colour, not the colour bar's.
    EXPECT_EQ(parts->BUMON_Bar->palette().color(QPalette::Window), QColor(11, 11, 11));
    EXPECT_EQ(painted(*parts->SG2, col::Description, 2).fill, QColor(33, 33, 33));

    dialogs.reset();
    dialogs.colors = {QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3), QColor(4, 4, 4)};
    dialogs.answers = {false};
    win.commands().trigger(Command::PartsGridColour);
    // The loop from Fixed2 to ColorBarStored covers every slot this command resets, which needs
    // them next to each other in the table.
    const ColorTable start;
    for (int s = ColorTable::Fixed2; s <= ColorTable::ColorBarStored; ++s)
        EXPECT_EQ(slot(s), start[s]) << "slot " << s;
    // The sheet's fixed colour is still its start value, 128, 128, 255.
    EXPECT_EQ(colour(ColorTable::Fixed), QColor(128, 128, 255)) << "the sheet's colours stay";
}

TEST_F(ColoursTest, TheColourMenuHoldsItsFourCommands)
{
    auto& win = start();
    QStringList texts;
    for (QAction* a : win.colours().room->menu().actions())
        texts << a->text();
    EXPECT_EQ(texts, QStringList({"フォーカス色設定", "グリッド色設定", "文字色設定", "既定値に戻す"}));
    // A menu item runs its command.
    dialogs.answers = {false};
    // Index 3 is the fourth item, the defaults command; the one No answer makes it change nothing.
    win.colours().room->menu().actions().at(3)->trigger();
    EXPECT_EQ(dialogs.texts(Kind::Question), QStringList{QStringLiteral("初期値に戻します。\r\n")});
}

TEST_F(ColoursTest, SelectionAndFocusColoursOfEachGrid)
{
    auto& win = start();
    fillLine(1, "配管工事", "1", "100");
    const auto selected = QStyle::State_Selected;
    // The sheet: aqua, but the row number stays a fixed cell.
    EXPECT_EQ(painted(win.sheet(), col::Description, 1, selected).fill, kAqua);
    // 128, 128, 255 is the fixed colour at start, so selection does not override the fixed column.
    EXPECT_EQ(painted(win.sheet(), col::No, 1, selected).fill, QColor(128, 128, 255));
    // The totals grid and the print copies: yellow.
    doc().SG_KEI.setRowCount(3);
    EXPECT_EQ(painted(win.totalsGrid().view(), col::Description, 1, selected).fill, kYellow);
    doc().SGP.setRowCount(3);
    win.colours().printCopy->show();
    EXPECT_EQ(painted(win.colours().printCopy->view(), col::Description, 1, selected).fill, kYellow);
    // The parts grid: the colour bar while it has the focus, pale without it;
    // its focused cell yellow.
    PartsPanel* parts = win.partsPanel();
    ASSERT_TRUE(parts);
    // The colour bar is written straight into the table, and applyColours pushes it to the parts
    // grid, since writing the table alone does not repaint.
    win.state().colors.values[ColorTable::ColorBar] = toWinColor(QColor(0, 128, 0));
    parts->applyColours();
    // Without focus the selected fill is a pale colour of its own, neither the colour bar set
    // above nor yellow.
    EXPECT_EQ(painted(*parts->SG2, col::Description, 1, selected).fill, QColor(193, 252, 253));
    EXPECT_EQ(painted(*parts->SG2, col::Description, 1, selected | QStyle::State_HasFocus).fill, kYellow);
}

TEST_F(ColoursTest, HeadingsAndTotalsAreBold)
{
    auto& win = start();
    auto& g = doc().SG1;
    g.setCell(col::Dai, 1, "A");
    g.setCell(col::Description, 1, "電気設備");
    fillLine(2, "配線", "10", "300");
    g.setCell(col::Dai, 3, "*");
    doc().notify(Change::Cells);
    auto& sheet = win.sheet();
    EXPECT_TRUE(painted(sheet, col::Description, 1).font.bold());
    EXPECT_FALSE(painted(sheet, col::Description, 2).font.bold());
    EXPECT_FALSE(painted(sheet, col::Amount, 2).font.bold());
    EXPECT_TRUE(painted(sheet, col::Description, 3).font.bold());
}

TEST_F(ColoursTest, ThePrintCopiesShowOverTheSheetUntilTheRightButton)
{
    auto& win = start();
    // The window must be active for the focus checks below to mean anything.
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    auto& p = doc().SGP;
    // Four grid rows give three model rows, the heading row being left out, as the row count below
    // checks.
    p.setRowCount(4);
    p.setCell(col::Description, 1, "配線");
    p.setCell(col::Amount, 1, "3000");
    p.setCell(col::Dai, 2, "$");
    p.setCell(col::Description, 2, "【　小　計　】");
    p.setCell(col::Amount, 2, "3000");
    p.setCell(col::Dai, 3, "%");
    p.setCell(col::Amount, 3, "-300");

    win.commands().trigger(Command::PrintCopyDisplay);
    auto& copy = *win.colours().printCopy;
    ASSERT_TRUE(copy.isShown());
    auto& view = copy.view();
    // The copy lies exactly over the sheet by taking its geometry.
    EXPECT_EQ(view.geometry(), win.sheet().geometry());
    EXPECT_EQ(view.model()->rowCount(), 3);
    EXPECT_TRUE(view.hasFocus());
    EXPECT_EQ(painted(view, col::Amount, 1).text, "3,000");
    // Row 2, marked with $ in Dai, paints bold on the stripe fill; row 3, marked with %, shows its
    // negative amount in red.
    EXPECT_TRUE(painted(view, col::Description, 2).font.bold());
    EXPECT_EQ(painted(view, col::Description, 2).fill, colour(ColorTable::Stripe));
    EXPECT_EQ(painted(view, col::Amount, 3).ink, QColor(255, 0, 0));
    EXPECT_EQ(painted(view, col::No, 1).fill, kAqua);

    // A rebuilt copy shows at once.
    p.setRowCount(6);
    doc().notify(Change::Cells);
    EXPECT_EQ(view.model()->rowCount(), 5);

    // Releasing the right button anywhere in the viewport hides the copy.
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, QPoint(30, 10));
    EXPECT_FALSE(copy.isShown());
    // The focus is back on the sheet (or the editor it opened over its cell).
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == &win.sheet() || win.sheet().isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "none");

    // The survey copy has its own toggle, on and off.
    win.commands().trigger(Command::SurveyCopyDisplay);
    EXPECT_TRUE(win.colours().surveyCopy->isShown());
    win.commands().trigger(Command::SurveyCopyDisplay);
    EXPECT_FALSE(win.colours().surveyCopy->isShown());
}

TEST_F(ColoursTest, QuantityDecimalsShowUntilAnotherFigureIsEdited)
{
    auto& win = start();
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    doc().SG1.setCell(col::UnitPrice, 2, "1.2345");
    doc().notify(Change::Cells);
    auto& editor = win.sheetEditor();
    // With the editor on row 1's quantity, row 2's unit price shows three decimals, 1.2345 as
    // 1.235; with the editor on a unit price it shows two, 1.23.
    editor.moveTo(col::Quantity, 1);
    EXPECT_EQ(painted(win.sheet(), col::UnitPrice, 2).text, "1.235");
    editor.moveTo(col::UnitPrice, 1);
    EXPECT_EQ(painted(win.sheet(), col::UnitPrice, 2).text, "1.23");
}

} // namespace
} // namespace yorozu::test

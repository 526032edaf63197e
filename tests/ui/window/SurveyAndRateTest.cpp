// The 集計 command with its totals grid, and the rate conversion, on the real document.
#include "ui/support/WindowFixture.h"

#include "core/calc/RateConversion.h"
#include "ui/header/OptionControls.h"
#include "ui/sheet/SheetModel.h"
#include "ui/sheet/SheetView.h"
#include "ui/sheet/TotalsGrid.h"

#include <QApplication>
#include <QMap>

namespace yorozu::test {
namespace {

// Fixture that adds the two-group sheet used by most of the survey tests.
class SurveyTest : public WindowTest {
protected:
    // Writes two groups, each a row with a Dai mark and a description followed by one filled line.
    // The survey test below expects the sums 10 × 1000 and 5 × 3000 from these lines.
    void twoGroups()
    {
        auto& g = doc().SG1;
        g.setCell(col::Dai, 1, "A");
        g.setCell(col::Description, 1, "仮設工事");
        fillLine(2, "足場", "10", "1000");
        g.setCell(col::Dai, 3, "B");
        g.setCell(col::Description, 3, "屋根工事");
        fillLine(4, "鋼板葺き", "5", "3000");
    }
};

TEST_F(SurveyTest, TotalsGridShowsTheGroupsAndClosesOnTheRightButton)
{
    auto& win = start();
    twoGroups();
    auto& grid = win.totalsGrid();
    // With the print kind the window starts with, the command opens no totals grid.
    win.SpeedButton12Click();
    EXPECT_FALSE(grid.isShown()) << "the plain print kind has no totals";

    // The command is run again after the third button of the print-kind group is picked, and only
    // then the grid shows.
    win.options().PRN_S->button(2)->click();
    win.SpeedButton12Click();
    ASSERT_TRUE(grid.isShown());
    EXPECT_TRUE(grid.wanted());
    // No message box may come up on the way to the grid.
    EXPECT_TRUE(dialogs.shown.empty());
    // The groups with their sums, read through the grid's model.
    QStringList descriptions;
    QMap<QString, QString> sums;
    // Row 0 is skipped and the document's SG_KEI row count bounds the rows read. Sums are keyed by
    // description, so the order of the groups does not matter.
    for (int r = 1; r < doc().SG_KEI.rowCount(); ++r) {
        const QString description = grid.model().displayText(col::Description, r);
        descriptions << description;
        sums[description] = grid.model().displayText(col::Amount, r);
    }
    EXPECT_TRUE(descriptions.contains("仮設工事")) << descriptions.join("|").toStdString();
    EXPECT_TRUE(descriptions.contains("屋根工事"));
    // The expected sums are 10 × 1000 = 10,000 and 5 × 3000 = 15,000, shown with a thousands
    // separator.
    EXPECT_EQ(sums.value("仮設工事"), QStringLiteral("10,000"));
    EXPECT_EQ(sums.value("屋根工事"), QStringLiteral("15,000"));

    // A right click inside the grid's viewport hides the grid and also clears wanted.
    QTest::mouseClick(grid.view().viewport(), Qt::RightButton, {}, QPoint(50, 10));
    EXPECT_FALSE(grid.isShown());
    EXPECT_FALSE(grid.wanted());
}

// The inclusive-tax box closes the grid when it is set and when it is cleared, while the
// tax-exempt box leaves the grid open.
TEST_F(SurveyTest, InclusiveTaxClosesTheTotalsGrid)
{
    auto& win = start();
    twoGroups();
    doc().setPRN_S(PrintKind::Survey);
    win.SpeedButton12Click();
    ASSERT_TRUE(win.totalsGrid().isShown());
    win.options().UTIZEI->click();
    EXPECT_FALSE(win.totalsGrid().isShown());
    // Clearing the box closes it as well; the tax-exempt box does not.
    win.SpeedButton12Click();
    ASSERT_TRUE(win.totalsGrid().isShown());
    win.options().UTIZEI->click();
    // Confirms that the second click really cleared the box, so the next check covers the clearing
    // direction.
    ASSERT_FALSE(doc().UTIZEI);
    EXPECT_FALSE(win.totalsGrid().isShown());
    win.SpeedButton12Click();
    ASSERT_TRUE(win.totalsGrid().isShown());
    win.options().HIKAZEI->click();
    EXPECT_TRUE(win.totalsGrid().isShown());
}

// A cleared sheet is a new estimate: the totals of the old one do not stay
// up over it.
TEST_F(SurveyTest, ClearingTheSheetClosesTheTotalsGrid)
{
    auto& win = start();
    twoGroups();
    doc().setPRN_S(PrintKind::Survey);
    win.SpeedButton12Click();
    ASSERT_TRUE(win.totalsGrid().isShown());
    // Answers yes to the confirmation that SpeedButton11Click(true) asks. SG1_END of 0 then shows
    // that no data rows remain.
    dialogs.answers = {true};
    win.SpeedButton11Click(true);
    ASSERT_EQ(doc().SG1_END(), 0);
    EXPECT_FALSE(win.totalsGrid().isShown());
    // Besides being hidden, the grid is no longer wanted, so it is not kept open for the new
    // estimate.
    EXPECT_FALSE(win.totalsGrid().wanted());
}

// Rows 5 and 6 both carry the "\\" Dai mark with a negative price. Under the Subtotal print kind
// the command refuses with one information message and opens no grid.
TEST_F(SurveyTest, TwoDiscountLinesAreRefused)
{
    auto& win = start();
    twoGroups();
    fillLine(5, "値引き", "1", "-100");
    doc().SG1.setCell(col::Dai, 5, "\\");
    fillLine(6, "値引き", "1", "-100");
    doc().SG1.setCell(col::Dai, 6, "\\");
    doc().setPRN_S(PrintKind::Subtotal);
    win.SpeedButton12Click();
    EXPECT_EQ(dialogs.texts(ScriptedDialogs::Kind::Information), QStringList{"値引きが複数あります。\r\n処理を中止します。"});
    EXPECT_FALSE(win.totalsGrid().isShown());
}

using RateTest = WindowTest;

// Cost 1000 × multiplier 1.25 gives a unit price of 1250, and with quantity 2 the amount is 2,500.
// The old price 900 must survive a No answer.
TEST_F(RateTest, CostTimesMultiplierRewritesTheUnitPricesAfterYes)
{
    auto& win = start();
    fillLine(1, "配管", "2", "900");
    doc().SG1.setCell(col::CostPrice, 1, "1000");
    doc().KAKERITU = "1.25";
    // The multiplier is written straight into the document and then announced as an options
    // change.
    doc().notify(Change::Options);

    dialogs.answers = {false};
    win.N76Click();
    // The one question asked is the text rateConversionQuestion builds from the same document.
    EXPECT_EQ(dialogs.texts(), QStringList{QString::fromStdString(rateConversionQuestion(doc()))});
    EXPECT_EQ(doc().SG1.cell(col::UnitPrice, 1), "900") << "No changes nothing";

    dialogs.answers = {true};
    win.N76Click();
    EXPECT_EQ(doc().SG1.cell(col::UnitPrice, 1), "1250");
    EXPECT_EQ(win.sheetModel().displayText(col::Amount, 1), "2,500");
}

} // namespace
} // namespace yorozu::test

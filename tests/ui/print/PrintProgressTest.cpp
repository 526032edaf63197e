// The print command in the window: the progress bar PB1 follows the
// preparation of a long estimate and is gone before the printer's dialog.
#include "ui/support/WindowFixture.h"
#include "ui/window/CommandTable.h"
#include "ui/window/StatusPanels.h"

#include <QProgressBar>

namespace yorozu::test {
namespace {

TEST_F(WindowTest, PrintShowsThePreparationsProgressAndHidesItBeforeTheDialog)
{
    start();
    auto& g = doc().SG1;
    g.setRowCount(400);
    g.renumber();
    for (int r = 1; r <= 300; ++r) {
        g.setCell(col::Description, r, "品目" + std::to_string(r));
        g.setCell(col::Quantity, r, "1");
        g.setCell(col::UnitPrice, r, "100");
    }
    doc().notify(Change::Cells);

    QProgressBar* bar = w().status().PB1;
    int shownSteps = 0, maximum = 0;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int) {
        if (bar->isVisible())
            ++shownSteps;
        maximum = std::max(maximum, bar->maximum());
    });
    bool hiddenAtDialog = false;
    dialogs.onShow = [&](const ScriptedDialogs::Shown& shown) {
        if (shown.kind == ScriptedDialogs::Kind::PrintSetup)
            hiddenAtDialog = !bar->isVisible();
    };
    dialogs.printSetups = {false}; // the user cancels the printer's dialog

    w().commands().trigger(Command::Print);

    EXPECT_GT(shownSteps, 10);
    EXPECT_GE(maximum, 300);
    EXPECT_TRUE(hiddenAtDialog);
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
} // namespace yorozu::test

// The parts panel's colours from the window's colour table.
#include "ui/parts/PartsPanel.h"

#include "controls/edits/LeftEdit.h"
#include "controls/numedit/SaNumEdit.h"
#include "ui/colors/ColorTable.h"
#include "ui/colors/WinColor.h"
#include "ui/sheet/CellLook.h"
#include "ui/sheet/SheetDelegate.h"
#include "ui/sheet/SheetView.h"

#include <QFrame>

namespace yorozu {

namespace {

void setBackground(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(role, c);
    w->setPalette(pal);
}

} // namespace

void PartsPanel::applyColours()
{
    const auto fixed = fixedColors(GridLook::Parts, colors_);
    SG2->setFixedColors(fixed.fill, fixed.text);
    for (QFrame* bar : {BUMON_Bar, BUHIN_Bar})
        setBackground(bar, QPalette::Window, fixed.fill);
    // The current part's bar: the colour bar while the grid has the focus,
    // the pale stand-in otherwise (see the focus handling).
    SG2->setSelectionColor(SG2->hasFocus() ? fromWinColor(colors_[ColorTable::ColorBar]) : QColor(193, 252, 253));
    SG2->cellDelegate().setFocusFill(QColor(255, 255, 0));
    const QColor editor = fromWinColor(colors_[ColorTable::Editor]);
    for (QFrame* panel : {EditP2, NumP2})
        setBackground(panel, QPalette::Window, editor);
    setBackground(Edit2, QPalette::Base, editor);
    NumEdit2->setColor(editor);
    SG2->viewport()->update();
}

void PartsPanel::N49Click()
{
    if (gridColour)
        gridColour();
}

} // namespace yorozu

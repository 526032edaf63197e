// What the window does each time it becomes active, and on a change of orientation.
#include "core/calc/Numbers.h"
#include "files/settings/WindowCompanySettings.h"
#include "ui/header/HeaderFields.h"
#include "ui/header/OptionControls.h"
#include "ui/parts/PartsPanel.h"
#include "files/settings/ProgramFiles.h"
#include "ui/window/StatusPanels.h"
#include "ui/window/WindowRooms.h"
#include "ui/window/Yorozu1.h"
#include "ui/print/PrintRoom.h"

#include <QCheckBox>

namespace yorozu::activation {

// Runs on each activation of the window.
void FormActivate(TYorozu& w)
{
    // On a short desktop the window takes the work area's height.
    const QRect area = w.desktop().workArea();
    const int bottom = area.y() + area.height();
    // For example, a work area from y 0 with a height of 760 sets the outer height to 760; a
    // bottom of 1080 leaves the height alone.
    if (bottom > 700 && bottom < 800)
        w.setOuterHeight(bottom);
    // Each activation rereads the company settings and images for the current orientation.
    MUKIClick(w);
    w.status().showToday();
    w.status().showProductInformation();
}

// Settings are read first, then the images for the company file of e.MUKI are loaded, and
// everything is recalculated last.
void MUKIClick(TYorozu& w)
{
    auto& e = w.estimate();
    readCompanySettings(w, e.MUKI);
    w.printRoom().images().load(w.programDir(), companyFileName(e.MUKI));
    w.recalculateAll();
}

void readCompanySettings(TYorozu& w, OrientationChoice MUKI)
{
    auto& e = w.estimate();
    auto& st = w.state();
    const auto keys = readWindowCompanySettings(w.programDir(), MUKI, e.memoMode);
    applyWindowCompanySettings(keys, e);
    // The settings are applied to the estimate even without a file; the labels, captions, exit
    // confirmation and parts captions change only when the file was found.
    if (!keys.fileFound)
        return;
    w.header().applyLabels(keys);
    if (keys.SunpouCaption)
        w.options().Sunpou->setText(QString::fromStdString(*keys.SunpouCaption));
    st.exitConfirmation = keys.exitConfirmation;
    st.partsCaptions = keys.partsButtonCaptions;
    // The parts panel may not exist; its captions are still kept in the state.
    if (auto* parts = w.partsPanel())
        parts->setDefaultPageCaptions(st.partsCaptions);
}

} // namespace yorozu::activation

// What closing the window writes: the pick lists, "SET2.INI" and the parts page.
#include "files/settings/CompanySettingsFile.h"
#include "files/settings/PickLists.h"
#include "files/settings/Set2File.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/parts/PartsPanel.h"
#include "ui/window/FunctionKeys.h"
#include "files/settings/ProgramFiles.h"
#include "ui/window/WindowRooms.h"
#include "ui/window/Yorozu1.h"
#include "ui/browser/Browser.h"

#include <QLineEdit>

#include <QComboBox>

namespace yorozu::shutdown {

// Runs every step in order, catching exceptions of any type, so one failure cannot skip the later
// writes.
void FormClose(TYorozu& w)
{
    // Every step is tried even when one fails, so a single unwritable list
    // does not cost the user the window settings; one message tells of it.
    bool failed = false;
    // Order: pick lists, then SET2.INI, then the parts page through its hook.
    const std::function<void()> steps[] = {
        [&w] { COMBO_KAKIDASI(w); },
        [&w] { SET2_KAKIDASI(w); },
        [&w] { CommandHooks::run(w.hooks().partsSave); },
    };
    for (const auto& step : steps) {
        try {
            step();
        } catch (...) {
            failed = true;
        }
    }
    // However many steps failed, the user sees a single warning.
    if (failed)
        w.dialogs().warning(QString::fromUtf8(kSettingsNotSaved));
}

// Writes each combo's items in display order and carries on after a list that fails, then throws
// once so FormClose counts the failure.
void COMBO_KAKIDASI(TYorozu& w)
{
    bool failed = false;
    for (const auto& [list, combo] : startup::pickListCombos(w)) {
        std::vector<std::string> entries;
        for (int i = 0; i < combo->count(); ++i)
            entries.push_back(combo->itemText(i).toStdString());
        if (!yorozu::COMBO_KAKIDASI(w.programDir(), list, entries))
            failed = true;
    }
    if (failed)
        throw std::runtime_error("a pick list could not be written");
}

void SET2_KAKIDASI(TYorozu& w)
{
    const auto& e = w.estimate();
    // Starts from the settings read at start-up and overwrites them with the window's live values.
    Set2Settings s = w.state().settings;
    // Unset values are stored as defaults: no line spacing becomes Large, no print kind Plain, and
    // any orientation other than Landscape is stored as Portrait.
    s.GYOUKAN = e.GYOUKAN == LineSpacing::None ? LineSpacing::Large : e.GYOUKAN;
    s.PRN_S = e.PRN_S == PrintKind::None ? PrintKind::Plain : e.PRN_S;
    s.Sunpou = e.Sunpou;
    s.windowWidth = w.width();
    s.MUKI = e.MUKI == OrientationChoice::Landscape ? OrientationChoice::Landscape : OrientationChoice::Portrait;
    w.state().colors.toSettings(s);
    s.functionKeyBarShown = true;
    s.DATA_PATH = w.browser().dataPath();
    s.NETPATH = w.browser().NETPATH->text().toStdString();
    s.KAKERITU = e.KAKERITU;
    s.MARUME = e.MARUME;
    const QPoint at = w.pos();
    s.windowTop = at.y();
    s.windowLeft = at.x();
    // A menu item without a function key is stored as 0, which SET2_YOMIKOMI skips when it assigns
    // keys at start-up.
    for (int pos = 0; pos < Set2Settings::kMenuItems; ++pos)
        s.menuItemFunctionKeys[static_cast<size_t>(pos)] = w.keys().functionKeyOf(pos).value_or(0);
    // Label hints 1 to 12 go to slots 0 to 11.
    for (int n = 1; n <= 12; ++n)
        s.labelHints[static_cast<size_t>(n - 1)] = w.keys().hint(n).toStdString();
    s.memoMode = e.memoMode;
    s.RIEKI_RITU = e.RIEKI_RITU;
    // Without a parts panel, the parts values read at start-up are written back unchanged.
    if (const PartsPanel* parts = w.partsPanel()) {
        s.partsBarWidth = parts->barWidth();
        s.partsAutoOpen = parts->autoClose();
        s.partsInsertMode = parts->insertMode();
    }
    // A failed write throws its error text so that FormClose records the failure.
    const auto r = yorozu::SET2_KAKIDASI(w.programDir(), s);
    if (!r)
        throw std::runtime_error(r.error);
}

} // namespace yorozu::shutdown

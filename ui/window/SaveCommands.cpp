// Saving the estimate into the data folder and the text export into the program folder.
#include "files/settings/CompanySettingsFile.h"
#include "files/estimate/EstimateSave.h"
#include "files/estimate/Numbering.h"
#include "files/estimate/TextExport.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/header/HeaderFields.h"
#include "ui/window/StatusPanels.h"
#include "ui/window/WindowRooms.h"
#include "ui/window/Yorozu1.h"
#include "ui/browser/Browser.h"

#include <QApplication>
#include <QLineEdit>

namespace yorozu::commands {

namespace {

// Lets the file code ask yes/no questions in std::string; d is captured by reference, so the
// result must not outlive the Dialogs.
AskYesNo askThrough(Dialogs& d)
{
    return [&d](const std::string& q) { return d.question(QString::fromStdString(q)); };
}

} // namespace

void save(TYorozu& w)
{
    auto& h = w.hooks();
    // A pending in-cell operation belongs to what is saved.
    CommandHooks::run(h.ENZAN);
    auto& d = w.dialogs();
    auto& st = w.state();
    EstimateSaveRequest request;
    request.dataDir = w.browser().dataPath();
    request.programDir = w.programDir();
    request.currentFile = st.currentFile;
    const auto result = saveEstimate(w.estimate(), request, askThrough(d));
    switch (result.status) {
    // A refused save only informs and puts the focus on the title; the current file and the
    // numbering stay untouched.
    case EstimateSaveResult::Status::Refused:
        d.information(QString::fromStdString(result.message));
        w.header().TITLE->setFocus();
        return;
    // A failed save warns and stops, leaving the current file and the numbering as they were.
    case EstimateSaveResult::Status::Failed:
        d.warning(QString::fromStdString(result.message));
        return;
    case EstimateSaveResult::Status::Saved:
        break;
    }
    // Only a saved estimate becomes the current file, shows its name in the status bar and
    // advances the number through BANGOU_KOUSIN.
    st.currentFile = result.file;
    w.status().showSaved(QString::fromStdString(result.file.filename().string()));
    const auto numbering = BANGOU_KOUSIN(w.programDir(), w.estimate().Bangou);
    for (const auto& m : numbering.messages)
        d.information(QString::fromStdString(m));
    // The settings warning appears only when the numbering was written and that write did not
    // succeed.
    if (numbering.written && !numbering.write.ok)
        d.warning(QString::fromUtf8(kSettingsNotSaved));
    // The saved-file hook runs last, after the numbering messages.
    CommandHooks::run(h.savedFile);
}

// Only a written export beeps; a cancelled one shows nothing at all.
void textExport(TYorozu& w)
{
    auto& d = w.dialogs();
    const auto result = TXT_DATA_WRITE(w.estimate(), w.programDir(), Date::today(), askThrough(d));
    switch (result.status) {
    case TextExportResult::Status::Written:
        QApplication::beep();
        d.information(QString::fromStdString(result.message));
        break;
    case TextExportResult::Status::Refused:
        d.information(QString::fromStdString(result.message));
        break;
    case TextExportResult::Status::Failed:
        d.warning(QString::fromStdString(result.message));
        break;
    case TextExportResult::Status::Cancelled:
        break;
    }
}

} // namespace yorozu::commands

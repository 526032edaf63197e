// The preview's commands on the whole document: closing, printing again,
// the exports into the export folder and the attach dialog.
#include "ui/preview/PreviewWindow.h"

#include "files/estimate/FileNameCheck.h"
#include "ui/dialogs/Dialogs.h"

#include <QLabel>

namespace yorozu {

void TPREV::SpeedButton4Click()
{
    reject();
}

void TPREV::SpeedButton6Click()
{
    // The preview stays open while the document prints.
    if (sources_.print)
        sources_.print();
}

void TPREV::SpeedButton26Click()
{
    exportAs(ExportFormat::Metafile);
}

void TPREV::SpeedButton5Click()
{
    exportAs(ExportFormat::Jpeg);
}

void TPREV::PdfButtonClick()
{
    exportAs(ExportFormat::Pdf);
}

void TPREV::SpeedButton3Click()
{
    // Opens on the export folder, where the user finds the files to attach;
    // what is chosen there is the user's business.
    sources_.dialogs.openFiles(QStringLiteral("開く"), QString::fromStdString(sources_.exportFolder.string()),
                               QStringLiteral("すべてのファイル (*)"));
}

void TPREV::exportAs(ExportFormat format)
{
    Dialogs& d = sources_.dialogs;
    const char* what = format == ExportFormat::Metafile ? "メール添付用のメタファイルを出力します。"
                       : format == ExportFormat::Jpeg   ? "メール添付用のＪＰＧファイルを出力します。"
                                                        : "メール添付用のＰＤＦファイルを出力します。";
    if (!d.question(QString::fromUtf8(what)))
        return;
    const std::string proposed = proposedExportName(sources_.today.year(), sources_.today.month(),
                                                    sources_.today.day(), sources_.customer);
    const auto answer = d.input(QString::fromUtf8(kExportNameCaption), QString::fromUtf8(kExportNamePrompt),
                                QString::fromStdString(proposed));
    if (!answer)
        return;
    if (answer->isEmpty()) {
        d.information(QString::fromUtf8(kNoExportNameMessage));
        return;
    }
    const std::string name = answer->toStdString();
    if (const auto refused = FNAME_CHECK(name)) {
        d.information(QString::fromStdString(*refused));
        return;
    }
    // Each page written is shown, so the user sees the export go on.
    const ExportResult result =
        exportPages(sources_.pages, format, sources_.exportFolder, name, [this](int written) {
            showPicture(written);
            Image2->repaint();
        });
    if (!result.error.empty()) {
        // The pages before the one that failed stay written; the user is told
        // which file could not be, instead of a finish that never came.
        d.warning(QString::fromStdString(result.error));
        Display();
        return;
    }
    // The last page written is the page on view.
    if (pageCount() > 0)
        page_ = pageCount();
    Display();
    updatePageTexts();
    d.information(QString::fromUtf8(kExportDoneMessage));
}

} // namespace yorozu

/*
 * Runs the window's print, preview and cover commands. A sheet command recalculates, runs the
 * preparation pass chosen by dispatchFor, then runs the renderer. The renderer sets the printer
 * orientation, shows the setup dialog, asks for a page range on non-cover sheets, lays out the
 * pages, and either prints them or records them in the page store. PrintCancelled is shared
 * between the commands and runRenderer: a preview opens only when it ends false. CoverPreview
 * tells printFromPreview whether the preview shows a cover or a sheet.
 */
#include "print/dispatch/PrintDispatch.h"

#include "core/copies/PrintCopy.h"
#include "core/copies/Survey.h"
#include "core/document/Estimate.h"
#include "files/settings/CompanySettings.h"
#include "files/settings/CompanySettingsSlots.h"
#include "files/settings/ReadSetting.h"
#include "ui/dialogs/Dialogs.h"

namespace yorozu {

// A null feedback falls back to none_, whose methods do nothing; a null store falls back to
// ownStore_.
PrintDispatch::PrintDispatch(PrintSources sources, Dialogs& dialogs, PrintDevice& device, PageLayouts& layouts,
                             PrintFeedback* feedback, TPrintPreview* store)
    : sources_(std::move(sources)), dialogs_(dialogs), device_(device), layouts_(layouts),
      feedback_(feedback ? feedback : &none_), store_(store ? store : &ownStore_)
{
}

bool PrintDispatch::prepare(Preparation preparation)
{
    if (preparation == Preparation::None)
        return true;
    const auto& dir = sources_.programDir;
    // All four keys come from the company settings file of the document's orientation, each read
    // by its own ReadSetting call.
    const std::string file = companySettingsFileName(orientationOfMUKI(sources_.doc.MUKI));
    const auto settings =
        PrintCopySettings::fromValues(ReadSetting(dir, file, "[単価]="), ReadSetting(dir, file, "[消費税]="),
                                      ReadSetting(dir, file, "[つづく]="), ReadSetting(dir, file, "[備考枠]="));
    const PassProgress progress = [this](int position, int maximum) { feedback_->progress(position, maximum); };
    const auto result = preparation == Preparation::SYOKEI_MAKE ? SYOKEI_MAKE(sources_.doc, settings, progress)
                                                                 : SYUKEI_MAKE(sources_.doc, settings, progress);
    // On failure the progress bar is hidden and the pass's message shown; returning false makes
    // the caller skip the renderer.
    if (!result.completed) {
        feedback_->hideProgress();
        dialogs_.information(QString::fromStdString(result.message));
        return false;
    }
    // The survey pass runs only after SYUKEI_MAKE completed, and its result is not checked.
    if (preparation == Preparation::SYUKEI_SEKISAN)
        SEKISAN_MAKE(sources_.doc, settings, progress);
    return true;
}

void PrintDispatch::runRenderer(Renderer renderer, int lineCode)
{
    // The orientation is set before setup, so the printer dialog opens with it.
    device_.setOrientation(isLandscapeRenderer(renderer));
    // A cancelled setup returns without clearing PrintCancelled, so a preview command that set it
    // true opens no preview.
    if (!device_.setup(dialogs_))
        return;
    PrintCancelled = false;
    LayoutRequest request;
    request.renderer = renderer;
    request.lineCode = lineCode;
    request.area = device_.area();
    // Cover renderers print without asking for a page range.
    if (!isCoverRenderer(renderer)) {
        const auto range = askPageRange(dialogs_);
        if (!range) {
            PrintCancelled = true;
            return;
        }
        request.range = *range;
    }
    feedback_->busy(true);
    auto pages = layouts_.layout(request, sources_);
    if (!pages) {
        // This print is not available: nothing was produced.
        PrintCancelled = true;
        return;
    }
    if (isPreviewRenderer(renderer)) {
        // The pages are only recorded here, and PrintCancelled stays false so the caller opens the
        // preview.
        store_->record(std::move(*pages));
        return;
    }
    // An empty string means the device printed without error.
    const std::string failed = device_.print(*pages);
    if (!failed.empty())
        dialogs_.warning(QString::fromStdString(failed));
}

void PrintDispatch::sheetCommand(bool preview)
{
    auto& doc = sources_.doc;
    // When SG1_END is 0 nothing happens, not even the busy cursor.
    if (doc.SG1_END() == 0)
        return;
    feedback_->busy(true);
    // Set true first so that any stop before the renderer's pages exist leaves it true and no
    // preview opens.
    if (preview)
        PrintCancelled = true;
    doc.recalculateAll();
    const auto entry = dispatchFor(doc.MUKI, doc.PRN_S);
    if (prepare(entry.preparation)) {
        feedback_->hideProgress();
        // The line spacing becomes a code, e.g. LineSpacing::Small gives 80.
        runRenderer(preview ? entry.preview : entry.printer, lineSpacingCode(doc.GYOUKAN));
    }
    feedback_->hideProgress();
    feedback_->busy(false);
    if (!preview || PrintCancelled)
        return;
    // Marks a sheet preview, so printFromPreview reprints the sheet rather than the cover.
    CoverPreview = false;
    if (openPreview)
        openPreview(store_->Pages());
}

void PrintDispatch::print()
{
    sheetCommand(false);
}

void PrintDispatch::preview()
{
    sheetCommand(true);
}

void PrintDispatch::printCover()
{
    runRenderer(coverFor(sources_.doc.MUKI).printer, 0);
    feedback_->busy(false);
}

void PrintDispatch::previewCover()
{
    PrintCancelled = true;
    runRenderer(coverFor(sources_.doc.MUKI).preview, 0);
    feedback_->busy(false);
    if (PrintCancelled)
        return;
    // CoverPreview is true only for the duration of the openPreview call and reset once it
    // returns.
    CoverPreview = true;
    if (openPreview)
        openPreview(store_->Pages());
    CoverPreview = false;
}

void PrintDispatch::printFromPreview()
{
    auto& doc = sources_.doc;
    if (CoverPreview) {
        // A cover reprint skips recalculation and preparation.
        runRenderer(coverFor(doc.MUKI).printer, 0);
    } else {
        doc.recalculateAll();
        const auto entry = dispatchFor(doc.MUKI, doc.PRN_S);
        if (prepare(entry.preparation)) {
            feedback_->hideProgress();
            runRenderer(entry.printer, lineSpacingCode(doc.GYOUKAN));
        }
        feedback_->hideProgress();
    }
    feedback_->busy(false);
}

} // namespace yorozu

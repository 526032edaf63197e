// The preview: one page composed for the screen at zoom 1 (the desk, the
// paper, the printable area and the page's replay onto a picture), and the
// preview command on a 30-page estimate from the button to the window
// showing its first page.
#include "bench/BenchInputs.h"
#include "bench/EstimateGenerator.h"
#include "bench/window/BenchApplication.h"

#include "core/document/Estimate.h"
#include "print/dispatch/PrintDispatch.h"
#include "print/images/PrintImages.h"
#include "print/preview/PreviewPicture.h"
#include "print/sheet/SheetLayouts.h"
#include "ui/dialogs/ScriptedDialogs.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/print/PrintRoom.h"
#include "ui/window/CommandTable.h"
#include "ui/window/Yorozu1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

using namespace yorozu;

void BM_PreviewPage(benchmark::State& state)
{
    bench::application();
    const auto& inputs = bench::benchInputs();
    Estimate doc;
    generateEstimate(doc, static_cast<int>(state.range(0)));
    doc.setPRN_S(PrintKind::Subtotal);
    PrintImages images;
    ReferencePrinter printer(600, Paper::A4);
    SheetLayouts layouts;
    ScriptedDialogs dialogs;
    PrintDispatch dispatch({doc, inputs.programDir(), images}, dialogs, printer, layouts);
    dialogs.printSetups = {true};
    dialogs.inputs = {QStringLiteral("1"), QStringLiteral("9999")};
    dispatch.preview();
    const PageList& pages = dispatch.previewPages();
    if (pages.pages.size() < 2) {
        state.SkipWithError("the preview holds no pages of the sheet");
        return;
    }
    // A page from the middle of the document: a full page of lines.
    const Page& page = pages.pages[pages.pages.size() / 2];
    long long dark = 0;
    for (auto _ : state) {
        const QImage picture = previewPicture(pages, page, 1.0);
        benchmark::DoNotOptimize(picture.constBits());
        state.PauseTiming();
        dark = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                dark += qGray(picture.pixel(x, y)) < 100;
        state.ResumeTiming();
    }
    if (dark < 100)
        state.SkipWithError("the page drew nothing");
    state.counters["pages"] = static_cast<double>(pages.pages.size());
}
BENCHMARK(BM_PreviewPage)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PreviewOpen(benchmark::State& state)
{
    auto& app = bench::application();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary program folder");
        return;
    }
    const int pages = static_cast<int>(state.range(0));
    ScriptedDialogs dialogs;
    TYorozu window(dir.path().toStdString(), dialogs);
    window.show();
    // More lines than the pages hold; the page range takes the first ones.
    generateEstimate(window.estimate(), pages * 40);
    window.recalculateAll();
    app.processEvents();
    int shown = 0, count = 0;
    window.printRoom().run = [&](TPREV& preview) {
        preview.show();
        app.processEvents();
        shown = preview.shownPage();
        count = preview.pageCount();
    };
    for (auto _ : state) {
        dialogs.reset();
        dialogs.printSetups = {true};
        dialogs.inputs = {QStringLiteral("1"), QString::number(pages)};
        shown = 0;
        window.commands().run(Command::Preview);
        state.PauseTiming();
        app.processEvents(); // the main window shown again
        state.ResumeTiming();
        if (shown != 1 || count != pages) {
            state.SkipWithError("the preview did not show the first of its pages");
            break;
        }
    }
    state.counters["pages"] = count;
}
BENCHMARK(BM_PreviewOpen)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

// One screen of the sheet painted: the sheet scrolled to the middle of the
// estimate and its visible rows drawn by the delegate into an image, every
// cell's fill, colour and display text computed afresh. Offscreen, so only
// the program's own work is timed.
#include "bench/EstimateGenerator.h"
#include "bench/window/BenchApplication.h"

#include "core/document/Estimate.h"
#include "ui/dialogs/ScriptedDialogs.h"
#include "ui/sheet/SheetView.h"
#include "ui/window/Yorozu1.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

namespace {

using namespace yorozu;

void BM_SheetPaint(benchmark::State& state)
{
    auto& app = bench::application();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        state.SkipWithError("no temporary program folder");
        return;
    }
    const int lines = static_cast<int>(state.range(0));
    ScriptedDialogs dialogs;
    TYorozu window(dir.path().toStdString(), dialogs);
    window.resize(1024, 740);
    window.show();
    Estimate& doc = window.estimate();
    generateEstimate(doc, lines);
    window.recalculateAll();
    doc.notify(Change::Cells);
    app.processEvents();

    SheetView& sheet = window.sheet();
    sheet.setCurrentCell(col::Description, lines / 2);
    app.processEvents();
    QWidget* viewport = sheet.viewport();
    QImage image(viewport->size(), QImage::Format_RGB32);
    if (image.isNull()) {
        state.SkipWithError("the sheet has no size");
        return;
    }
    for (auto _ : state) {
        viewport->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // A screen of rows was there to paint.
    const int first = sheet.rowAt(0);
    const int last = sheet.rowAt(viewport->height() - 1);
    if (first < 0 || last - first < 10)
        state.SkipWithError("less than a screen of rows was shown");
    state.counters["rows"] = last - first + 1;
}
BENCHMARK(BM_SheetPaint)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

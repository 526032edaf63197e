// A whole print of a long estimate as the print command makes it: the
// recalculation, the print copy with subtotals, the layout of every page
// into drawing items, and the replay of every page onto a painter. The
// painter's device draws nothing, so the case times the program's work and
// Qt's text layout, not a rasteriser or a print system.
#include "bench/BenchInputs.h"
#include "bench/EstimateGenerator.h"
#include "bench/window/BenchApplication.h"

#include "core/document/Estimate.h"
#include "print/dispatch/PrintDispatch.h"
#include "print/images/PrintImages.h"
#include "print/page/Replay.h"
#include "print/sheet/SheetLayouts.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace {

using namespace yorozu;

// A paint engine that takes every call and draws nothing.
class NullEngine final : public QPaintEngine {
public:
    NullEngine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { chars_ += item.text().size(); }
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return User; }
    long long chars() const { return chars_; }

private:
    long long chars_ = 0;
};

// A page-sized device at the reference printer's resolution behind that engine.
class NullDevice final : public QPaintDevice {
public:
    NullDevice(int width, int height, int dpi) : width_(width), height_(height), dpi_(dpi) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    NullEngine& engine() const { return engine_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return width_;
        case PdmHeight: return height_;
        case PdmWidthMM: return width_ * 254 / (dpi_ * 10);
        case PdmHeightMM: return height_ * 254 / (dpi_ * 10);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    int width_, height_, dpi_;
    mutable NullEngine engine_;
};

void BM_PrintPages(benchmark::State& state)
{
    bench::application();
    const auto& inputs = bench::benchInputs();
    Estimate doc;
    generateEstimate(doc, static_cast<int>(state.range(0)));
    doc.setPRN_S(PrintKind::Subtotal); // "小計": subtotal rows at every level
    PrintImages images;
    ReferencePrinter printer(600, Paper::A4);
    SheetLayouts layouts;
    ScriptedDialogs dialogs;
    PrintDispatch dispatch({doc, inputs.programDir(), images}, dialogs, printer, layouts);
    size_t pages = 0;
    long long drawn = 0;
    for (auto _ : state) {
        dialogs.printSetups = {true};
        dialogs.inputs = {QStringLiteral("1"), QStringLiteral("9999")};
        const int before = printer.jobs;
        dispatch.print();
        if (printer.jobs != before + 1) {
            state.SkipWithError("the print made no job");
            break;
        }
        const PageList& list = printer.printed;
        NullDevice device(list.width, list.height, list.dpi);
        QPainter painter(&device);
        for (const Page& page : list.pages)
            replayPage(page, painter, list.dpi);
        painter.end();
        pages = list.pages.size();
        drawn = device.engine().chars();
    }
    // About 29 lines a page: far fewer pages means the print stopped early.
    if (pages < static_cast<size_t>(state.range(0) / 40))
        state.SkipWithError("the print holds fewer pages than the sheet needs");
    if (drawn == 0)
        state.SkipWithError("the replay drew no text");
    state.counters["pages"] = static_cast<double>(pages);
}
BENCHMARK(BM_PrintPages)->Arg(300)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

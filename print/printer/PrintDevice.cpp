/*
 * Connects laid-out page lists to real output. pageListFor fixes the device geometry of a list,
 * and printPages replays each page with a QPainter on a QPrinter. writePdf sets up a PDF printer
 * at the list's own resolution and paper. The two PrintDevice classes supply the printable area
 * and the setup dialog: the reference printer computes its area from the paper size alone and
 * keeps the pages it is given, while the system printer reads its area from Qt and rebuilds its
 * QPrinter when the installed printers change. Pages stay in device pixels of the list's dpi and
 * are scaled to the output's resolution only at replay.
 */
#include "print/printer/PrintDevice.h"

#include "print/page/Replay.h"
#include "print/printer/PrinterList.h"
#include "ui/dialogs/Dialogs.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace yorozu {

namespace {

QPageSize::PageSizeId pageSizeId(Paper paper)
{
    // A4 is also the fallback for any value outside the enum.
    switch (paper) {
    case Paper::B5: return QPageSize::JisB5; // B5 as Japan knows it, 182 x 257 mm
    case Paper::A3: return QPageSize::A3;
    case Paper::A4: break;
    }
    return QPageSize::A4;
}

} // namespace

PageList pageListFor(const PrintArea& area, bool landscape)
{
    PageList out;
    out.dpi = area.dpi;
    out.width = area.width;
    out.height = area.height;
    // A paper size of 0 means none is known. The paper then becomes the printable area and the
    // offsets are dropped, so the page is shown with no margin.
    out.paperWidth = area.paperWidth > 0 ? area.paperWidth : area.width;
    out.paperHeight = area.paperHeight > 0 ? area.paperHeight : area.height;
    out.offsetX = area.paperWidth > 0 ? area.offsetX : 0;
    out.offsetY = area.paperHeight > 0 ? area.offsetY : 0;
    out.landscape = landscape;
    return out;
}

std::string printPages(const PageList& pages, QPrinter& printer)
{
    // An empty list counts as success. The painter is never begun, so no empty job reaches the
    // printer.
    if (pages.pages.empty())
        return {};
    QPainter painter;
    if (!painter.begin(&printer))
        return kPrintFailedMessage;
    // Pages laid out at one dpi are replayed at the printer's resolution. For example, 600-dpi
    // pages on a 1200-dpi printer are drawn at scale 2; a dpi of 0 leaves them unscaled.
    const double scale = pages.dpi > 0 ? printer.resolution() / static_cast<double>(pages.dpi) : 1.0;
    for (size_t i = 0; i < pages.pages.size(); ++i) {
        // The first page is the one begin() opened; each later page needs newPage. A refused page
        // ends the job at once.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return kPrintRefusedMessage;
        }
        replayPage(pages.pages[i], painter, pages.dpi, scale);
    }
    // end() returning true is not enough: a printer that failed or was aborted while spooling
    // reports it only through its state.
    if (!painter.end() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return kPrintRefusedMessage;
    return {};
}

std::string writePdf(const PageList& pages, Paper paper, const std::string& fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(fileName));
    // The PDF gets the pages' own resolution, the full page and no margins. Replay then runs at
    // scale 1, and device pixel (0, 0) is the paper's corner.
    printer.setResolution(pages.dpi);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(pageSizeId(paper)));
    printer.setPageOrientation(pages.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    PageList list = pages;
    if (list.pages.empty())
        list.pages.emplace_back(); // a PDF holds at least one page
    return printPages(list, printer);
}

ReferencePrinter::ReferencePrinter(int dpi, Paper paper) : dpi_(dpi), paper_(paper) {}

ReferencePrinter::~ReferencePrinter() = default;

bool ReferencePrinter::setup(Dialogs& dialogs)
{
    // The dialog printer is made once and kept, so choices made in the dialog carry over between
    // prints. Only the orientation is set again each time, from setOrientation.
    if (!dialogPrinter_) {
        dialogPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        dialogPrinter_->setOutputFormat(QPrinter::PdfFormat);
        dialogPrinter_->setPageSize(QPageSize(pageSizeId(paper_)));
    }
    dialogPrinter_->setPageOrientation(landscape_ ? QPageLayout::Landscape : QPageLayout::Portrait);
    return dialogs.printSetup(*dialogPrinter_);
}

PrintArea ReferencePrinter::area() const
{
    const QSizeF mm = QPageSize(pageSizeId(paper_)).size(QPageSize::Millimeter);
    PrintArea a;
    a.dpi = dpi_;
    // Whole pixels of the paper, cut as a driver cuts its printable area.
    const int w = static_cast<int>(mm.width() / 25.4 * dpi_);
    const int h = static_cast<int>(mm.height() / 25.4 * dpi_);
    // Landscape swaps the sides. Example: A4 is 210 x 297 mm, which at 600 dpi truncates to 4960 x
    // 7015 pixels.
    a.width = landscape_ ? h : w;
    a.height = landscape_ ? w : h;
    // The paper equals the printable area and the offsets stay 0, because this printer has no
    // margins.
    a.paperWidth = a.width;
    a.paperHeight = a.height;
    return a;
}

struct SystemPrinter::Watch {
    // The snapshot taken when the printer is made is the baseline that setup compares against.
    PrinterSnapshot snapshot = PrinterSnapshot::take();
};

SystemPrinter::SystemPrinter()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)), watch_(std::make_unique<Watch>())
{
}

SystemPrinter::~SystemPrinter() = default;

void SystemPrinter::setOrientation(bool landscape)
{
    printer_->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool SystemPrinter::setup(Dialogs& dialogs)
{
    // A printer added or removed since the last print: a new printer object
    // sees the new list; the orientation carries over.
    auto now = PrinterSnapshot::take();
    // The new printer object starts from defaults; the orientation is the only setting copied over
    // from the old one.
    if (!(now == watch_->snapshot)) {
        const auto orientation = printer_->pageLayout().orientation();
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(orientation);
        watch_->snapshot = std::move(now);
    }
    // With no printer installed, the user is told so and the printer is switched to PDF output, so
    // the dialog can still write a file.
    if (watch_->snapshot.count() == 0) {
        dialogs.information(QString::fromUtf8(kNoPrinterMessage));
        printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    return dialogs.printSetup(*printer_);
}

PrintArea SystemPrinter::area() const
{
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    const QRectF paper = printer_->paperRect(QPrinter::DevicePixel);
    // Width, height and dpi are given in PrintArea's declaration order. The offsets are the
    // printable area's corner relative to the paper's corner, both in device pixels at the
    // printer's resolution.
    PrintArea a{static_cast<int>(page.width()), static_cast<int>(page.height()), printer_->resolution()};
    a.paperWidth = static_cast<int>(paper.width());
    a.paperHeight = static_cast<int>(paper.height());
    a.offsetX = static_cast<int>(page.left() - paper.left());
    a.offsetY = static_cast<int>(page.top() - paper.top());
    return a;
}

std::string SystemPrinter::print(const PageList& pages)
{
    return printPages(pages, *printer_);
}

} // namespace yorozu

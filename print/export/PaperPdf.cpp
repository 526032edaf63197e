/*
 * Prints the page list as a PDF through QPrinter. The resolution, paper size and orientation come
 * from the page list. Full-page mode with zero margins puts the drawing origin at the paper's
 * corner. Each page is replayed, shifted by the printable offset. Any failure returns one of the
 * print messages instead of the empty text.
 */
#include "print/export/PaperPdf.h"

#include "print/page/Replay.h"
#include "print/printer/PrintDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace yorozu {

std::string writePaperPdf(const PageList& pages, const std::string& fileName)
{
    // When no dpi is set, 600 is assumed. When no paper size is set, the page size stands in.
    const int dpi = pages.dpi > 0 ? pages.dpi : 600;
    const int w = pages.paperWidth > 0 ? pages.paperWidth : pages.width;
    const int h = pages.paperHeight > 0 ? pages.paperHeight : pages.height;
    if (w <= 0 || h <= 0)
        return kPrintFailedMessage;
    // The paper in points, upright; the orientation turns it. A size close
    // to a named paper is taken as that paper, so viewers call it A4.
    const QSizeF upright(std::min(w, h) * 72.0 / dpi, std::max(w, h) * 72.0 / dpi);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(fileName));
    printer.setResolution(dpi);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(upright, QPageSize::Point));
    printer.setPageOrientation(w > h ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&printer))
        return kPrintFailedMessage;
    // The scale converts the page's pixels whenever QPrinter settles on a resolution other than
    // the one requested.
    const double scale = printer.resolution() / static_cast<double>(dpi);
    const Page blank;
    const size_t count = std::max<size_t>(1, pages.pages.size()); // a PDF holds at least one page
    for (size_t i = 0; i < count; ++i) {
        // Every page except the first begins with `newPage`. A refusal closes the painter before
        // returning.
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return kPrintRefusedMessage;
        }
        painter.save();
        painter.translate(pages.offsetX * scale, pages.offsetY * scale);
        replayPage(i < pages.pages.size() ? pages.pages[i] : blank, painter, dpi, scale);
        painter.restore();
    }
    // Writing errors may surface only when the painter ends, so both its result and the printer
    // state are checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return kPrintRefusedMessage;
    return {};
}

} // namespace yorozu

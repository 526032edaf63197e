#pragma once

#include "print/dispatch/PrintDispatch.h"
#include "print/images/PrintImages.h"
#include "print/page/PageItem.h"
#include "print/printer/PrintDevice.h"
#include "print/sheet/SheetLayouts.h"
#include "print/support/Sheets.h"
#include "ui/dialogs/ScriptedDialogs.h"

#include <QImage>

#include <filesystem>
#include <string>

namespace yorozu::test {

inline PageItem textItem(int x, int y, std::string text, const char* face = "ＭＳ ゴシック", int size = 12,
                         std::uint32_t colour = 0, bool bold = false)
{
    PageItem it;
    it.kind = ItemKind::Text;
    it.x = x;
    it.y = y;
    it.text = std::move(text);
    it.font = {face, size, bold};
    it.colour = colour;
    return it;
}

inline PageItem shapeItem(ItemKind kind, int x, int y, int x2, int y2, std::uint32_t colour = 0, int pen = 1,
                          PenStyle style = PenStyle::Solid, int corner = 0)
{
    PageItem it;
    it.kind = kind;
    it.x = x;
    it.y = y;
    it.x2 = x2;
    it.y2 = y2;
    it.colour = colour;
    it.penWidth = pen;
    it.penStyle = style;
    it.corner = corner;
    return it;
}

// An empty list on A4 paper (portrait or landscape) at `dpi`, its printable
// area inset by the given offset on every side.
inline PageList a4List(int dpi, bool landscape, int offsetX = 0, int offsetY = 0)
{
    PageList list;
    list.dpi = dpi;
    const int w = static_cast<int>(210 / 25.4 * dpi), h = static_cast<int>(297 / 25.4 * dpi);
    list.paperWidth = landscape ? h : w;
    list.paperHeight = landscape ? w : h;
    list.offsetX = offsetX;
    list.offsetY = offsetY;
    list.width = list.paperWidth - 2 * offsetX;
    list.height = list.paperHeight - 2 * offsetY;
    list.landscape = landscape;
    return list;
}

// A page with every kind of item, fonts, pens and brushes changing back and
// forth, so that objects are made, selected and deleted many times.
inline Page everyKindPage()
{
    Page page;
    page.push_back(textItem(300, 200, "御見積書", "ＭＳ 明朝", 22, 0, true));
    page.push_back(shapeItem(ItemKind::Line, 300, 420, 2000, 420, 0, 3));
    page.push_back(textItem(300, 600, "合計 \\713,433.-", "ＭＳ ゴシック", 12, 255));
    page.push_back(shapeItem(ItemKind::Line, 300, 700, 2000, 700, 16711680, 1, PenStyle::Dot));
    page.push_back(shapeItem(ItemKind::Rect, 250, 900, 2700, 1400, 0, 1));
    page.push_back(shapeItem(ItemKind::RoundRect, 250, 1500, 2700, 3800, 0, 8, PenStyle::Solid, 30));
    page.push_back(shapeItem(ItemKind::FillRect, 300, 1600, 900, 1700, 0xC0C0C0));
    page.push_back(shapeItem(ItemKind::FillRect, 1000, 1600, 1500, 1700, 0x00FF00));
    page.push_back(textItem(300, 2000, "品目ABC", "ＭＳＰ ゴシック", 12));
    page.push_back(textItem(300, 2200, "御見積書", "ＭＳ 明朝", 22, 0, true));
    page.push_back(shapeItem(ItemKind::Line, 300, 2400, 2000, 2400, 0, 3));
    PageItem image;
    image.kind = ItemKind::Image;
    image.x = 2200;
    image.y = 200;
    image.image = QImage(30, 20, QImage::Format_RGB32);
    image.image.fill(QColor(200, 0, 0));
    image.x2 = 2230;
    image.y2 = 220;
    page.push_back(image);
    page.push_back(textItem(300, 3000, "", "ＭＳ ゴシック", 12)); // nothing to draw
    return page;
}

// The estimate sheet of `lines` numbered lines as the window prints it,
// laid out for an A4 reference printer of `dpi`.
inline PageList sheetPages(const std::filesystem::path& programDir, int lines, int dpi = 600)
{
    Estimate doc;
    fillLines(doc, numberedLines(lines));
    doc.KNAME = "株式会社テスト";
    PrintImages images;
    ScriptedDialogs dialogs;
    dialogs.printSetups = {true};
    dialogs.inputs = {QString("1"), QString("9999")};
    ReferencePrinter printer(dpi, Paper::A4);
    SheetLayouts layouts;
    PrintDispatch dispatch({doc, programDir, images}, dialogs, printer, layouts);
    dispatch.print();
    return printer.printed;
}

} // namespace yorozu::test

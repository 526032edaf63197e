/*
 * Lays out the detail pages of an estimate sheet or a survey sheet from a grid of rows.
 * layoutSheet walks the rows page by page; for each page it draws the header, then SheetPainter's
 * table frame, one row per line and the footer. Column positions come from columnsFor and vertical
 * positions from verticalFor, both in page units. They depend on the orientation, the memo column,
 * the dimension column and the row height lineCode (100, 80 or another value such as 118). A page
 * range chooses which pages are drawn, and on the first page a remark row ends the layout.
 */
#include "print/sheet/EstimateSheet.h"

#include "core/calc/Format.h"
#include "core/calc/Numbers.h"
#include "core/copies/Continuation.h"
#include "core/copies/PrintCopy.h"
#include "core/document/Estimate.h"
#include "print/page/Faces.h"
#include "print/page/PageCanvas.h"
#include "print/sheet/SheetHeader.h"
#include "print/sheet/SheetSettings.h"

#include <algorithm>
#include <cmath>

namespace yorozu {

namespace {

// Column boundaries of the detail table, page units.
struct Columns {
    // Each field is the x of a vertical rule. memoW is the memo column's width, which is taken
    // from the right of the number columns.
    int left = 0, desc = 0, shape = 0, qty = 0, unit = 0, price = 0, amount = 0, right = 0;
    int memoW = 0;
    bool sunpou = true;
    // Without the dimension column, the description runs up to the shape rule and takes that
    // column's room.
    int descRight() const { return sunpou ? desc : shape; }
};

Columns columnsFor(const SheetSettings& s, const Estimate& doc)
{
    Columns c;
    const auto& k = s.company;
    if (k.printMemo && doc.memoVisible())
        c.memoW = (doc.memoMode == MemoMode::Numeric ? k.numericMemoWidth : k.memoWidth) * 14;
    c.sunpou = doc.Sunpou;
    const bool L = s.landscape;
    c.left = L ? 320 : 252;
    // The settings place the rule between description and dimension in steps of 14 from a base of
    // 1000 (portrait) or 1600 (landscape).
    c.desc = k.secondRulePosition * 14 + (L ? 1600 : 1000);
    c.shape = (L ? 2700 : 1792) - c.memoW;
    c.qty = (L ? 2980 : 1982) - c.memoW;
    c.unit = (L ? 3150 : 2122) - c.memoW;
    c.price = (L ? 3530 : 2428) - c.memoW;
    c.amount = (L ? 3920 : 2758) - c.memoW;
    c.right = L ? 3920 : 2758;
    return c;
}

// Vertical layout of the table on a page, page units.
struct Vertical {
    int frameTop, heading, firstLine, frameBottom, firstRow, rowSlots, footerY;
};

// Picks fixed positions by orientation, first or later page, and row height: index 1 for 100, 2
// for 80, 0 for any other value. Shorter rows fit more slots in about the same frame; for example,
// a later portrait page holds 29, 35 or 44 row slots.
Vertical verticalFor(bool landscape, bool first, int lineCode)
{
    const int i = lineCode == 100 ? 1 : lineCode == 80 ? 2 : 0;
    if (!landscape) {
        if (first) {
            constexpr int bottom[] = {3882, 3942, 3959}, row[] = {1670, 1662, 1653}, rowSlots[] = {19, 23, 29},
                          footer[] = {0, 50, 70};
            // The first page's table starts far lower (1500 against 320) to leave room for the
            // full header above it.
            return {1500, 1545, 1639, bottom[i], row[i], rowSlots[i], 3900 + footer[i]};
        }
        constexpr int bottom[] = {3882, 3956, 3976}, row[] = {490, 479, 468}, rowSlots[] = {29, 35, 44},
                      footer[] = {0, 70, 90};
        return {320, 365, 456, bottom[i], row[i], rowSlots[i], 3900 + footer[i]};
    }
    if (first) {
        constexpr int bottom[] = {2716, 2716, 2778}, row[] = {1448, 1438, 1428}, rowSlots[] = {11, 13, 17},
                      footer[] = {0, -10, 40};
        return {1300, 1330, 1417, bottom[i], row[i], rowSlots[i], 2746 + footer[i]};
    }
    constexpr int bottom[] = {2716, 2774, 2796}, row[] = {505, 495, 485}, rowSlots[] = {19, 23, 29},
                  footer[] = {0, 55, 70};
    return {356, 386, 474, bottom[i], row[i], rowSlots[i], 2746 + footer[i]};
}

// Windows colour values with red in the low byte: 255 is pure red and 16711680 (0xFF0000) pure
// blue.
constexpr std::uint32_t kRed = 255;
constexpr std::uint32_t kBlue = 16711680;

// A number cell in a picture, negative values as "▲" and the magnitude.
std::string pictureText(const std::string& cell, const char* picture)
{
    // An empty cell stays empty rather than showing 0. A negative is drawn as ▲ followed by its
    // formatted magnitude, so -1.5 becomes ▲ and the formatting of 1.5.
    if (cell.empty())
        return {};
    const Extended x = readNumber(cell);
    if (x < 0)
        return "▲" + formatPicture(-x, picture);
    return formatPicture(x, picture);
}

std::string amountText(const std::string& cell)
{
    if (cell.empty())
        return {};
    const Extended x = readNumber(cell);
    if (x < 0)
        return "▲" + formatThousands(-x, 0);
    return formatThousands(x, 0, 10);
}

bool isOneOf(const std::string& mark, std::initializer_list<const char*> marks)
{
    for (const char* m : marks)
        if (mark == m)
            return true;
    return false;
}

// What the table of a sheet lists: the print copy SGP for the estimate
// sheet, the survey copy SGS with its level tags for the survey sheet.
struct TableSource {
    const StringGrid& grid;
    bool survey = false;
    bool SYO_ARI = false; // small classifications are in use: middle headings are tagged "[中計]"
};

class SheetPainter {
public:
    // At row height 80 both shrinking minimums are fixed at 6; otherwise they come from the
    // settings.
    SheetPainter(PageCanvas& canvas, const Estimate& doc, const SheetSettings& s, int lineCode, const TableSource& source)
        : c_(canvas), doc_(doc), s_(s), k_(s.company), h_(lineCode), cols_(columnsFor(s, doc)), source_(source),
          g_(source.grid)
    {
        minDesc_ = lineCode == 80 ? 6 : k_.smallestFontSize;
        minMemo_ = lineCode == 80 ? 6 : k_.smallestFontSize2;
    }

    // Draws one page's frame, headings, horizontal rules and vertical rules. When remark rows are
    // reserved, the horizontal rules stop at slot rowSlots - b, where a thick rule separates the
    // detail rows from the remark area, and the vertical rules end above that area.
    void table(const Vertical& v, int remarkRows)
    {
        c_.setFace(kGothic);
        c_.setPen(k_.detailFrameWidth, s_.frameColour);
        c_.roundRect(cols_.left, v.frameTop, cols_.right, v.frameBottom, k_.cornerRounding);
        headings(v);
        // The clamp always keeps at least one detail slot: with 19 slots and 25 remark rows asked
        // for, b is 18.
        const int b = std::clamp(remarkRows, 0, v.rowSlots - 1);
        for (int n = 0; n < v.rowSlots; ++n) {
            // Example: with 19 slots and b = 5, rules n = 0 to 14 are drawn, the one at 14 thick;
            // slots 15 to 18 stay open for the remarks.
            if (b > 0 && n > v.rowSlots - b)
                break;
            const bool thick = n == 0 || (b > 0 && n == v.rowSlots - b);
            c_.setPen(thick ? k_.detailFrameWidth : k_.horizontalRuleWidth, s_.frameColour);
            const int y = v.firstLine + n * h_;
            c_.line(cols_.left, y, cols_.right, y);
        }
        // The vertical rules stop b row heights above the frame's bottom.
        const int bottom = v.frameBottom - b * h_;
        if (cols_.sunpou) {
            c_.setPen(k_.verticalRuleWidth, s_.frameColour, PenStyle::Dot);
            c_.line(cols_.desc, v.frameTop, cols_.desc, bottom);
        }
        c_.setPen(k_.verticalRuleWidth, s_.frameColour);
        for (int x : {cols_.shape, cols_.qty, cols_.unit, cols_.price})
            c_.line(x, v.frameTop, x, bottom);
        if (cols_.memoW != 0)
            c_.line(cols_.amount, v.frameTop, cols_.amount, bottom);
    }

    // Draws one grid row at Y: the description, a level tag on survey sheets, the dimension, the
    // four number columns each in its own colour, then the memo and, with cost printing, the cost
    // line. The mark in column 1 chooses the colours: * and ~ colour every column as a subtotal, a
    // backslash colours every column as a discount, and !, $, |, _ and ^ colour only quantity,
    // unit and unit price as a total.
    void row(int r, int Y)
    {
        const auto& g = g_;
        const std::string& mark = g.cell(1, r);
        const std::string& desc = g.cell(col::Description, r);
        // With cost printing the figures move 25 units up, and the cost line goes 25 below Y.
        const int v = doc_.GENKA_P ? -25 : 0;

        const auto dataColour = static_cast<std::uint32_t>(k_.dataColour);
        const auto numberColour = static_cast<std::uint32_t>(k_.numberColour);
        std::uint32_t descColour = dataColour, unitColour = dataColour;
        std::uint32_t qtyColour = numberColour, priceColour = numberColour, amountColour = numberColour;
        if (isOneOf(mark, {"*", "~"}))
            descColour = qtyColour = unitColour = priceColour = amountColour = static_cast<std::uint32_t>(k_.subtotalColour);
        else if (mark == "\\")
            descColour = qtyColour = unitColour = priceColour = amountColour = static_cast<std::uint32_t>(k_.discountColour);
        else if (isOneOf(mark, {"!", "$", "|", "_", "^"}))
            qtyColour = unitColour = priceColour = static_cast<std::uint32_t>(k_.totalColour);
        // The subtotal and middle-total labels override only the amount's colour, after the mark
        // has set the others.
        if (desc == label::Syokei)
            amountColour = static_cast<std::uint32_t>(k_.subtotalColour);
        else if (desc == label::Cyukei)
            amountColour = static_cast<std::uint32_t>(k_.totalColour);

        description(r, Y, mark, desc, descColour);
        if (source_.survey)
            levelTag(r, Y);
        if (cols_.sunpou)
            fitted(g.cell(col::Shape, r), cols_.desc + 10, cols_.shape - cols_.desc - 20,
                   cols_.shape - cols_.desc - 30, Y, dataColour, minDesc_);

        // Quantity, unit, unit price, amount.
        const int numberSize = s_.numberSizeGiven ? s_.numberSizeRows : (doc_.GENKA_P ? 11 : 12);
        c_.setFace(k_.numberFontName);
        c_.setSize(numberSize);
        c_.setBold(false);
        // The same size-dependent offset, together with v, is added to every figure of the row.
        const int adj = adjFor(numberSize);
        c_.setColour(qtyColour);
        figure(cols_.shape, cols_.qty, Y + v + adj, pictureText(g.cell(col::Quantity, r), "###,##0.###"));

        const std::string& unit = g.cell(col::Unit, r);
        if (!unit.empty()) {
            c_.setFace(k_.dataFontName);
            c_.setSize(s_.dataSizeGiven ? s_.dataSizeRows : (doc_.GENKA_P ? 11 : 12));
            c_.setColour(unitColour);
            // The unit is shrunk to fit 140 units, and each size step it lost moves it 2 units
            // down.
            const auto f = c_.fit(unit, 140, 2, 140, 256);
            c_.centred(cols_.qty, cols_.unit, Y + v + 2 * f.steps, unit);
        }

        c_.setFace(k_.numberFontName);
        c_.setSize(numberSize);
        c_.setColour(priceColour);
        figure(cols_.unit, cols_.price, Y + v + adj, pictureText(g.cell(col::UnitPrice, r), "###,##0.##"));
        std::string amount = amountText(g.cell(col::Amount, r));
        // An amount under the _ mark is shown in parentheses.
        if (mark == "_" && !amount.empty())
            amount = "(" + amount + ")";
        c_.setColour(amountColour);
        figure(cols_.price, cols_.amount, Y + v + adj, amount);

        if (cols_.memoW != 0 && k_.printMemo)
            memo(r, Y);
        if (doc_.GENKA_P)
            costLine(r, Y, mark);
    }

    // Draws the remark rows (mark @), from firstRemark to the grid's end, in the space reserved at
    // the bottom of the first page. Y first moves down in whole row heights to the remark area's
    // top. One size is then used for all remarks: the smallest any of them needed to fit.
    void remarks(int firstRemark, int Y, const Vertical& v, int remarkRows)
    {
        const auto& g = g_;
        const int last = g.rowCount() - 1;
        const int stop = v.frameBottom - remarkRows * h_;
        // Example: Y 2800 and a stop of 3292 (3882 - 5 x 118) step by 118 up to 3390, the first
        // row position at or past the stop.
        while (Y < stop)
            Y += h_;
        c_.setFace(kPGothic);
        c_.setFace(k_.dataFontName);
        c_.setSize(s_.dataSizeRows);
        c_.setColour(static_cast<std::uint32_t>(k_.dataColour));
        Y += 30;
        const int x = cols_.left + 100;
        const int available = cols_.right - 100 - x;
        // One size for every line: the one at which the longest fits.
        int size = s_.dataSizeRows;
        for (int r = firstRemark; r <= last; ++r) {
            if (g.cell(1, r) != "@")
                continue;
            c_.setSize(size);
            c_.fit(g.cell(col::Description, r), available, 2, available, 256);
            size = std::min(size, c_.font().size);
        }
        c_.setSize(size);
        // Remark lines are closer together than table rows: 70 units apart at row heights 118 and
        // 100, 64 otherwise.
        const int step = h_ == 118 ? 70 : h_ == 100 ? 70 : 64;
        // The limit is the frame's bottom less 10 units, converted to device pixels and rounded
        // up.
        const int limit = static_cast<int>(std::ceil(static_cast<long double>(c_.geometry.sy) * (v.frameBottom - 10)));
        for (int r = firstRemark; r <= last; ++r) {
            if (g.cell(1, r) != "@")
                continue;
            c_.text(x, Y, g.cell(col::Description, r));
            Y += step;
            // The check runs after each line is drawn, so the next line is left out once its em
            // height below its device y would reach the limit.
            if (truncate(c_.emHeight() + static_cast<long double>(Y) * c_.geometry.sy) >= limit)
                break;
        }
    }

    // Later pages print the company name on the left and a centred page label, which gets a 明細
    // prefix on the survey sheet. On a survey sheet of an estimate kind, the first page instead
    // refers to the separate sheet. The tax note appears only on estimate kinds, unless
    // doc.HIKAZEI is set or the settings omit it; its wording states whether tax is included.
    void footer(const Vertical& v, bool first, int pageNumber)
    {
        c_.setFace(k_.fixedFontName);
        // Fixed texts at 11 points or more are drawn one point smaller.
        c_.setSize(s_.fixedSize >= 11 ? s_.fixedSize - 1 : s_.fixedSize);
        c_.setBold(false);
        c_.setColour(s_.fixedColour);
        const bool estimate = s_.kind != SheetKind::Invoice && s_.kind != SheetKind::Delivery;
        const bool note = estimate && !doc_.HIKAZEI && !k_.omitTaxNote;
        // Tax counts as included when doc.UTIZEI is set, or when the settings print tax and
        // doc.TANKA is not set.
        const bool included = doc_.UTIZEI || (k_.printTax && !doc_.TANKA);
        const char* noteText = s_.landscape
                                   ? (included ? "※上記金額には消費税が含まれます。" : "※上記金額には消費税が含まれません。")
                                   : (included ? "※上記金額は消費税を含みます。" : "※上記金額は消費税を含みません。");
        if (!first) {
            c_.text(cols_.left, v.footerY, k_.companyName);
            const std::string number = std::to_string(pageNumber) + " 】";
            const std::string label = !source_.survey ? "【 " + number
                                      : s_.landscape  ? "明細-【 " + number
                                                      : "明細 【 " + number;
            c_.centred(cols_.left, cols_.right, v.footerY, label);
        } else if (source_.survey && estimate) {
            // The survey lists the headings only; the lines go out on a sheet of their own.
            c_.text(cols_.left, v.footerY, "◎見積明細は別紙参照ください。");
        }
        if (note)
            c_.rightEdge(cols_.right, v.footerY, noteText);
    }

private:
    // The level of a survey heading row: a middle heading is a "[中計]" when
    // small classifications are in use, else a "[小計]"; a small heading is
    // a "[小計]"; a large one has no tag.
    void levelTag(int r, int Y)
    {
        const bool large = !g_.cell(col::Dai, r).empty();
        const bool middle = !g_.cell(col::Cyu, r).empty();
        const bool small = !g_.cell(col::Syo, r).empty();
        const bool middleHeading = !large && middle && !small;
        if (!middleHeading && !small)
            return;
        // A middle heading is tagged [中計] only when small classifications are in use; in every
        // other tagged case the tag is [小計] in the subtotal colour.
        const bool cyukei = middleHeading && source_.SYO_ARI;
        c_.setFace(kPGothic);
        c_.setFace(k_.dataFontName);
        c_.setSize(s_.dataSizeRows);
        c_.setBold(false);
        c_.setColour(static_cast<std::uint32_t>(cyukei ? k_.totalColour : k_.subtotalColour));
        c_.centred(cols_.unit, cols_.price, Y + 4, cyukei ? "[中計]" : "[小計]");
    }

    void headings(const Vertical& v)
    {
        c_.setFace(kPGothic);
        c_.setFace(k_.fixedFontName);
        c_.setSize(s_.fixedSize >= 11 ? s_.fixedSize - 1 : s_.fixedSize);
        c_.setBold(false);
        c_.setColour(s_.fixedColour);
        const int y = v.heading + adjFor(c_.font().size);
        std::string descHeading = cols_.sunpou ? "摘　　  　　要" : "摘　　  　　　　　　要";
        if (!s_.descriptionHeading.empty())
            descHeading = s_.descriptionHeading;
        c_.centred(cols_.left, cols_.descRight(), y, descHeading);
        if (cols_.sunpou)
            c_.centred(cols_.desc, cols_.shape, y, s_.shapeHeading.empty() ? "形状・寸法" : s_.shapeHeading);
        // Each heading is centred in a fixed width from its column's left rule. The widths 190,
        // 140, 306 and 330 equal the portrait column widths; the landscape columns are wider, so
        // there the headings sit towards their left.
        c_.centred(cols_.shape, cols_.shape + 190, y, "数 量");
        c_.centred(cols_.qty, cols_.qty + 140, y, "単位");
        c_.centred(cols_.unit, cols_.unit + 306, y, "単　価");
        c_.centred(cols_.price, cols_.price + 330, y, "金　額");
        if (cols_.memoW != 0)
            c_.centred(cols_.amount, cols_.amount + cols_.memoW, y, doc_.SG1.cell(col::Memo, 0));
    }

    // A figure right-aligned in the column from x0 to x1. One wider than the
    // column at the row size (a quantity like 120.25, a nine-digit price)
    // is drawn smaller on the same line instead of running over the
    // column's line into its neighbour; a figure that fits keeps its size.
    void figure(int x0, int x1, int y, const std::string& text)
    {
        if (text.empty())
            return;
        const int size = c_.font().size;
        const int available = x1 - x0 - 30;
        c_.fit(text, available, 2, available, 256);
        c_.right(x1, y, text);
        // The row size is restored here because fit may have lowered it.
        c_.setSize(size);
    }

    // Shrinks a row text into its column, splitting it in two at the minimum.
    void fitted(const std::string& text, int x, int available, int splitWidth, int Y, std::uint32_t colour,
                int minimum, int indent = 0)
    {
        if (text.empty())
            return;
        c_.setFace(kPGothic);
        c_.setFace(k_.dataFontName);
        c_.setSize(s_.dataSizeRows);
        c_.setBold(false);
        c_.setColour(colour);
        // fit reports how many steps it shrank the text and, when the text still does not fit at
        // the minimum, the two halves to draw instead.
        const auto f = c_.fit(text, available, minimum, splitWidth, 256);
        const int dx = c_.geometry.mapX(x) + indent;
        if (!f.split) {
            // A single line moves 2 units down for each step it was shrunk, so a smaller text sits
            // lower in the row.
            c_.textDevice(dx, c_.geometry.mapY(Y + 2 * f.steps), f.first);
            return;
        }
        // The two lines sit at fixed places in the row. They do not move
        // down with the steps the text was shrunk by, as a single line
        // does: after the many steps down to the smallest size the second
        // line would run over the rule under the row.
        const int up = h_ == 80 ? 3 : 15, down = h_ == 80 ? 32 : 30;
        // At row height 80 the two lines sit 3 above and 32 below Y, otherwise 15 above and 30
        // below: 35 or 45 units apart.
        c_.textDevice(dx, c_.geometry.mapY(Y - up), f.first);
        c_.textDevice(dx, c_.geometry.mapY(Y + down), f.second);
    }

    // A * row, unless costs are printed, shows a fixed subtotal label in the unit-price column
    // instead of its text. ~ and % rows centre their text over the description, and $, _, ^ and |
    // rows centre it in the unit-price column. Every other row is left-aligned, indented by its
    // leading ideographic spaces and shrunk to fit.
    void description(int r, int Y, const std::string& mark, const std::string& desc, std::uint32_t colour)
    {
        if (mark == "*" && !doc_.GENKA_P) {
            c_.setFace(kPGothic);
            c_.setFace(k_.dataFontName);
            c_.setSize(s_.dataSizeRows);
            c_.setColour(static_cast<std::uint32_t>(k_.subtotalColour));
            c_.centred(cols_.unit, cols_.price, Y + 4, "【小 計】");
            return;
        }
        const bool centredHere = isOneOf(mark, {"~", "%"});
        const bool centredInPrice = isOneOf(mark, {"$", "_", "^", "|"});
        if (centredHere || centredInPrice) {
            if (desc.empty())
                return;
            c_.setFace(kPGothic);
            c_.setFace(k_.dataFontName);
            c_.setSize(s_.dataSizeRows);
            std::uint32_t centredColour = static_cast<std::uint32_t>(k_.dataColour);
            if (mark == "~")
                centredColour = static_cast<std::uint32_t>(k_.totalColour);
            else if (centredInPrice && desc == label::Syokei)
                centredColour = static_cast<std::uint32_t>(k_.subtotalColour);
            else if (centredInPrice && desc == label::Cyukei)
                centredColour = static_cast<std::uint32_t>(k_.totalColour);
            c_.setColour(centredColour);
            // A label is shrunk into the column it is centred in: the
            // subtotal labels are wider than the unit-price column at the
            // row size and would otherwise run over its lines.
            const int width = centredHere ? cols_.descRight() - cols_.left - 30 : cols_.price - cols_.unit - 30;
            const auto f = c_.fit(desc, width, 2, width, 256);
            if (centredHere)
                c_.centred(cols_.left, cols_.descRight(), Y + 2 * f.steps, desc);
            else
                c_.centred(cols_.unit, cols_.price, Y + 2 * f.steps, desc);
            return;
        }
        // The text is cut to 768 bytes, which is 256 characters of three UTF-8 bytes each.
        std::string text = desc.substr(0, std::min<size_t>(desc.size(), 256 * 3));
        int indent = 0;
        // Leading ideographic spaces become an indent of their measured width at the row size. The
        // available width shrinks by that indent, but the split width does not.
        if (text.rfind("　", 0) == 0) {
            c_.setFace(kPGothic);
            c_.setFace(k_.dataFontName);
            c_.setSize(s_.dataSizeRows);
            const int n = stripLeadingIdeographicSpaces(text);
            std::string spaces;
            for (int i = 0; i < n; ++i)
                spaces += "　";
            indent = c_.width(spaces);
        }
        const int column = cols_.descRight() - cols_.left;
        // The description starts 18 units right of the left rule.
        fitted(text, cols_.left + 18, column - 30 - indent, column - 30, Y, colour, minDesc_, indent);
        (void)r;
    }

    void memo(int r, int Y)
    {
        const std::string& text = g_.cell(col::Memo, r);
        if (text.empty())
            return;
        // Text memos are fitted like the description; numeric memos are right-aligned as amounts
        // at the table's right edge.
        if (doc_.memoMode == MemoMode::Text) {
            fitted(text, cols_.amount + 10, cols_.memoW - 20, cols_.memoW - 30, Y,
                   static_cast<std::uint32_t>(k_.dataColour), minMemo_);
            return;
        }
        c_.setFace(k_.numberFontName);
        c_.setColour(static_cast<std::uint32_t>(k_.dataColour));
        c_.right(cols_.right, Y + adjFor(c_.font().size), amountText(text));
    }

    // Draws a line below the row. In red, the margin (amount less cost) goes in the quantity
    // column; in blue, the rate goes in the unit column; in red again, the cost price and cost
    // total go in the unit-price and amount columns. Rows marked @ or # get only the cost price
    // and cost total.
    void costLine(int r, int Y, const std::string& mark)
    {
        const auto& g = g_;
        const int y = Y + 25;
        c_.setFace(k_.numberFontName);
        c_.setSize(11);
        const bool plain = mark != "@" && mark != "#";
        const std::string& amountCell = g.cell(col::Amount, r);
        const std::string& costCell = g.cell(col::CostTotal, r);
        if (plain && !amountCell.empty() && !costCell.empty()) {
            Extended amount = readNumber(amountCell);
            // With tax-included prices, the amount is first taken back to its net value at 5% and
            // rounded by the fraction mode: 0 truncates, 1 rounds up, 2 uses Roundoff. For
            // example, 10500 gives 10000, and 1000 gives 952.38, which becomes 952 or 953
            // depending on the mode.
            if (doc_.UTIZEI) {
                const Extended net = amount / 1.05L;
                switch (k_.netFractionMode) {
                case 0: amount = Int(net); break;
                case 1: amount = std::ceil(net); break;
                case 2: amount = static_cast<Extended>(Roundoff(net)); break;
                default: break;
                }
            }
            // A zero amount leaves the margin blank.
            if (amount != 0) {
                const Extended margin = amount - readNumber(costCell);
                const std::string text = margin < 0 ? "▲" + formatPicture(-margin, "###,##0.###")
                                                    : formatPicture(margin, "###,##0.###");
                // A margin of five figures or more is wider than the quantity
                // column at 11 points; like every figure it shrinks into its
                // column on its line.
                c_.setColour(kRed);
                figure(cols_.shape, cols_.qty, y, text);
            }
        }
        const std::string& rate = g.cell(col::Rate, r);
        if (plain && !rate.empty()) {
            // A rate with its decimal and "%" is wider than the unit column
            // at 11 points; it shrinks into the column as the unit above it does.
            const std::string text = rate + "%";
            c_.setColour(kBlue);
            const int width = cols_.unit - cols_.qty - 20;
            const auto f = c_.fit(text, width, 2, width, 256);
            c_.centred(cols_.qty, cols_.unit, y + 2 * f.steps, text);
            // The size goes back to 11 because fit may have lowered it for the rate.
            c_.setSize(11);
        }
        c_.setColour(kRed);
        c_.right(cols_.price, y, pictureText(g.cell(col::CostPrice, r), "###,##0.##"));
        c_.right(cols_.amount, y, amountText(costCell));
    }

    PageCanvas& c_;
    const Estimate& doc_;
    const SheetSettings& s_;
    const CompanySettings& k_;
    int h_;
    Columns cols_;
    TableSource source_;
    const StringGrid& g_;
    int minDesc_ = 8, minMemo_ = 8;
};

// Draws the pages from range.start to range.end. The first row of each page follows from the
// capacities: page 1 starts at row 1, and page p at firstCapacity + 1 + (p - 2) x laterCapacity,
// so capacities 19 and 29 put page 3 at row 49. A start past the last row returns the list with no
// pages.
PageList layoutSheet(const Estimate& doc, const TableSource& source, const std::filesystem::path& programDir,
                     const PrintImages& images, int lineCode, PageRange range, PrintArea area, TextMeasure& measure)
{
    const SheetSettings s = SheetSettings::read(programDir, doc);
    PageList out = pageListFor(area, s.landscape);
    auto geometry = PageGeometry::forSheet(area.width, area.height, s.landscape, s.company.sheetLeft,
                                           s.company.sheetUp, lineCode);
    PageCanvas c(out, measure, geometry);
    SheetPainter painter(c, doc, s, lineCode, source);
    const StringGrid& grid = source.grid;

    int remarkRows = s.company.remarkLines;
    // In portrait, the reserved remark rows are capped at 22 for row height 100 and at 28 for 80.
    if (!s.landscape)
        remarkRows = std::min(remarkRows, lineCode == 100 ? 22 : lineCode == 80 ? 28 : remarkRows);
    const auto spacing = lineCode == 100 ? LineSpacing::Middle : lineCode == 80 ? LineSpacing::Small : LineSpacing::Large;
    const auto capacity = pageCapacity(doc.MUKI, spacing, s.company.remarkLines);
    // Capacities of at least 1 make every page advance through the rows.
    const int firstCapacity = std::max(1, capacity.first);
    const int laterCapacity = std::max(1, capacity.later);
    const int last = grid.rowCount() - 1;
    int row = range.start <= 1 ? 1 : firstCapacity + 1 + (range.start - 2) * laterCapacity;
    if (row > last)
        return out;

    int page = std::max(1, range.start);
    bool first = page == 1;
    bool shifted = false;
    for (;;) {
        // From the second page on, the geometry moves up once, by 14 units at row height 100 and
        // by 20 at 80. The shifted flag keeps it from moving again on later pages.
        if (!first && !shifted) {
            if (lineCode == 100)
                c.geometry.offY -= c.geometry.scaledY(14);
            else if (lineCode == 80)
                c.geometry.offY -= c.geometry.scaledY(20);
            shifted = true;
        }
        c.beginPage();
        const Vertical v = verticalFor(s.landscape, first, lineCode);
        if (first)
            drawFirstPageHeader(c, doc, s, images);
        else
            drawLaterPageHeader(c, doc, s);
        painter.table(v, first ? remarkRows : 0);
        c.setSize(11);
        c.setColour(s.printIniColour);
        int Y = v.firstRow;
        bool ended = false;
        const int rows = first ? firstCapacity : laterCapacity;
        for (int n = 0; n < rows && row <= last; ++n, ++row) {
            // On the first page, a remark row draws all the remarks and ends the layout. On later
            // pages, or when no remark rows are reserved, @ rows are drawn as ordinary rows.
            if (first && remarkRows > 0 && grid.cell(1, row) == "@") {
                painter.remarks(row, Y, v, remarkRows);
                ended = true;
                break;
            }
            painter.row(row, Y);
            Y += lineCode;
        }
        painter.footer(v, first, page);
        // The loop ends after a remarks block, after the last row, or at the range's end page,
        // whichever comes first.
        if (ended || row > last || page >= range.end)
            break;
        ++page;
        first = false;
    }
    return out;
}

} // namespace

PageList layoutEstimateSheet(const Estimate& doc, const std::filesystem::path& programDir, const PrintImages& images,
                             int lineCode, PageRange range, PrintArea area, TextMeasure& measure)
{
    // The estimate sheet lists the print copy SGP, with no survey tags.
    return layoutSheet(doc, {doc.SGP}, programDir, images, lineCode, range, area, measure);
}

PageList layoutSurveySheet(const Estimate& doc, const std::filesystem::path& programDir, const PrintImages& images,
                           int lineCode, PageRange range, PrintArea area, TextMeasure& measure)
{
    // Which levels are in use is decided on the sheet's lines as the print
    // copy decides it: small codes count only under middle and large ones.
    GridRows lines = SGP_CLEAR(doc.SG1_END());
    SGP_COPY(lines, doc);
    PrintCopyFlags flags;
    // The levels are decided on a fresh copy of the sheet's lines, while the table itself lists
    // the survey copy SGS; only SYO_ARI is used from the flags.
    DAI_CYU_SYO(lines, flags);
    return layoutSheet(doc, {doc.SGS, true, flags.SYO_ARI}, programDir, images, lineCode, range, area, measure);
}

} // namespace yorozu

/*
 * Draws the header of the estimate, invoice and delivery-note sheets: the full header on the first
 * page and a short customer-and-number line on later pages. One constant table per orientation
 * holds every position in page units, and `s.landscape` picks between them. The `header` functions
 * draw one element each and are shared through HeaderParts. Each element sets the fonts it needs
 * before drawing through `fixedFont`, `numberFont` and `dataFont`, which also clear bold, and
 * `drawFirstPageHeader` calls the elements in a fixed order.
 */
#include "print/sheet/SheetHeader.h"

#include "core/calc/Format.h"
#include "core/calc/Numbers.h"
#include "core/document/Estimate.h"
#include "files/estimate/JapaneseEra.h"
#include "files/text/IntText.h"
#include "print/images/PrintImages.h"
#include "print/page/Faces.h"
#include "print/page/PageCanvas.h"
#include "print/sheet/HeaderParts.h"
#include "print/sheet/SheetSettings.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace yorozu {

namespace {

using header::CompanyLayout;
using header::CustomerLayout;
using header::DateLayout;
using header::NumberLayout;
using header::Point;
using header::TitleLayout;

// Where the first page's header elements sit, in page units.
struct HeaderLayout {
    NumberLayout number;
    TitleLayout title;
    DateLayout date;
    CustomerLayout customer;
    // Positions of the one or two introductory lines under the customer.
    Point intro1, intro2;
    // `labelX` and `valueX` are where the field labels and values start, and `valueLineX1` is
    // where each field's dotted underline ends.
    int labelX, valueX, valueLineX1;
    // Both arrays are indexed like the five rows that `drawFields` builds: the text y and the
    // underline y of each row.
    std::array<int, 5> fieldY, fieldLineY;
    CompanyLayout company;
    // Corners of the rounded total-amount box, the positions of its label and amount, and where
    // the unit-price note goes instead of an amount.
    Point amountBox0, amountBox1, amountLabel, amount, tankaText;
};

// Aggregate-initialised in member order. For example, the number label sits at (2160, 280) and the
// number at (2250, 280), the dotted line runs from 2160 to 2600 at y 350, and a bigAdj of -6 moves
// the number up 6 units at 14 points or more.
constexpr HeaderLayout kPortrait{
    {{2160, 280}, {2250, 280}, 2160, 2600, 350, -6},
    {252, 2758, 250, 370, 378},
    {400, 2060, 2140, 2200, 2280, 2370, 2390, 2430, 2520, 2540, 2580, 2020, 2680, 470},
    {210, 568, 500, 574, 1600, 658, 1400},
    {308, 686}, {308, 740}, 280, 600, 1600,
    {850, 936, 1022, 1108, 1194}, {920, 1006, 1092, 1176, 1260},
    {{1820, 570}, {1820, 640}, {1750, 770}, {1800, 882}, {1974, 882}, {1974, 966}, {1820, 1040}, {1820, 1110},
     {1850, 1190}, {2300, 1190},
     1974, 2655, 1270, 1478, 2198, 2422,
     {1650, 650}, {2000, 600}, {2370, 1300}, {2146, 1300}, {1922, 1300}},
    {252, 1286}, {1544, 1460}, {322, 1330}, {780, 1330}, {680, 1330}};

// Same member order as the portrait table. Here the title is centred between 320 and 3920.
constexpr HeaderLayout kLandscape{
    {{3330, 160}, {3430, 160}, 3300, 3850, 240, -6},
    {320, 3920, 180, 300, 308},
    {260, 3250, 3330, 3390, 3470, 3550, 3570, 3620, 3700, 3720, 3770, 3210, 3850, 330},
    {350, 384, 316, 390, 1800, 468, 1400},
    {360, 500}, {360, 554}, 430, 750, 2000,
    {640, 726, 812, 896, 981}, {710, 796, 882, 966, 1050},
    {{2820, 364}, {2820, 434}, {2700, 500}, {2700, 580}, {2874, 662}, {2874, 746}, {2720, 820}, {2720, 890},
     {2750, 970}, {3200, 970},
     2974, 3655, 1060, 1264, 3198, 3422,
     {2600, 400}, {3000, 450}, {3350, 1090}, {3126, 1090}, {2902, 1090}},
    {350, 1090}, {1600, 1264}, {430, 1130}, {850, 1130}, {750, 1130}};

// This title is also the width reference: `drawTitle` places the double underline by its width for
// every kind of sheet.
constexpr const char* kEstimateTitle = "御　見　積　書";
// Field labels are spread to the width of this label in the fixed font, so all five labels line
// up.
constexpr const char* kReference = "有 効 期 限";

// Returns the device x that centres a text of device width w between page x values x0 and x1. With
// sx 1, offX 0, x0 252, x1 2758 and w 500, it gives (2506 - 500) / 2 + 252 = 1255.
int centredDevice(PageCanvas& c, int x0, int x1, int w)
{
    const auto& g = c.geometry;
    return truncate((static_cast<long double>(x1 - x0) * g.sx - w) * 0.5L + static_cast<long double>(x0) * g.sx +
                    g.offX);
}

// Leading ASCII and full-width spaces go.
std::string trimLeadingSpaces(std::string text)
{
    // Each pass removes one leading space. The full-width space is three bytes, which matches its
    // UTF-8 encoding. Empty or space-free text comes back unchanged.
    for (;;) {
        if (text.rfind(" ", 0) == 0)
            text.erase(0, 1);
        else if (text.rfind("　", 0) == 0)
            text.erase(0, 3);
        else
            return text;
    }
}

// Builds five label/value rows. Row 0 is the project title, drawn only when `printTitle` is set.
// For invoices and delivery notes, rows 1-4 give the transfer heading and bank details; otherwise
// they give delivery date, place, payment terms and validity.
void drawFields(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const HeaderLayout& L)
{
    using namespace header;
    const auto& k = s.company;
    struct Field {
        std::string label, value;
        bool shown;
    };
    std::array<Field, 5> fields;
    fields[0] = {k.titleCaption, doc.Kouji, k.printTitle};
    if (s.kind == SheetKind::Invoice || s.kind == SheetKind::Delivery) {
        // The heading row has no value, but it still gets its dotted underline.
        fields[1] = {"[振込み先]", "", true};
        fields[2] = {"金融機関名", k.bankName, true};
        fields[3] = {"口座番号", k.accountNumber, true};
        fields[4] = {"口座名義", k.accountHolder, true};
    } else {
        fields[1] = {k.deliveryDateCaption, doc.Nouki, true};
        fields[2] = {k.deliveryPlaceCaption, doc.Basyo, true};
        fields[3] = {k.paymentTermsCaption, doc.Joken, true};
        fields[4] = {k.validityCaption, doc.Kigen, true};
    }
    for (size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].shown)
            continue;
        // A hidden row keeps its y slot, so the rows below never move up.
        const int y = L.fieldY[i];
        fixedFont(c, s);
        c.spread(L.labelX, y, fields[i].label, c.width(kReference));
        dataFont(c, s, s.dataSizeHeader);
        // The value is fitted to 1000 units, with 8 passed for the first row and 6 for the others.
        // When it splits, the two parts go 20 units above and 25 below the row's y.
        const auto fitted = c.fit(fields[i].value, 1000, i == 0 ? 8 : 6, 1000, 100);
        if (fitted.split) {
            c.text(L.valueX, y - 20, fitted.first);
            c.text(L.valueX, y + 25, fitted.second);
        } else {
            c.text(L.valueX, y, fitted.first);
        }
        // The underline is drawn even when the value is empty.
        c.setPen(1, s.frameColour, PenStyle::Dot);
        c.line(L.valueX, L.fieldLineY[i], L.valueLineX1, L.fieldLineY[i]);
    }
}

void drawAmountBox(PageCanvas& c, const SheetSettings& s, const HeaderLayout& L)
{
    // Pen width and corner rounding come from the company settings.
    c.setPen(s.company.amountFrameWidth, s.frameColour);
    c.roundRect(L.amountBox0.x, L.amountBox0.y, L.amountBox1.x, L.amountBox1.y, s.company.cornerRounding);
}

// For unit-price estimates (TANKA), a note replaces the amount; only invoices keep their label
// then. A zero total leaves just the label.
void drawAmount(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const HeaderLayout& L)
{
    using namespace header;
    c.setFace(kGothic);
    fixedFont(c, s);
    c.setSize(18);
    if (s.kind == SheetKind::Invoice)
        c.text(L.amountLabel.x, L.amountLabel.y, "請求金額");
    else if (!doc.TANKA)
        c.text(L.amountLabel.x, L.amountLabel.y, "合計金額");
    if (doc.TANKA) {
        dataFont(c, s, 18);
        c.text(L.tankaText.x, L.tankaText.y, "単価御見積り");
        return;
    }
    if (doc.KINGAKU_KEI == 0)
        return;
    std::string amount;
    // The tax-inclusive total is used only when the sheet shows tax and the estimate is neither
    // tax-exempt nor tax-included. Otherwise `KINGAKU_KEI / 10000 * 10000` is used, which for an
    // integer total drops the last four digits: 1234567 gives 1230000.
    const bool inclusive = s.kind == SheetKind::Invoice || s.kind == SheetKind::Delivery || s.company.printTax;
    if (!doc.HIKAZEI && !doc.UTIZEI && inclusive)
        amount = formatMoney(doc.ZEIKOMI_KEI);
    else
        amount = formatMoney(doc.KINGAKU_KEI / 10000 * 10000);
    numberFont(c, s, 18);
    c.text(L.amount.x, L.amount.y, "\\" + amount + ".-");
}

} // namespace

namespace header {

// Returns part of a constexpr table, so the reference stays valid for the whole program.
const CompanyLayout& sheetCompanyLayout(bool landscape)
{
    return landscape ? kLandscape.company : kPortrait.company;
}

// Each font helper sets face, size, colour and bold off. Callers that want bold set it afterwards,
// as `drawFreeTexts` does.
void fixedFont(PageCanvas& c, const SheetSettings& s)
{
    c.setFace(s.company.fixedFontName);
    c.setSize(s.fixedSize);
    c.setBold(false);
    c.setColour(s.fixedColour);
}

void numberFont(PageCanvas& c, const SheetSettings& s, int size)
{
    c.setFace(s.company.numberFontName);
    c.setSize(size);
    c.setBold(false);
    c.setColour(static_cast<std::uint32_t>(s.company.numberColour));
}

void dataFont(PageCanvas& c, const SheetSettings& s, int size)
{
    c.setFace(s.company.dataFontName);
    c.setSize(size);
    c.setBold(false);
    c.setColour(static_cast<std::uint32_t>(s.company.dataColour));
}

// `Estimate`, and any other value, falls through to the estimate title.
const char* titleOf(const SheetSettings& s)
{
    switch (s.kind) {
    case SheetKind::Invoice: return "請　　求　　書";
    case SheetKind::Delivery: return "納　　品　　書";
    case SheetKind::Rough: return "概算御見積書";
    case SheetKind::Estimate: break;
    }
    return kEstimateTitle;
}

void drawNumber(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const NumberLayout& L)
{
    c.setFace(kGothic);
    fixedFont(c, s);
    c.text(L.label.x, L.label.y, "№  ");
    numberFont(c, s, s.numberSizeHeader);
    // The number font is set at `numberSizeHeader`. If the font's size is then 14 or more, the
    // number moves by `bigAdj`. `printedNumber` pads numeric numbers to eight digits.
    c.text(L.number.x, L.number.y + (c.font().size >= 14 ? L.bigAdj : 0), printedNumber(doc.Bangou));
    c.setPen(1, s.frameColour, PenStyle::Dot);
    c.line(L.lineX0, L.lineY, L.lineX1, L.lineY);
}

// Positions are computed in device units from the estimate title's width. Whatever title is drawn,
// the double underline runs from 15 scaled units before the estimate title's start to 15 after its
// end.
void drawTitle(PageCanvas& c, const SheetSettings& s, const TitleLayout& L, std::string_view face, int points)
{
    c.setFace(face);
    c.setSize(points);
    c.setBold(true);
    c.setColour(s.fixedColour);
    const std::string title = titleOf(s);
    const int w1 = c.width(kEstimateTitle);
    const int estimateX = centredDevice(c, L.left, L.right, w1);
    const int y = c.geometry.mapY(L.y);
    if (s.kind == SheetKind::Rough) {
        // Six characters over the width of the seven of the estimate's title.
        const int w2 = c.width(title);
        const int w3 = c.width("御");
        // The six characters are spread so the last one ends where the seven-character title would
        // end. For example, with w1 700, w2 600 and w3 100, the pitch is 100/5 + 100 = 120, so the
        // last character starts at 600 and ends at 700.
        const auto pitch = Roundoff(static_cast<Extended>(Roundoff(w1 - w2)) / 5) + Roundoff(w3);
        int x = estimateX;
        for (const auto ch : characters(title)) {
            c.textDevice(x, y, ch);
            x += static_cast<int>(pitch);
        }
    } else {
        c.centred(L.left, L.right, L.y, title);
    }
    c.setBold(false);
    c.setPen(3, s.frameColour);
    const int x0 = estimateX - c.geometry.scaledX(15);
    const int x1 = x0 + w1 + c.geometry.scaledX(30);
    c.lineDevice(x0, c.geometry.mapY(L.line1), x1, c.geometry.mapY(L.line1));
    c.lineDevice(x0, c.geometry.mapY(L.line2), x1, c.geometry.mapY(L.line2));
}

void drawDate(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const DateLayout& L)
{
    // The underline is drawn before the `DATE_CHECK` test, so a sheet with that flag set still
    // shows an empty date line.
    c.setPen(1, s.frameColour);
    c.line(L.lineX0, L.lineY, L.lineX1, L.lineY);
    if (doc.DATE_CHECK)
        return;
    const Date& d = doc.DTP1;
    fixedFont(c, s);
    c.setSize(12);
    const bool era = s.company.eraDates;
    // The era is the one the date belongs to, so a date after April 2019 is
    // never printed as a Heisei year that did not exist.
    const EraYear e = japaneseEra(d);
    if (era)
        c.text(L.eraX, L.y, e.era);
    c.text(L.nenX, L.y, "年");
    c.text(L.gatsuX, L.y, "月");
    c.text(L.nichiX, L.y, "日");
    numberFont(c, s, s.numberSizeHeader);
    // The digits move by `adjFor` of the number font's size, which can differ from the 12-point
    // labels.
    const int y = L.y + adjFor(c.font().size);
    if (era)
        c.text(L.eraYearX, y, std::to_string(e.year));
    else
        c.text(L.yearX, y, std::to_string(d.year));
    // Values of 10 or more use the two-digit x, and smaller values use the one-digit x.
    c.text(d.month >= 10 ? L.monthX2 : L.monthX1, y, std::to_string(d.month));
    c.text(d.day >= 10 ? L.dayX2 : L.dayX1, y, std::to_string(d.day));
}

// The customer is drawn bold at 16 points in the data font. The return value of `fit` is not used
// here. A name with "&" is split: the part before it goes on `splitY1` and the rest plus honorific
// on `splitY2`, both from x. Only the first part is passed to `fit`.
void drawCustomer(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const CustomerLayout& L)
{
    c.setFace(s.company.dataFontName);
    c.setSize(16);
    c.setBold(true);
    c.setColour(static_cast<std::uint32_t>(s.company.dataColour));
    const auto amp = doc.KNAME.find('&');
    if (amp == std::string::npos) {
        const std::string text = doc.KNAME + " " + s.company.honorific;
        c.fit(text, L.fitWidth, 2, L.fitWidth, 256);
        c.centred(L.x, L.x + 1386, L.y, text);
    } else {
        const std::string first = doc.KNAME.substr(0, amp);
        const std::string second = doc.KNAME.substr(amp + 1) + " " + s.company.honorific;
        c.fit(first, L.fitWidth, 2, L.fitWidth, 256);
        c.text(L.x, L.splitY1, first);
        c.text(L.x, L.splitY2, second);
    }
    c.setBold(false);
    // The 3-wide underline from x to `lineX1` is drawn in both cases.
    c.setPen(3, s.frameColour);
    c.line(L.x, L.lineY, L.lineX1, L.lineY);
}

namespace {

// Settings offsets count in steps of 14 page units. Base (1820, 570) with left 2 and up -1 gives
// (1848, 556).
Point at(Point base, int left, int up)
{
    return Point{left * 14 + base.x, up * 14 + base.y};
}

} // namespace

void drawFreeTexts(PageCanvas& c, const SheetSettings& s, const CompanyLayout& L, bool bold)
{
    const auto& k = s.company;
    c.setFace(kGothic);
    fixedFont(c, s);
    c.setBold(bold);
    // With both present the narrower is spread to the wider.
    const int w1 = c.width(k.text1), w2 = c.width(k.text2);
    const Point p1 = at(L.text1, k.text1Left, k.text1Up), p2 = at(L.text2, k.text2Left, k.text2Up);
    const bool both = !k.text1.empty() && !k.text2.empty();
    if (!k.text1.empty()) {
        if (both && w1 < w2)
            c.spread(p1.x, p1.y, k.text1, w2);
        else
            c.text(p1.x, p1.y, k.text1);
    }
    if (!k.text2.empty()) {
        if (both && w2 < w1)
            c.spread(p2.x, p2.y, k.text2, w1);
        else
            c.text(p2.x, p2.y, k.text2);
    }
    c.setBold(false);
}

void drawCompanyLines(PageCanvas& c, const SheetSettings& s, const CompanyLayout& L)
{
    const auto& k = s.company;
    c.setFace(kGothic);
    fixedFont(c, s);
    if (!k.companyName.empty()) {
        // The company name is drawn at its own size in bold, then size and bold go back to the
        // fixed font's, so the lines after it are drawn plain.
        c.setSize(k.companyFontSize);
        c.setBold(true);
        const Point p = at(L.name, k.companyNameLeft, k.companyNameUp);
        c.text(p.x, p.y, k.companyName);
        c.setBold(false);
        c.setSize(s.fixedSize);
    }
    // Empty settings texts are skipped, so an empty person drops its "担当者" prefix too.
    const auto put = [&](const std::string& text, const std::string& shown, Point base, int left, int up) {
        if (text.empty())
            return;
        const Point p = at(base, left, up);
        c.text(p.x, p.y, shown);
    };
    put(k.branch, k.branch, L.branch, k.branchLeft, k.branchUp);
    put(k.department, k.department, L.department, k.departmentLeft, k.departmentUp);
    put(k.person, "担当者   " + k.person, L.person, k.personLeft, k.personUp);
    put(k.postalCode, k.postalCode, L.postcode, k.postalCodeLeft, k.postalCodeUp);
    put(k.address, k.address, L.address, k.addressLeft, k.addressUp);
    // The second address line shares the first line's base point and differs only by its own
    // offsets.
    put(k.address2, k.address2, L.address, k.address2Left, k.address2Up);
    put(k.tel, k.tel, L.tel, k.telLeft, k.telUp);
    put(k.fax, k.fax, L.fax, k.faxLeft, k.faxUp);
}

void drawSealBox(PageCanvas& c, const SheetSettings& s, const CompanyLayout& L)
{
    const auto& k = s.company;
    // The box and both dividers move together horizontally by `sealFrameLeft` x 14. Their y range
    // is fixed by the layout.
    const int sl = k.sealFrameLeft * 14;
    c.setPen(k.sealFrameWidth, s.frameColour);
    c.roundRect(sl + L.sealX0, L.sealY0, sl + L.sealX1, L.sealY1, k.cornerRounding);
    c.line(sl + L.sealDivider1, L.sealY0, sl + L.sealDivider1, L.sealY1);
    c.line(sl + L.sealDivider2, L.sealY0, sl + L.sealDivider2, L.sealY1);
}

void drawImage(PageCanvas& c, const QImage& image, Point base, int left, int up)
{
    const Point p = at(base, left, up);
    c.image(p.x, p.y, image);
}

void drawLogoAndCompanySeal(PageCanvas& c, const SheetSettings& s, const PrintImages& images, const CompanyLayout& L)
{
    const auto& k = s.company;
    // Each image has its own base point and settings offsets.
    drawImage(c, images.LogoImage, L.logo, k.logoLeft, k.logoUp);
    drawImage(c, images.KakuinImage, L.kakuin, k.companySealLeft, k.companySealUp);
}

void drawSealImages(PageCanvas& c, const SheetSettings& s, const PrintImages& images, const CompanyLayout& L)
{
    const auto& k = s.company;
    drawImage(c, images.InImage, L.in1, k.seal1Left, k.seal1Up);
    drawImage(c, images.In2Image, L.in2, k.seal2Left, k.seal2Up);
    drawImage(c, images.In3Image, L.in3, k.seal3Left, k.seal3Up);
}

} // namespace header

// A number that parses to a non-zero integer is zero-padded to eight digits, so "123" gives
// "00000123". Text that does not parse, or parses to zero, is returned as written.
std::string printedNumber(const std::string& bangou)
{
    const auto n = parseInt(bangou);
    if (!n || *n == 0)
        return bangou;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%08d", *n);
    return buf;
}

void drawFirstPageHeader(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const PrintImages& images)
{
    using namespace header;
    // The title is drawn at 22 points in the fixed font's face. Invoices and delivery notes get
    // one introductory line, and other kinds get two. The amount is drawn last, over the box drawn
    // before it.
    const HeaderLayout& L = s.landscape ? kLandscape : kPortrait;
    drawNumber(c, doc, s, L.number);
    drawTitle(c, s, L.title, s.company.fixedFontName, 22);
    drawDate(c, doc, s, L.date);
    drawCustomer(c, doc, s, L.customer);

    fixedFont(c, s);
    c.setSize(9);
    if (s.kind == SheetKind::Invoice) {
        c.text(L.intro1.x, L.intro1.y, "下記の通り請求申し上げます。");
    } else if (s.kind == SheetKind::Delivery) {
        c.text(L.intro1.x, L.intro1.y, "下記の通り納品申し上げます。");
    } else {
        c.text(L.intro1.x, L.intro1.y, "下記の通りお見積り申し上げます。");
        c.text(L.intro2.x, L.intro2.y, "何卒ご用命賜りたくお願い申し上げます。");
    }
    drawFields(c, doc, s, L);
    drawFreeTexts(c, s, L.company, false);
    drawCompanyLines(c, s, L.company);
    drawAmountBox(c, s, L);
    drawSealBox(c, s, L.company);
    drawLogoAndCompanySeal(c, s, images, L.company);
    drawSealImages(c, s, images, L.company);
    drawAmount(c, doc, s, L);
}

void drawLaterPageHeader(PageCanvas& c, const Estimate& doc, const SheetSettings& s)
{
    // On later pages the customer fits between `customer.x` and the unit-price column boundary:
    // 2122 - 252 = 1870 units in portrait.
    const Point customer = s.landscape ? Point{320, 270} : Point{252, 235};
    const Point number = s.landscape ? Point{3380, 270} : Point{2250, 230};
    const int unitPriceBoundary = s.landscape ? 3150 : 2122;
    std::string name = doc.KNAME;
    const auto amp = name.find('&');
    // The name stays on one line: the "&" is dropped along with the spaces after it, so "A& B"
    // becomes "AB".
    if (amp != std::string::npos)
        name = name.substr(0, amp) + trimLeadingSpaces(name.substr(amp + 1));
    const std::string text = name + " " + s.company.honorific;
    header::dataFont(c, s, s.dataSizeRows);
    c.fit(text, unitPriceBoundary - customer.x, 2, unitPriceBoundary - customer.x, 256);
    c.text(customer.x, customer.y, text);
    c.setFace(kGothic);
    header::numberFont(c, s, s.numberSizeHeader);
    // The number is prefixed with "№ " and has no underline on later pages.
    c.text(number.x, number.y, "№ " + printedNumber(doc.Bangou));
}

} // namespace yorozu

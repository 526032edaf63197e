/*
 * Lays out the single cover page of a document. It reads the sheet settings, picks a fixed
 * portrait or landscape layout of page-unit positions, and draws everything through one
 * PageCanvas: the frame, then the number, title, date, customer and work title, then the company
 * block, seal box and images. The company block reuses the sheet's first-page company layout,
 * shifted by a constant, so a change to that layout moves the cover's block too. The canvas
 * geometry is built from the cover offsets in the settings, which shift every element together.
 */
#include "print/sheet/CoverPage.h"

#include "core/document/Estimate.h"
#include "print/page/Faces.h"
#include "print/page/PageCanvas.h"
#include "print/sheet/HeaderParts.h"
#include "print/sheet/SheetSettings.h"

namespace yorozu {

namespace {

using namespace header;

// Where the cover's elements sit, in page units. The company block, free
// texts, seal box and images are those of the sheet's first page, moved.
struct CoverLayout {
    // Opposite corners of the rounded frame around the whole cover.
    Point frame0, frame1;
    NumberLayout number;
    TitleLayout title;
    DateLayout date;
    CustomerLayout customer;
    CompanyLayout company;
};

// Shifts every point and seal-box edge of a company layout by (dx, dy). The layout is taken by
// value, so the sheet's own layout is left unchanged.
CompanyLayout moved(CompanyLayout L, int dx, int dy)
{
    for (Point* p : {&L.text1, &L.text2, &L.name, &L.branch, &L.department, &L.person, &L.postcode, &L.address,
                     &L.tel, &L.fax, &L.logo, &L.kakuin, &L.in1, &L.in2, &L.in3}) {
        p->x += dx;
        p->y += dy;
    }
    // The seal box's x edges and dividers move with dx only; its y edges move with dy only.
    L.sealX0 += dx;
    L.sealX1 += dx;
    L.sealDivider1 += dx;
    L.sealDivider2 += dx;
    L.sealY0 += dy;
    L.sealY1 += dy;
    return L;
}

CoverLayout portraitCover()
{
    // Positional aggregate initialisation: each inner list follows the field order of its layout
    // type, and the company block is the portrait sheet layout moved 160 left and 2000 down.
    return {{260, 260},
            {2640, 3840},
            {{2000, 610}, {2090, 610}, 2000, 2440, 690, -5},
            {252, 2758, 1000, 1160, 1168},
            {730, 1900, 1980, 2040, 2120, 2210, 2230, 2270, 2360, 2380, 2420, 1860, 2520, 800},
            {370, 1568, 1500, 1574, 1760, 1658, 1400},
            moved(sheetCompanyLayout(false), -160, 2000)};
}

CoverLayout landscapeCover()
{
    CoverLayout L{{300, 250},
                  {3930, 2630},
                  {{3230, 410}, {3330, 410}, 3200, 3750, 490, -5},
                  {320, 3920, 760, 930, 938},
                  {560, 3150, 3230, 3290, 3370, 3450, 3480, 3520, 3600, 3630, 3670, 3110, 3750, 630},
                  {500, 1234, 1161, 1234, 1950, 1350, 1800},
                  moved(sheetCompanyLayout(true), 0, 1150)};
    // In landscape the second free text gets a point of its own instead of its moved sheet
    // position.
    L.company.text2 = {2820, 1580};
    return L;
}

// The title of the work under "[KOUJI_CHK]=": shrunk until its bracketed
// form fits, in portrait centred across the page by that form's width.
void drawWorkTitle(PageCanvas& c, const Estimate& doc, const SheetSettings& s)
{
    // Starting at 16 points, the size drops one point at a time while the square-bracketed form is
    // wider than the available width scaled to device pixels, stopping at 2. The text shown uses
    // round brackets, but the width is measured on the square-bracketed form.
    dataFont(c, s, 16);
    const std::string measured = "[　" + doc.Kouji + "　]";
    const std::string shown = "(　" + doc.Kouji + "　)";
    const int available = s.landscape ? 3400 : 2240;
    while (c.width(measured) > c.geometry.scaledX(available) && c.font().size > 2)
        c.setSize(c.font().size - 1);
    // The shrinking happens before this check, so the canvas keeps the shrunk size even when no
    // title is drawn.
    if (!s.company.coverTitle)
        return;
    if (s.landscape) {
        c.text(500, 1400, shown);
        return;
    }
    const auto& g = c.geometry;
    const int w = c.width(measured);
    // Centres the measured width in a 2700-unit band that starts at unit 100, all in device
    // pixels. Example: with sx 1, offX 0 and a width of 1500, x = (2700 - 1500) / 2 + 100 = 700.
    const int x = truncate((static_cast<long double>(2700) * g.sx - w) * 0.5L + static_cast<long double>(100) * g.sx +
                           g.offX);
    // Drawn in device coordinates because x is already mapped; only y still goes through the
    // geometry.
    c.textDevice(x, g.mapY(1818), shown);
}

} // namespace

PageList layoutCoverPage(const Estimate& doc, const std::filesystem::path& programDir, const PrintImages& images,
                         PrintArea area, TextMeasure& measure)
{
    const SheetSettings s = SheetSettings::read(programDir, doc);
    const CoverLayout L = s.landscape ? landscapeCover() : portraitCover();
    PageList out = pageListFor(area, s.landscape);
    PageCanvas c(out, measure,
                 PageGeometry::forCover(area.width, area.height, s.landscape, s.company.coverLeft, s.company.coverUp));
    c.beginPage();

    // The cover frame's pen is 2 wider than the detail frame width of the settings.
    c.setPen(s.company.detailFrameWidth + 2, s.frameColour);
    c.roundRect(L.frame0.x, L.frame0.y, L.frame1.x, L.frame1.y, s.company.cornerRounding);
    drawNumber(c, doc, s, L.number);
    drawTitle(c, s, L.title, s.company.dataFontName, 28);
    drawDate(c, doc, s, L.date);
    drawCustomer(c, doc, s, L.customer);
    drawWorkTitle(c, doc, s);
    drawFreeTexts(c, s, L.company, true);
    drawLogoAndCompanySeal(c, s, images, L.company);
    drawCompanyLines(c, s, L.company);
    drawSealBox(c, s, L.company);
    drawSealImages(c, s, images, L.company);
    return out;
}

} // namespace yorozu

#pragma once

#include <string>
#include <string_view>

class QImage;

namespace yorozu {

class Estimate;
class PageCanvas;
struct PrintImages;
struct SheetSettings;

// The elements the first page of a sheet and the cover page share, each
// drawn at the positions its layout gives (page units). The cover draws
// them larger and elsewhere; the rules (fonts, fitting, what is left out)
// are the same.
namespace header {

struct Point {
    int x, y;
};

// "№", the estimate number and its dotted underline. `bigAdj` is how far the
// number moves up at 14 points and more.
struct NumberLayout {
    Point label, number;
    int lineX0, lineX1, lineY;
    int bigAdj;
};

// The title centred between two x values, with its double underline.
struct TitleLayout {
    int left, right, y, line1, line2;
};

// The date labels, digits (two-digit and one-digit positions) and underline.
struct DateLayout {
    int y, eraX, yearX, eraYearX, nenX, monthX2, monthX1, gatsuX, dayX2, dayX1, nichiX;
    int lineX0, lineX1, lineY;
};

// The customer centred in 1386 units from x, or split at "&" onto two lines.
struct CustomerLayout {
    int x, y, splitY1, splitY2, lineX1, lineY;
    int fitWidth;
};

// The company block, free texts, seal box and images: base points of the
// settings-positioned elements.
struct CompanyLayout {
    Point text1, text2, name, branch, department, person, postcode, address, tel, fax;
    int sealX0, sealX1, sealY0, sealY1, sealDivider1, sealDivider2;
    Point logo, kakuin, in1, in2, in3;
};

// The company block of the first page of the estimate sheet.
const CompanyLayout& sheetCompanyLayout(bool landscape);

// The fonts of the three roles.
void fixedFont(PageCanvas& c, const SheetSettings& s);
void numberFont(PageCanvas& c, const SheetSettings& s, int size);
void dataFont(PageCanvas& c, const SheetSettings& s, int size);

// The title of the document kind of the settings.
const char* titleOf(const SheetSettings& s);

void drawNumber(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const NumberLayout& L);
// The title in `face` (an empty face keeps the current one) at `points`, bold.
void drawTitle(PageCanvas& c, const SheetSettings& s, const TitleLayout& L, std::string_view face, int points);
void drawDate(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const DateLayout& L);
void drawCustomer(PageCanvas& c, const Estimate& doc, const SheetSettings& s, const CustomerLayout& L);
// "[TEXT1]=" and "[TEXT2]=", the narrower spread to the width of the wider.
void drawFreeTexts(PageCanvas& c, const SheetSettings& s, const CompanyLayout& L, bool bold);
// Company name, branch, department, person, postcode, address, telephone, fax.
void drawCompanyLines(PageCanvas& c, const SheetSettings& s, const CompanyLayout& L);
void drawSealBox(PageCanvas& c, const SheetSettings& s, const CompanyLayout& L);
// An image at its natural size at (left x 14 + base.x, up x 14 + base.y).
void drawImage(PageCanvas& c, const QImage& image, Point base, int left, int up);
void drawLogoAndCompanySeal(PageCanvas& c, const SheetSettings& s, const PrintImages& images, const CompanyLayout& L);
void drawSealImages(PageCanvas& c, const SheetSettings& s, const PrintImages& images, const CompanyLayout& L);

} // namespace header

} // namespace yorozu

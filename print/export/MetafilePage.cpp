/*
 * Turns one page of items into the bytes of an enhanced metafile. `metafilePage` maps the
 * printer's pixels onto a 96-per-inch device, paints the white paper, then hands each item to
 * `PageEncoder`. The encoder remembers which pen, brush, font and text colour it has created and
 * selected, so it writes a record only when one of them changes. `close` must run before
 * `EmfRecords::finish`: it puts stock objects back and deletes the objects the encoder made. Text
 * runs carry advances from the same `TextMeasure` the layout used.
 */
#include "print/export/MetafilePage.h"

#include "print/export/EmfRecords.h"
#include "print/export/ScreenPixels.h"
#include "print/page/Faces.h"
#include "print/page/PageCanvas.h"
#include "print/page/TextMeasure.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <optional>
#include <string>

namespace yorozu {

namespace {

constexpr std::uint32_t kAnisotropic = 8;
constexpr std::uint32_t kTransparent = 1;
constexpr std::uint32_t kTopLeft = 0; // TA_LEFT | TA_TOP | TA_NOUPDATECP

// Our own handles: one pen, one brush and one font exist at a time.
constexpr std::uint32_t kPen = 1, kBrush = 2, kFont = 3;

std::u16string utf16(const QString& s)
{
    // `size()` counts UTF-16 units, so a character outside the basic plane is copied as its two
    // surrogate units.
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
}


// The picture's rows as a 24-bit bottom-up bitmap; transparent parts come
// out white, as they print on paper.
std::vector<std::uint8_t> bottomUpBgr(const QImage& image)
{
    // Drawing the picture onto a white RGB888 canvas flattens any alpha, which is how transparent
    // pixels end up white.
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        QPainter p(&flat);
        p.drawImage(0, 0, image);
    }
    const int w = flat.width(), h = flat.height();
    // Rows are rounded up to four bytes. A width of 5 pixels needs 15 bytes, so the stride is 16,
    // and the spare byte keeps the zero from the vector's fill.
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> bits(stride * static_cast<size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        const uchar* src = flat.constScanLine(y);
        // Source row y goes to row h-1-y, so the first stored row is the bottom of the picture.
        std::uint8_t* dst = bits.data() + stride * static_cast<size_t>(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            // RGB888 stores red first and the bitmap wants blue first, so bytes 0 and 2 swap
            // places.
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    return bits;
}

struct PenKey {
    int width;
    std::uint32_t colour;
    PenStyle style;
    // The defaulted comparison checks width, colour and style, which are the values that decide
    // whether the current pen can be kept.
    bool operator==(const PenKey&) const = default;
};

// Writes the items, creating a pen, brush or font only when it changes and
// selecting a stock object before one of ours is deleted.
class PageEncoder {
public:
    PageEncoder(EmfRecords& out, TextMeasure& measure, int dx, int dy, int dpi)
        : out_(out), measure_(measure), dx_(dx), dy_(dy), dpi_(dpi)
    {
    }

    void item(const PageItem& it)
    {
        // Every coordinate is shifted by the printable area's offset, so the page lands in its
        // place on the paper.
        const int x = it.x + dx_, y = it.y + dy_, x2 = it.x2 + dx_, y2 = it.y2 + dy_;
        switch (it.kind) {
        case ItemKind::Text: text(it, x, y); break;
        case ItemKind::Line:
            usePen(it);
            out_.moveTo(x, y);
            out_.lineTo(x2, y2);
            break;
        case ItemKind::Rect:
            usePen(it);
            useNullBrush();
            out_.rectangle(x, y, x2, y2);
            break;
        case ItemKind::RoundRect:
            usePen(it);
            useNullBrush();
            out_.roundRect(x, y, x2, y2, it.corner, it.corner);
            break;
        case ItemKind::FillRect:
            useBrush(it.colour);
            // Selecting the null pen leaves the fill without an outline. Clearing `penSelected_`
            // makes the next stroked item select our pen again.
            out_.select(EmfRecords::kNullPen);
            penSelected_ = false;
            out_.rectangle(x, y, x2, y2);
            break;
        case ItemKind::Image:
            // A null picture writes no record.
            if (!it.image.isNull())
                out_.stretchBits(x, y, x2 - x, y2 - y, it.image.width(), it.image.height(), bottomUpBgr(it.image));
            break;
        }
    }

    void close()
    {
        // Stock objects are selected first so that none of ours is still selected when it is
        // deleted. Only the objects that were actually created get removed.
        out_.select(EmfRecords::kBlackPen);
        out_.select(EmfRecords::kWhiteBrush);
        out_.select(EmfRecords::kSystemFont);
        if (pen_)
            out_.remove(kPen);
        if (brush_)
            out_.remove(kBrush);
        if (font_)
            out_.remove(kFont);
    }

private:
    void usePen(const PageItem& it)
    {
        const PenKey key{it.penWidth, it.colour, it.penStyle};
        // The same handle is reused, so the old pen is swapped out for the stock black pen and
        // deleted before the new one is created.
        if (!pen_ || !(*pen_ == key)) {
            if (pen_) {
                out_.select(EmfRecords::kBlackPen);
                out_.remove(kPen);
            }
            out_.createPen(kPen, it.penWidth, it.colour, it.penStyle == PenStyle::Dot);
            pen_ = key;
            penSelected_ = false;
        }
        // The pen has to be selected again after it is recreated, and after a filled rectangle has
        // selected the null pen.
        if (!penSelected_) {
            out_.select(kPen);
            penSelected_ = true;
        }
    }

    void useNullBrush()
    {
        // The state starts as Unknown, so the first outlined shape always selects the null brush.
        if (brushState_ != BrushState::Null) {
            out_.select(EmfRecords::kNullBrush);
            brushState_ = BrushState::Null;
        }
    }

    void useBrush(std::uint32_t colour)
    {
        if (!brush_ || *brush_ != colour) {
            if (brush_) {
                out_.select(EmfRecords::kNullBrush);
                out_.remove(kBrush);
            }
            out_.createSolidBrush(kBrush, colour);
            brush_ = colour;
            // A brush that was just created is not selected yet. Other forces the check below to
            // select it.
            brushState_ = BrushState::Other;
        }
        if (brushState_ != BrushState::Ours) {
            out_.select(kBrush);
            brushState_ = BrushState::Ours;
        }
    }

    void text(const PageItem& it, int x, int y)
    {
        // Empty text writes nothing, not even a font record.
        if (it.text.empty())
            return;
        if (!font_ || !(*font_ == it.font)) {
            if (font_) {
                out_.select(EmfRecords::kSystemFont);
                out_.remove(kFont);
            }
            // A font with no face falls back to `kGothic`.
            const std::string& face = it.font.face.empty() ? std::string(kGothic) : it.font.face;
            out_.createFont(kFont, pixelSize(it.font.size, dpi_), it.font.bold, utf16(QString::fromStdString(face)));
            out_.select(kFont);
            font_ = it.font;
        }
        // The text colour starts unset, so the first text always writes it.
        if (!textColour_ || *textColour_ != it.colour) {
            out_.setTextColour(it.colour);
            textColour_ = it.colour;
        }
        // Each character advances by the width the layout measured for it:
        // the widths of the growing text, so that rounding never adds up.
        std::u16string units;
        std::vector<std::int32_t> advances;
        std::string prefix;
        int before = 0;
        // Suppose the prefix widths are 10, 21 and 31. The advances become 10, 11 and 10, and
        // their sum equals the width of the whole run. A character made of two units puts its
        // advance on the first unit and 0 on the second.
        for (const auto ch : characters(it.text)) {
            prefix.append(ch);
            const int now = measure_.width(prefix, it.font);
            const std::u16string u = utf16(printedText(ch));
            for (size_t k = 0; k < u.size(); ++k) {
                units.push_back(u[k]);
                advances.push_back(k == 0 ? now - before : 0);
            }
            before = now;
        }
        // The box reaches from x to the run's measured end, and down by one em in pixels.
        out_.textOut(x, y, units, advances, x + before, y + pixelSize(it.font.size, dpi_));
    }

    enum class BrushState { Unknown, Null, Ours, Other };
    EmfRecords& out_;
    TextMeasure& measure_;
    int dx_, dy_, dpi_;
    std::optional<PenKey> pen_;
    bool penSelected_ = false;
    std::optional<std::uint32_t> brush_;
    BrushState brushState_ = BrushState::Unknown;
    std::optional<PrintFont> font_;
    std::optional<std::uint32_t> textColour_;
};

} // namespace

std::vector<std::uint8_t> metafilePage(const PageList& pages, const Page& page, TextMeasure& measure)
{
    const int pw = pages.paperWidth, ph = pages.paperHeight, dpi = pages.dpi;
    EmfFrame frame;
    frame.deviceWidth = screenPixels(pw, dpi);
    frame.deviceHeight = screenPixels(ph, dpi);
    // Millimetres come from the printer's pixels, for example 4960 at 600 dpi gives 209.97 mm.
    // Without a dpi the frame states 0 mm.
    frame.widthMm = dpi > 0 ? pw * 25.4 / dpi : 0;
    frame.heightMm = dpi > 0 ? ph * 25.4 / dpi : 0;
    EmfRecords out(frame, u"Yorozu\0page\0\0");
    // The drawing keeps the printer's pixels; the picture is 96 per inch.
    out.setMapMode(kAnisotropic);
    // The window is in printer pixels and the viewport is in 96-per-inch pixels. At 600 dpi, 4960
    // maps to ceil(793.6) = 794.
    out.setWindowExtent(pw, ph);
    out.setViewportExtent(frame.deviceWidth, frame.deviceHeight);
    // A transparent background keeps text cells from painting over the fills beneath them.
    out.setBackgroundMode(kTransparent);
    out.setTextAlign(kTopLeft);
    // The paper, a little beyond its edges so that no reader shows a seam.
    out.select(EmfRecords::kNullPen);
    out.select(EmfRecords::kWhiteBrush);
    // Here the margin of 20 is counted in printer pixels.
    out.rectangle(-20, -20, pw + 20, ph + 20);
    PageEncoder encoder(out, measure, pages.offsetX, pages.offsetY, dpi);
    for (const auto& it : page)
        encoder.item(it);
    encoder.close();
    // `close` has already reselected stock objects and deleted ours, so the file ends with no
    // objects of ours left behind.
    return out.finish();
}

} // namespace yorozu

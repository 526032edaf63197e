#include "print/export/EmfRecords.h"

#include <algorithm>
#include <cmath>

namespace yorozu {

namespace {

// Record types.
enum : std::uint32_t {
    kHeader = 1,
    kEof = 14,
    kSetWindowExtEx = 9,
    kSetViewportExtEx = 11,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kMoveToEx = 27,
    kSelectObject = 37,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kRectangle = 43,
    kRoundRect = 44,
    kLineTo = 54,
    kStretchDIBits = 81,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
    kExtCreatePen = 95,
};

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr size_t kHeaderFixed = 108;             // with both header extensions

int hundredths(double mm)
{
    return static_cast<int>(std::lround(mm * 100.0));
}

} // namespace

EmfRecords::EmfRecords(const EmfFrame& frame, std::u16string_view description)
{
    begin(kHeader);
    rect(0, 0, frame.deviceWidth - 1, frame.deviceHeight - 1); // Bounds, device pixels, inclusive
    rect(0, 0, hundredths(frame.widthMm), hundredths(frame.heightMm)); // Frame, 0.01 mm
    u32(kSignature);
    u32(0x00010000);           // version
    u32(0);                    // Bytes: set by finish
    u32(0);                    // Records: set by finish
    u16(0);                    // Handles: set by finish
    u16(0);                    // reserved
    u32(static_cast<std::uint32_t>(description.size()));
    u32(static_cast<std::uint32_t>(kHeaderFixed)); // the description follows the header
    u32(0);                    // palette entries
    i32(frame.deviceWidth);
    i32(frame.deviceHeight);
    i32(static_cast<std::int32_t>(std::lround(frame.widthMm)));
    i32(static_cast<std::int32_t>(std::lround(frame.heightMm)));
    u32(0);                    // no pixel format
    u32(0);
    u32(0);                    // not OpenGL
    i32(static_cast<std::int32_t>(std::lround(frame.widthMm * 1000.0)));  // micrometres
    i32(static_cast<std::int32_t>(std::lround(frame.heightMm * 1000.0)));
    for (const char16_t c : description)
        u16(static_cast<std::uint16_t>(c));
    end();
}

void EmfRecords::begin(std::uint32_t type)
{
    recordStart_ = bytes_.size();
    u32(type);
    u32(0); // size, set by end
}

void EmfRecords::end()
{
    pad();
    put32(recordStart_ + 4, static_cast<std::uint32_t>(bytes_.size() - recordStart_));
    ++records_;
}

void EmfRecords::u32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void EmfRecords::u16(std::uint16_t v)
{
    bytes_.push_back(static_cast<std::uint8_t>(v));
    bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
}

void EmfRecords::rect(int left, int top, int right, int bottom)
{
    i32(left);
    i32(top);
    i32(right);
    i32(bottom);
}

void EmfRecords::pad()
{
    while (bytes_.size() % 4 != 0)
        bytes_.push_back(0);
}

void EmfRecords::put32(size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void EmfRecords::useHandle(std::uint32_t handle)
{
    maxHandle_ = std::max(maxHandle_, handle);
}

void EmfRecords::setMapMode(std::uint32_t mode)
{
    begin(kSetMapMode);
    u32(mode);
    end();
}

void EmfRecords::setWindowExtent(int cx, int cy)
{
    begin(kSetWindowExtEx);
    i32(cx);
    i32(cy);
    end();
}

void EmfRecords::setViewportExtent(int cx, int cy)
{
    begin(kSetViewportExtEx);
    i32(cx);
    i32(cy);
    end();
}

void EmfRecords::setBackgroundMode(std::uint32_t mode)
{
    begin(kSetBkMode);
    u32(mode);
    end();
}

void EmfRecords::setTextAlign(std::uint32_t align)
{
    begin(kSetTextAlign);
    u32(align);
    end();
}

void EmfRecords::setTextColour(ColourRef colour)
{
    begin(kSetTextColor);
    u32(colour & 0xFFFFFFu);
    end();
}

void EmfRecords::createPen(std::uint32_t handle, int width, ColourRef colour, bool dotted)
{
    constexpr std::uint32_t kGeometric = 0x00010000, kFlatEnds = 0x00000200, kDot = 2, kMiterJoin = 0x00002000;
    useHandle(handle);
    begin(kExtCreatePen);
    u32(handle);
    u32(0); // no brush bitmap
    u32(0);
    u32(0);
    u32(0);
    u32(kGeometric | kFlatEnds | kMiterJoin | (dotted ? kDot : 0u));
    u32(static_cast<std::uint32_t>(std::max(1, width)));
    u32(0); // solid brush
    u32(colour & 0xFFFFFFu);
    u32(0); // no hatch
    u32(0); // no style entries
    u32(0); // room for one, which strict readers count on
    end();
}

void EmfRecords::createSolidBrush(std::uint32_t handle, ColourRef colour)
{
    useHandle(handle);
    begin(kCreateBrushIndirect);
    u32(handle);
    u32(0); // BS_SOLID
    u32(colour & 0xFFFFFFu);
    u32(0);
    end();
}

void EmfRecords::createFont(std::uint32_t handle, int height, bool bold, std::u16string_view face)
{
    constexpr std::uint8_t kShiftJisCharset = 128;
    useHandle(handle);
    begin(kExtCreateFontIndirectW);
    u32(handle);
    i32(-height); // negative: the em height, not the cell height
    i32(0);       // width: the face's own
    i32(0);       // escapement
    i32(0);       // orientation
    i32(bold ? 700 : 400);
    u8(0); // italic
    u8(0); // underline
    u8(0); // strike-out
    u8(kShiftJisCharset);
    u8(0); // output precision: default
    u8(0); // clip precision: default
    u8(0); // quality: default
    u8(0); // pitch and family: default
    for (size_t i = 0; i < 32; ++i)
        u16(i < face.size() && i < 31 ? static_cast<std::uint16_t>(face[i]) : 0);
    end();
}

void EmfRecords::select(std::uint32_t handle)
{
    begin(kSelectObject);
    u32(handle);
    end();
}

void EmfRecords::remove(std::uint32_t handle)
{
    begin(kDeleteObject);
    u32(handle);
    end();
}

void EmfRecords::rectangle(int left, int top, int right, int bottom)
{
    begin(kRectangle);
    rect(left, top, right, bottom);
    end();
}

void EmfRecords::roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight)
{
    begin(kRoundRect);
    rect(left, top, right, bottom);
    i32(cornerWidth);
    i32(cornerHeight);
    end();
}

void EmfRecords::moveTo(int x, int y)
{
    begin(kMoveToEx);
    i32(x);
    i32(y);
    end();
}

void EmfRecords::lineTo(int x, int y)
{
    begin(kLineTo);
    i32(x);
    i32(y);
    end();
}

void EmfRecords::textOut(int x, int y, std::u16string_view text, const std::vector<std::int32_t>& advances,
                         int boxRight, int boxBottom)
{
    constexpr std::uint32_t kFixed = 76; // the record up to the string
    const auto chars = static_cast<std::uint32_t>(text.size());
    const std::uint32_t stringBytes = (chars * 2 + 3) / 4 * 4;
    begin(kExtTextOutW);
    rect(x, y, boxRight, boxBottom); // bounds (readers ignore them)
    u32(1);                          // GM_COMPATIBLE
    u32(0);                          // exScale, eyScale: unused in this mode
    u32(0);
    i32(x); // reference point
    i32(y);
    u32(chars);
    u32(kFixed);
    u32(0);                         // no options
    rect(x, y, boxRight, boxBottom); // the rectangle, written although no option uses it
    u32(kFixed + stringBytes);      // the advances follow the string
    for (const char16_t c : text)
        u16(static_cast<std::uint16_t>(c));
    pad();
    for (size_t i = 0; i < text.size(); ++i)
        i32(i < advances.size() ? advances[i] : 0);
    end();
}

void EmfRecords::stretchBits(int x, int y, int destWidth, int destHeight, int width, int height,
                             const std::vector<std::uint8_t>& bits)
{
    constexpr std::uint32_t kFixed = 80, kInfo = 40;
    constexpr std::uint32_t kSrcCopy = 0x00CC0020;
    begin(kStretchDIBits);
    rect(x, y, x + destWidth - 1, y + destHeight - 1); // bounds
    i32(x);
    i32(y);
    i32(0); // source x, y
    i32(0);
    i32(width);
    i32(height);
    u32(kFixed);
    u32(kInfo);
    u32(kFixed + kInfo);
    u32(static_cast<std::uint32_t>(bits.size()));
    u32(0); // DIB_RGB_COLORS
    u32(kSrcCopy);
    i32(destWidth);
    i32(destHeight);
    // BITMAPINFOHEADER: positive height, so the rows run bottom-up
    u32(kInfo);
    i32(width);
    i32(height);
    u16(1);  // planes
    u16(24); // bits per pixel
    u32(0);  // BI_RGB
    u32(static_cast<std::uint32_t>(bits.size()));
    i32(0); // pixels per metre: not stated
    i32(0);
    u32(0); // colours used
    u32(0); // colours important
    bytes_.insert(bytes_.end(), bits.begin(), bits.end());
    end();
}

std::vector<std::uint8_t> EmfRecords::finish()
{
    begin(kEof);
    u32(0);  // no palette
    u32(16); // where a palette would start
    u32(20); // the size of this record, repeated at its end
    end();
    put32(48, static_cast<std::uint32_t>(bytes_.size()));
    put32(52, records_);
    const auto handles = static_cast<std::uint16_t>(maxHandle_ + 1);
    bytes_[56] = static_cast<std::uint8_t>(handles);
    bytes_[57] = static_cast<std::uint8_t>(handles >> 8);
    return std::move(bytes_);
}

} // namespace yorozu

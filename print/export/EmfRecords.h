#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace yorozu {

// The frame of an enhanced metafile as its header states it.
struct EmfFrame {
    int deviceWidth = 0, deviceHeight = 0; // the reference device in pixels
    double widthMm = 0, heightMm = 0;      // the same in millimetres (the paper)
};

// A Windows colour value: red in the low byte.
using ColourRef = std::uint32_t;

// Writes the records of an enhanced metafile into a byte buffer: the header
// first (completed by `finish`), then one call per record. Every record is
// padded to a multiple of four bytes; the handles of the objects a caller
// creates are its own (from 1), `finish` declares one more than the largest.
class EmfRecords {
public:
    EmfRecords(const EmfFrame& frame, std::u16string_view description);

    // Stock objects for `select`.
    static constexpr std::uint32_t kWhiteBrush = 0x80000000u;
    static constexpr std::uint32_t kNullBrush = 0x80000005u;
    static constexpr std::uint32_t kBlackPen = 0x80000007u;
    static constexpr std::uint32_t kNullPen = 0x80000008u;
    static constexpr std::uint32_t kSystemFont = 0x8000000Du;

    void setMapMode(std::uint32_t mode);
    void setWindowExtent(int cx, int cy);
    void setViewportExtent(int cx, int cy);
    void setBackgroundMode(std::uint32_t mode);
    void setTextAlign(std::uint32_t align);
    void setTextColour(ColourRef colour);
    // A geometric pen (the width in logical units), flat ends.
    void createPen(std::uint32_t handle, int width, ColourRef colour, bool dotted);
    void createSolidBrush(std::uint32_t handle, ColourRef colour);
    // A font of `height` logical units (the em), the face as Windows names it.
    void createFont(std::uint32_t handle, int height, bool bold, std::u16string_view face);
    void select(std::uint32_t handle);
    void remove(std::uint32_t handle);
    void rectangle(int left, int top, int right, int bottom);
    void roundRect(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    // One run of text from its reference point, each UTF-16 unit with its
    // advance in logical units (`advances` as long as `text`).
    void textOut(int x, int y, std::u16string_view text, const std::vector<std::int32_t>& advances, int boxRight,
                 int boxBottom);
    // A 24-bit picture, rows bottom-up, each row BGR padded to four bytes,
    // stretched over the destination rectangle.
    void stretchBits(int x, int y, int destWidth, int destHeight, int width, int height,
                     const std::vector<std::uint8_t>& bits);

    // Adds the end record, completes the header and returns the file's bytes.
    std::vector<std::uint8_t> finish();

private:
    void begin(std::uint32_t type);
    void end();
    void u32(std::uint32_t v);
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void u16(std::uint16_t v);
    void u8(std::uint8_t v) { bytes_.push_back(v); }
    void rect(int left, int top, int right, int bottom);
    void pad();
    void put32(size_t at, std::uint32_t v);
    void useHandle(std::uint32_t handle);

    std::vector<std::uint8_t> bytes_;
    size_t recordStart_ = 0;
    std::uint32_t records_ = 0;
    std::uint32_t maxHandle_ = 0;
};

} // namespace yorozu

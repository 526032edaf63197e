#pragma once

#include <memory>

namespace yorozu {

class ColourHost;
class ColourRoom;
class CopyGrid;
class TYorozu;

// The colours in the window: the colour commands with their host, and the
// print copies SGP and SGS on screen with their toggles.
struct WindowColours {
    std::unique_ptr<ColourHost> host;
    std::unique_ptr<ColourRoom> room;
    CopyGrid* printCopy = nullptr;  // SGP
    CopyGrid* surveyCopy = nullptr; // SGS

    WindowColours();
    ~WindowColours();
};

// Builds them on the window's client area, over the sheet, and registers
// their commands.
void installColours(TYorozu& w, WindowColours& colours);

} // namespace yorozu

#pragma once

#include <QPoint>

namespace yorozu {

// What the colour commands need of the window: the grids and editors take
// a changed colour at once, the focus goes back where the command leaves
// it, and the colours are kept where the program keeps them.
class ColourHost {
public:
    virtual ~ColourHost() = default;

    // The editor colour (slot 0) changed: the sheet's and the parts grid's editors take it.
    virtual void editorColourChanged() = 0;
    // A colour of the sheet changed: its fixed cells and cells repaint (and the print copies').
    virtual void sheetColoursChanged() = 0;
    // A colour of the parts grid changed: its fixed cells, bars and cells repaint.
    virtual void partsColoursChanged() = 0;
    virtual void focusSheet() = 0;
    virtual void focusParts() = 0;
    // Keeps the colour table where the next start reads it; false when that
    // could not be written.
    virtual bool storeColours() = 0;
    // Where the colour menu opens: just below the panel of its button.
    virtual QPoint colourMenuPosition() = 0;
};

} // namespace yorozu

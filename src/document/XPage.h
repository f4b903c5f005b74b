// One page of a document as data: its name, where it lies in a page window (scroll position and range, paper
// size and origin, ruler scales) and its drawing (the paper layer and the figure layers). The project owns its
// pages in document order; page commands hold pages they took out; page windows show a page and hold it while
// they do. Page units are screen pixels: millimetres convert at the screen's resolution (MmToPixels).
#pragma once

#include <cstdint>

#include <wx/gdicmn.h>

#include "core/XMemPool.h"
#include "core/XObject.h"
#include "core/XString.h"

class XDataInputStream;
class XDataOutputStream;
class XDrawing;
class XPageLayer;

class XPage : public XObject
{
    X_DECLARE_CLASS(XPage)
    X_DECLARE_POOLED(XPage)

public:
    // The member type a document stores before each page record; pages are the only members documents hold.
    static constexpr int32_t memberType = 0;
    // Desk around the paper that the scroll range adds to the paper size.
    static constexpr int scrollMarginX = 400;
    static constexpr int scrollMarginY = 300;
    // Bounds believed of page geometry, in pixels and pixels per millimetre; anything beyond is refused.
    static constexpr double maxPageExtent = 1 << 20;
    static constexpr double maxScale = 1000.0;
    // The resolution assumed until the application tells the screen's (and without a screen).
    static constexpr int fallbackDotsPerInch = 96;

    // Everything the page record stores besides the name and the drawing.
    struct Geometry
    {
        int32_t scrollX = 0;        // scroll position, pixels
        int32_t scrollY = 0;
        int32_t virtualWidth = 0;   // scroll range, pixels
        int32_t virtualHeight = 0;
        double pageWidth = 0.0;     // paper, pixels
        double pageHeight = 0.0;
        double originX = 0.0;       // paper's top-left corner, canvas pixels
        double originY = 0.0;
        double scaleX = 1.0;        // pixels per millimetre of the horizontal and the vertical ruler
        double scaleY = 1.0;
    };

    // A page to read into: the paper layer alone (a stored page brings its own figure layers).
    XPage();
    // A blank page named `name` with an empty figure layer that is current, and `geometry` when it is usable.
    // Its scroll position is not chosen yet (HasScrollPosition): the first window to show it centres the paper.
    XPage(const XString& name, const Geometry& geometry);
    // Releases the drawing with its layers and figures.
    ~XPage() override;

    const XString& GetName() const { return name; }
    void SetName(const XString& text) { name = text; }

    // False, and nothing changes, unless every value is believable: finite, sizes from 1 pixel up to
    // maxPageExtent, origins within ±maxPageExtent, scroll range not below 0 and up to three times
    // maxPageExtent, scales above 0 and up to maxScale. Scroll positions are put within the range; the paper's
    // size and origin are kept in whole pixels.
    static bool IsUsable(const Geometry& geometry);
    bool SetGeometry(const Geometry& geometry);
    Geometry GetGeometry() const;
    // Where a window scrolled the page to; put within the scroll range.
    void SetScrollPosition(int x, int y);
    bool HasScrollPosition() const { return scrollChosen; }

    // The page's layers and figures; owned by the page.
    XDrawing* GetDrawing() const { return drawing; }

    // The page record: name, scroll position and range, paper size and origin, ruler scales, drawing.
    void Write(XDataOutputStream& out) const;
    // Reads a page record into a page made for reading; a name that is not UTF-8 is read as GB18030. Damaged
    // values (a failed stream, geometry outside the believable bounds, a damaged drawing) give false with the
    // stream failed; the page is then to be discarded.
    bool Read(XDataInputStream& in);

    // The screen's resolution in dots per inch; values that are not positive stand for the fallback.
    static void SetDotsPerInch(const wxSize& dotsPerInch);
    // A millimetre size in whole screen pixels. Sizes that are not finite or not positive, or beyond
    // maxPageExtent, give 0.
    static wxSize MmToPixels(double widthMm, double heightMm);

private:
    XString name;
    XDrawing* drawing;        // owned: one reference, released by the destructor
    XPageLayer* pageLayer;    // owned by the drawing; holds the paper's size and origin
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    int32_t virtualWidth = 0;
    int32_t virtualHeight = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    bool scrollChosen = true;
};

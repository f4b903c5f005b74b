// Helpers of the painter tests: painters of every kind on an image target, pixel reading with tolerance.
#pragma once

#include <memory>
#include <string>

#include <wx/image.h>

#include "render/XCairoImage.h"
#include "render/XColour.h"
#include "render/XImageTarget.h"
#include "render/XPainter.h"

enum class XPainterKind
{
    DeviceContext,
    BufferedDeviceContext,
    Cairo,
    BufferedCairo,
};

std::string PainterKindName(XPainterKind kind);
bool IsCairoKind(XPainterKind kind);

// The surface the painters of one family draw on in these tests: the toolkit's image for the device-context
// painters (which needs a display), a Cairo image surface for the Cairo painters (which needs none).
class XPaintTarget
{
public:
    XPaintTarget(XPainterKind kind, int width, int height);
    XPaintTarget(const XPaintTarget&) = delete;
    XPaintTarget& operator=(const XPaintTarget&) = delete;
    ~XPaintTarget();

    // A painter of `kind`, which must be of this target's family (device context or Cairo).
    std::unique_ptr<XPainter> Painter(XPainterKind kind);
    void Clear(const XColour& colour);
    // The pixels; no painter may be alive.
    wxImage GetImage();
    // One pixel as the target holds it now, while a painter may be alive.
    XColour Pixel(int x, int y);
    // Fills a rectangle with the target's own means, without a painter.
    void FillDirectly(int x, int y, int w, int h, const XColour& colour);
    // Clips the target itself to nothing, and back.
    void ClipToNothing();
    void Unclip();

private:
    std::unique_ptr<XImageTarget> toolkitImage;  // for the device-context painters
    std::unique_ptr<XCairoImage> cairoImage;     // for the Cairo painters
};
// Lays `text` out in the default font for `box` and draws it, as a figure does.
void DrawText(XPainter& painter, const XString& text, const XRect& box, int align, bool noWrap,
              XRect* outBounds = nullptr);
std::unique_ptr<XPainter> MakePainter(XPainterKind kind, XImageTarget& target);

// The pixels of a Cairo image as a toolkit image, for the pixel helpers below (needs no display).
wxImage ImageOf(const XCairoImage& image);

// True when the pixel is within `tolerance` of `colour` in each channel.
bool PixelIs(const wxImage& image, int x, int y, const XColour& colour, int tolerance = 40);
std::string DescribePixel(const wxImage& image, int x, int y);
// Number of pixels in the rectangle that are within the tolerance of `colour`.
int CountPixels(const wxImage& image, int x, int y, int w, int h, const XColour& colour, int tolerance = 40);

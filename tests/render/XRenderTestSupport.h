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
// Lays `text` out in the default font for `box` and draws it, as a figure does.
void DrawText(XPainter& painter, const XString& text, const XRect& box, int align, bool noWrap,
              XRect* outBounds = nullptr);
std::unique_ptr<XPainter> MakePainter(XPainterKind kind, XImageTarget& target);
bool IsCairoKind(XPainterKind kind);

// The pixels of a Cairo image as a toolkit image, for the pixel helpers below (needs no display).
wxImage ImageOf(const XCairoImage& image);

// True when the pixel is within `tolerance` of `colour` in each channel.
bool PixelIs(const wxImage& image, int x, int y, const XColour& colour, int tolerance = 40);
std::string DescribePixel(const wxImage& image, int x, int y);
// Number of pixels in the rectangle that are within the tolerance of `colour`.
int CountPixels(const wxImage& image, int x, int y, int w, int h, const XColour& colour, int tolerance = 40);

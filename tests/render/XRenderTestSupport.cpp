/*
 * Gives the painter tests a surface to draw on, painters for it, and ways to read pixels back.
 * XPaintTarget hides which of two surfaces is in use: the kind passed to its constructor picks one
 * for good, and its other methods branch on whether the Cairo image exists. Both surfaces come out
 * as a wxImage, so PixelIs, DescribePixel and CountPixels work the same on either.
 */
#include "XRenderTestSupport.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/brush.h>
#include <wx/pen.h>

#include "render/XBufferedPainter.h"
#include "render/XCairoPainter.h"
#include "render/XFont.h"
#include "render/XTextLayout.h"

// The names also serve as test parameter names, so they must stay distinct and without spaces.
std::string PainterKindName(XPainterKind kind)
{
    switch (kind) {
    case XPainterKind::DeviceContext: return "DeviceContext";
    case XPainterKind::BufferedDeviceContext: return "BufferedDeviceContext";
    case XPainterKind::Cairo: return "Cairo";
    case XPainterKind::BufferedCairo: return "BufferedCairo";
    }
    return "Unknown";
}

// The target makes the direct painters itself through its render modes. The buffered ones are
// built here on its device context, so the target must outlive the painter.
std::unique_ptr<XPainter> MakePainter(XPainterKind kind, XImageTarget& target)
{
    switch (kind) {
    case XPainterKind::DeviceContext: return target.CreatePainter(XImageTarget::DeviceContextMode);
    case XPainterKind::BufferedDeviceContext: return std::make_unique<XBufferedPainter>(target.GetDC());
    case XPainterKind::Cairo: return target.CreatePainter(XImageTarget::CairoMode);
    case XPainterKind::BufferedCairo:
        return std::make_unique<XCairoPainter>(XCairoPainter::ContextOf(target.GetDC()), true);
    }
    // Reached only when the value is none of the four enumerators.
    return nullptr;
}

XPaintTarget::XPaintTarget(XPainterKind kind, int width, int height)
{
    // Exactly one of the two pointers is set here, and neither is changed afterwards.
    if (IsCairoKind(kind)) {
        cairoImage = std::make_unique<XCairoImage>(width, height);
    } else {
        toolkitImage = std::make_unique<XImageTarget>(width, height);
    }
}

XPaintTarget::~XPaintTarget() = default;

std::unique_ptr<XPainter> XPaintTarget::Painter(XPainterKind kind)
{
    // A mismatch is recorded as a test failure but does not stop the call: the surface that exists
    // decides the family of the painter.
    EXPECT_EQ(IsCairoKind(kind), cairoImage != nullptr) << PainterKindName(kind);
    if (cairoImage) {
        return std::make_unique<XCairoPainter>(cairoImage->GetContext(), kind == XPainterKind::BufferedCairo);
    }
    return MakePainter(kind, *toolkitImage);
}

void XPaintTarget::Clear(const XColour& colour)
{
    if (cairoImage) {
        cairoImage->Clear(colour);
    } else {
        toolkitImage->Clear(colour);
    }
}

wxImage XPaintTarget::GetImage()
{
    return cairoImage ? ImageOf(*cairoImage) : toolkitImage->GetImage();
}

XColour XPaintTarget::Pixel(int x, int y)
{
    if (cairoImage) {
        return cairoImage->GetPixel(x, y);
    }
    wxColour colour;
    toolkitImage->GetDC().GetPixel(x, y, &colour);
    return XColour(colour.Red(), colour.Green(), colour.Blue());
}

void XPaintTarget::FillDirectly(int x, int y, int w, int h, const XColour& colour)
{
    if (cairoImage) {
        cairo_t* cr = cairoImage->GetContext();
        // Cairo takes channels from 0 to 1, so 160 becomes 160 / 255, about 0.63.
        cairo_set_source_rgb(cr, colour.GetRed() / 255.0, colour.GetGreen() / 255.0, colour.GetBlue() / 255.0);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
        return;
    }
    wxDC& dc = toolkitImage->GetDC();
    // Without an outline the brush alone colours the rectangle, whatever pen the device context
    // held before.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(colour.GetRed(), colour.GetGreen(), colour.GetBlue())));
    dc.DrawRectangle(x, y, w, h);
}

void XPaintTarget::ClipToNothing()
{
    if (cairoImage) {
        // Clipping to a path without area leaves nothing drawable in Cairo; it does not lift the
        // clip.
        cairo_rectangle(cairoImage->GetContext(), 20, 20, 0, 0);
        cairo_clip(cairoImage->GetContext());
    } else {
        toolkitImage->GetDC().SetClippingRegion(20, 20, 0, 0);
    }
}

void XPaintTarget::Unclip()
{
    if (cairoImage) {
        cairo_reset_clip(cairoImage->GetContext());
    } else {
        toolkitImage->GetDC().DestroyClippingRegion();
    }
}

void DrawText(XPainter& painter, const XString& text, const XRect& box, int align, bool noWrap, XRect* outBounds)
{
    XTextLayout layout;
    // The box width is the wrapping width, and it is ignored for line breaks when noWrap is set.
    layout.Update(text, XFont::Default(), box.width, align, noWrap);
    painter.DrawText(layout, box, outBounds);
}

wxImage ImageOf(const XCairoImage& source)
{
    // A wxImage needs at least one pixel, so an empty source gives a 1 by 1 image that the loops
    // leave as created.
    wxImage image(std::max(1, source.GetWidth()), std::max(1, source.GetHeight()));
    for (int y = 0; y < source.GetHeight(); ++y) {
        for (int x = 0; x < source.GetWidth(); ++x) {
            const XColour colour = source.GetPixel(x, y);
            image.SetRGB(x, y, colour.GetRed(), colour.GetGreen(), colour.GetBlue());
        }
    }
    return image;
}

bool IsCairoKind(XPainterKind kind)
{
    return kind == XPainterKind::Cairo || kind == XPainterKind::BufferedCairo;
}

bool PixelIs(const wxImage& image, int x, int y, const XColour& colour, int tolerance)
{
    // A missing image or a point outside it matches no colour, so callers may probe anywhere
    // without reading past the data.
    if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) {
        return false;
    }
    return std::abs(image.GetRed(x, y) - colour.GetRed()) <= tolerance &&
           std::abs(image.GetGreen(x, y) - colour.GetGreen()) <= tolerance &&
           std::abs(image.GetBlue(x, y) - colour.GetBlue()) <= tolerance;
}

std::string DescribePixel(const wxImage& image, int x, int y)
{
    if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight()) {
        return "(outside)";
    }
    return "(" + std::to_string(image.GetRed(x, y)) + ", " + std::to_string(image.GetGreen(x, y)) + ", " +
           std::to_string(image.GetBlue(x, y)) + ") at " + std::to_string(x) + "," + std::to_string(y);
}

int CountPixels(const wxImage& image, int x, int y, int w, int h, const XColour& colour, int tolerance)
{
    int count = 0;
    // Covers x to x + w - 1 and y to y + h - 1. A zero or negative side gives 0, and parts outside
    // the image add nothing.
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            count += PixelIs(image, i, j, colour, tolerance) ? 1 : 0;
        }
    }
    return count;
}

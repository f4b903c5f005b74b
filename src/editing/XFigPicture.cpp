/*
 * Renders a list of figures into a string, either as PNG bytes or as an SVG document. Area
 * measures the figures in whole units, Fits turns down sizes outside the limits, and DrawFigs
 * paints through a painter set on a cairo surface. Cairo passes its output to AppendTo, which
 * gathers it in the string. Any refusal or cairo failure ends in an empty string, so callers need
 * no separate error value.
 */
#include "editing/XFigPicture.h"

#include <cmath>

#include <cairo-svg.h>
#include <cairo.h>

#include "editing/XCanvasController.h"
#include "figures/XFig.h"
#include "render/XCairoPainter.h"
#include "render/XSvgTextPainter.h"

namespace {

// Cairo may deliver one picture in several calls, so each piece is appended; `closure` is the
// string whose address was given along with this function.
cairo_status_t AppendTo(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The limits are inclusive: 8192 by 8192 is exactly maxPixels and passes, while 32767 by 32767
// passes both side tests and fails on pixels. The zero rectangle of an empty list fails at the
// first test.
bool Fits(const XRect& area)
{
    return area.width >= 1 && area.height >= 1 && area.width <= XFigPicture::maxSide
           && area.height <= XFigPicture::maxSide && area.width * area.height <= XFigPicture::maxPixels;
}

// Every figure in list order with the area's top-left corner at the origin, as printing draws them.
void DrawFigs(XPainter& painter, const XList<XFig*>& figs, const XRect& area)
{
    painter.SetNoBackground(true);
    painter.SetLogicalOrigin(area.x, area.y);
    for (XFig* fig : figs) {
        fig->Draw(painter);
    }
}

}  // namespace

XRect XFigPicture::Area(const XList<XFig*>& figs)
{
    XRect area(0, 0, 0, 0);
    bool first = true;
    for (const XFig* fig : figs) {
        const XRect r = XCanvasController::FigArea(fig);
        if (first) {
            area = r;
            first = false;
        } else {
            area.Union(r);
        }
    }
    if (first || !std::isfinite(area.x) || !std::isfinite(area.y) || !std::isfinite(area.width)
        || !std::isfinite(area.height)) {
        return XRect(0, 0, 0, 0);
    }
    // Both edges are rounded outward, not the width by itself: x 10.8 with width 5.4 ends at 16.2,
    // so the result runs from 10 to 17. Rounding the width alone would give 6 and cut off the
    // right edge.
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    return XRect(left, top, std::ceil(area.GetRight()) - left, std::ceil(area.GetBottom()) - top);
}

std::string XFigPicture::Png(const XList<XFig*>& figs)
{
    const XRect area = Area(figs);
    if (!Fits(area)) {
        return std::string();
    }
    // A new image surface is transparent black throughout.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width), int(area.height));
    cairo_t* cr = cairo_create(surface);
    {
        // The inner scope ends the painter before the cairo context it draws through is destroyed.
        XCairoPainter painter(cr, false);
        DrawFigs(painter, figs, area);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    std::string png;
    // A failed write can leave a partial file in `png`, which is dropped.
    if (cairo_surface_write_to_png_stream(surface, AppendTo, &png) != CAIRO_STATUS_SUCCESS) {
        png.clear();
    }
    cairo_surface_destroy(surface);
    return png;
}

std::string XFigPicture::Svg(const XList<XFig*>& figs)
{
    const XRect area = Area(figs);
    if (!Fits(area)) {
        return std::string();
    }
    std::string svg;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(AppendTo, &svg, area.width, area.height);
    cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface);
    std::string texts;
    {
        XSvgTextPainter painter(cr);
        DrawFigs(painter, figs, area);
        // The texts are kept apart from cairo's output and must be fetched while the painter still
        // exists.
        texts = painter.GetTextElements();
    }
    cairo_destroy(cr);
    // Finishing makes cairo write the rest of the document, closing tag included, into `svg`. The
    // status is read after that, to catch late write errors, and before the surface is destroyed.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) {
        return std::string();
    }
    // The texts go in just before the last closing tag, which is the document's own; without one
    // there is no usable document.
    const size_t end = svg.rfind("</svg>");
    return end == std::string::npos ? std::string() : svg.substr(0, end) + texts + svg.substr(end);
}

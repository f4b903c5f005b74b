/*
 * Owns a Cairo surface and a context on it, cleared to white at the start, then filled by painters
 * and read back as pixels or a PNG. Both readers flush the surface first, and the context goes
 * before its surface at the end.
 */
#include "render/XCairoImage.h"

#include <algorithm>
#include <cstdint>


XCairoImage::XCairoImage(int width, int height)
    : width(std::max(0, width)),
      height(std::max(0, height)),
      // Cairo cannot make a surface without pixels; an empty image draws on one pixel clipped away.
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, IsEmpty() ? 1 : this->width,
                                         IsEmpty() ? 1 : this->height)),
      cr(cairo_create(surface))
{
    // Painted before the empty clip below, which would block this paint as well.
    Clear(XColour::White());
    if (IsEmpty()) {
        cairo_rectangle(cr, 0, 0, 0, 0);
        cairo_clip(cr);
    }
}

XCairoImage::~XCairoImage()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void XCairoImage::Clear(const XColour& colour)
{
    cairo_save(cr);
    // Replaces the pixels instead of blending, so a transparent colour really erases.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, colour.GetRed() / 255.0, colour.GetGreen() / 255.0, colour.GetBlue() / 255.0,
                          1.0 - colour.GetTransparency() / 255.0);
    cairo_paint(cr);
    cairo_restore(cr);
}

XColour XCairoImage::GetPixel(int x, int y) const
{
    if (IsEmpty() || x < 0 || y < 0 || x >= width || y >= height) {
        return XColour(0, 0, 0, 255);
    }
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    const uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    const int alpha = int(pixel >> 24);
    // Cairo keeps colours premultiplied by their alpha.
    auto channel = [alpha](uint32_t premultiplied) {
        if (alpha == 0) {
            return uint8_t(0);
        }
        // Rounded division by alpha: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
        // The cap keeps the result within a byte.
        return uint8_t(std::min<uint32_t>(255, (premultiplied * 255 + uint32_t(alpha) / 2) / uint32_t(alpha)));
    };
    return XColour(channel((pixel >> 16) & 0xFF), channel((pixel >> 8) & 0xFF), channel(pixel & 0xFF),
                   uint8_t(255 - alpha));
}

bool XCairoImage::SavePng(const XString& path) const
{
    if (IsEmpty()) {
        return false;
    }
    cairo_surface_flush(surface);
    return cairo_surface_write_to_png(surface, path.CStr()) == CAIRO_STATUS_SUCCESS;
}

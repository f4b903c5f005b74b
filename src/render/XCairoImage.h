// An image drawn through the Cairo painter with no window system: a 32-bit image surface, read back pixel by
// pixel or written as PNG. Export, tests and benchmarks draw pages into it.
#pragma once

#include <cairo.h>

#include "core/XString.h"
#include "render/XColour.h"

class XCairoImage
{
public:
    // A white image of the given size; a size of zero (or less) in either direction gives an empty image that
    // accepts painters but keeps no pixels.
    XCairoImage(int width, int height);
    XCairoImage(const XCairoImage&) = delete;
    XCairoImage& operator=(const XCairoImage&) = delete;
    ~XCairoImage();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    cairo_surface_t* GetSurface() const { return surface; }

    // Paints the whole image in one colour, transparency included.
    void Clear(const XColour& colour);
    // The context painters draw on the image through (XCairoPainter); destroy a painter before reading the
    // pixels: buffered drawing arrives then.
    cairo_t* GetContext() const { return cr; }
    // The colour of one pixel (not premultiplied); transparent black outside the image.
    XColour GetPixel(int x, int y) const;
    // False for an empty image or when the file cannot be written.
    bool SavePng(const XString& path) const;

private:
    int width;
    int height;
    cairo_surface_t* surface;  // owned
    cairo_t* cr;               // owned; painters draw through it
};

// Off-screen drawing target of the toolkit: a bitmap with a memory device context, painted through either
// renderer (the Cairo painter on the context's own Cairo context); used by tests and benchmarks that compare the
// renderers. Needs the window system; XCairoImage draws with none.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "render/XColour.h"
#include "render/XPainter.h"

class XImageTarget
{
public:
    // Render modes of CreatePainter, as chosen by the edit context.
    enum
    {
        DeviceContextMode = 0,
        CairoMode = 1,
    };

    // A white image of the given size. A size of zero (or less) in either direction gives an empty target
    // that accepts painters but keeps no pixels.
    XImageTarget(int width, int height);
    XImageTarget(const XImageTarget&) = delete;
    XImageTarget& operator=(const XImageTarget&) = delete;
    ~XImageTarget();

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    wxDC& GetDC() { return dc; }

    // Paints the whole image in one colour.
    void Clear(const XColour& colour);
    // Mode 1 gives an unbuffered Cairo painter, any other mode the device-context painter, both drawing on
    // this target. Destroy the painter before reading the image: buffered drawing only arrives then.
    std::unique_ptr<XPainter> CreatePainter(int renderMode);
    // The pixels drawn so far; not valid (IsOk() false) for an empty target. No painter may be alive.
    wxImage GetImage();
    // Writes the image as PNG; false for an empty target or when the file cannot be written.
    bool SavePng(const wxString& path);

private:
    int width;
    int height;
    wxBitmap bitmap;
    wxMemoryDC dc;
};

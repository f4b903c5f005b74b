// Device-context painter that draws into an off-screen bitmap and copies it onto the target in one step when
// destroyed; the canvas repaints through it when the device-context renderer is chosen.
#pragma once

#include "render/XPaintBuffer.h"
#include "render/XDCPainter.h"

class XBufferedPainter : public XDCPainter
{
public:
    // The buffer covers the clipping box of `target`, which must outlive the painter.
    explicit XBufferedPainter(wxDC& target);
    // Copies the buffer onto the target.
    ~XBufferedPainter() override;

    // Clips the target and starts a new buffer for the new box; what was drawn so far is dropped.
    void SetClipRect(const XRect& r) override;

private:
    wxDC* target;  // not owned: the caller's device context
    XPaintBuffer buffer;
};

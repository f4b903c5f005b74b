// Off-screen buffer of the buffered painters: a memory device context over a bitmap that covers the target's
// clipping box, so a whole paint pass reaches the target in one copy.
#pragma once

#include <memory>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

class XPaintBuffer
{
public:
    // Builds the first buffer for the target's current clipping box. `target` must outlive the buffer.
    explicit XPaintBuffer(wxDC& target);
    XPaintBuffer(const XPaintBuffer&) = delete;
    XPaintBuffer& operator=(const XPaintBuffer&) = delete;
    ~XPaintBuffer();

    // Starts a new buffer for the target's clipping box as it is now, holding the target's pixels there; what
    // was drawn into the previous buffer is dropped. The logical origin, font and text colour carry over. An
    // empty box gives a one-pixel scratch buffer clipped to nothing, which is never copied.
    void Rebuild();
    // Copies the buffer onto the target at its clipping box and lets go of the bitmap; drawing afterwards is lost.
    void CopyToTarget();

    // Logical coordinates of this context are those of the target.
    wxMemoryDC& GetDC() { return memory; }
    wxDC& GetTarget() { return *target; }
    bool IsEmpty() const { return empty; }

private:
    wxDC* target;  // not owned: the device context the pass is for
    wxMemoryDC memory;
    wxBitmap bitmap;
    wxRect area;  // the target's clipping box in its logical coordinates
    bool empty = true;
    bool copied = false;
};

/*
 * Keeps the device-context painter drawing into the buffer, and moves it to the target around
 * copies and rebuilds.
 */
#include "render/XBufferedPainter.h"

XBufferedPainter::XBufferedPainter(wxDC& target) : XDCPainter(target), target(&target), buffer(target)
{
    AttachDC(buffer.GetDC());
}

XBufferedPainter::~XBufferedPainter()
{
    // The base destructor runs after `buffer` is gone and still uses the current context.
    ReleaseDC(*target);
    buffer.CopyToTarget();
}

void XBufferedPainter::SetClipRect(const XRect& r)
{
    ClipDC(*target, r);
    ReleaseDC(*target);
    buffer.Rebuild();
    AttachDC(buffer.GetDC());
}

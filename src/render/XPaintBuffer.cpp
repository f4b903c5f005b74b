#include "render/XPaintBuffer.h"

XPaintBuffer::XPaintBuffer(wxDC& target) : target(&target)
{
    Rebuild();
}

XPaintBuffer::~XPaintBuffer()
{
    if (memory.IsOk()) {
        memory.SelectObject(wxNullBitmap);
    }
}

void XPaintBuffer::Rebuild()
{
    // The first buffer starts from the target's state, later ones from the previous buffer's.
    const wxDC& previous = memory.IsOk() ? static_cast<const wxDC&>(memory) : *target;
    const wxPoint origin = previous.GetLogicalOrigin();
    const wxFont font = previous.GetFont();
    const wxColour textColour = previous.GetTextForeground();
    if (memory.IsOk()) {
        memory.SelectObject(wxNullBitmap);
    }

    target->GetClippingBox(area);
    const int deviceX = target->LogicalToDeviceX(area.x);
    const int deviceY = target->LogicalToDeviceY(area.y);
    const int width = target->LogicalToDeviceXRel(area.width);
    const int height = target->LogicalToDeviceYRel(area.height);
    empty = width <= 0 || height <= 0;
    copied = false;

    // The toolkit cannot make a bitmap without pixels.
    bitmap = wxBitmap(empty ? 1 : width, empty ? 1 : height, 24);
    memory.SelectObject(bitmap);
    memory.SetDeviceOrigin(0, 0);
    memory.SetLogicalOrigin(0, 0);
    if (empty) {
        memory.SetClippingRegion(0, 0, 0, 0);
    } else if (!memory.Blit(0, 0, width, height, target, area.x, area.y)) {
        memory.SetBackground(target->GetBackground().IsOk() ? target->GetBackground() : *wxWHITE_BRUSH);
        memory.Clear();
    }
    // Memory pixel (0, 0) is the target's device pixel at the box corner, so both contexts share coordinates.
    memory.SetDeviceOrigin(-deviceX, -deviceY);
    memory.SetLogicalOrigin(origin.x, origin.y);
    if (font.IsOk()) {
        memory.SetFont(font);
    }
    if (textColour.IsOk()) {
        memory.SetTextForeground(textColour);
    }
}

void XPaintBuffer::CopyToTarget()
{
    if (copied) {
        return;
    }
    copied = true;
    memory.SelectObject(wxNullBitmap);
    if (!empty) {
        target->DrawBitmap(bitmap, area.x, area.y, false);
    }
}

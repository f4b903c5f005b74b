// A window that ready-made shapes can be dragged onto from the shape library; the library calls it on every
// pointer motion of a drag and at the drop.
#pragma once

class wxMouseEvent;

class XFigDropTarget
{
public:
    virtual ~XFigDropTarget() = default;

    // The shape of type `figType` was dropped; a target that was not under the pointer changes nothing. The base
    // accepts nothing.
    virtual void OnFigDrop(const wxMouseEvent& event, int figType) {}
    // The pointer moved during a drag of a shape of type `figType`: true while it is over this target.
    virtual bool OnFigDragOver(const wxMouseEvent& event, int figType) { return false; }
    // The drag was abandoned (Escape, the pointer taken away): whatever the target shows of it goes, nothing is
    // recorded. The base shows nothing.
    virtual void OnFigDragCancel() {}
};

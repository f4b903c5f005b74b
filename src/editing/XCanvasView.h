// What a canvas controller needs of the window that shows its page: repainting, where the page is scrolled to
// and how far it is zoomed, how much of it is visible, the pointer's cursor and tooltip, and holding the pointer
// while a button is down.
// The canvas window implements it; tests of the controller, the tool stack and the tools use a plain stand-in,
// so that editing runs without a window.
#pragma once

#include "core/XString.h"

class XTextEditView;

class XCanvasView
{
public:
    virtual ~XCanvasView() = default;

    // Has the whole visible canvas painted again before this returns.
    virtual void Repaint() = 0;
    // Has only the client-pixel area (x, y, width, height) painted again before this returns; painting still
    // happens in the view's paint handler.
    virtual void RepaintArea(int x, int y, int width, int height) = 0;
    // The scroll position in whole pixels (the zoomed page's coordinates of the visible top-left corner).
    virtual void GetScrollPosition(int& x, int& y) const = 0;
    // Screen pixels per page unit; full scale unless the view zooms.
    virtual double GetZoom() const { return 1.0; }
    // The size of the visible area in pixels.
    virtual void GetVisibleSize(int& width, int& height) const = 0;
    // Shows cursor `id` of XCanvasCursors.
    virtual void ShowCursor(int id) = 0;
    // The pointer's tooltip; empty for none.
    virtual void ShowTooltip(const XString& text) = 0;
    // While held, the view passes on the pointer's events even outside itself.
    virtual void HoldPointer() = 0;
    virtual void ReleasePointer() = 0;
    // The in-place text editor over this view, or null when the view has none (then no text edit starts).
    virtual XTextEditView* GetTextEditView() { return nullptr; }
};

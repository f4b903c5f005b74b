// A stand-in for the canvas window in editing tests: counts repaints (whole and partial, keeping the last area,
// and runs what a test asks for each) and cursor changes, keeps the tooltip and whether the pointer is held, and
// reports whatever scroll position, zoom and visible size the test sets.
#pragma once

#include "core/XRect.h"
#include "editing/XCanvasView.h"

#include <functional>

class XFakeView : public XCanvasView
{
public:
    void Repaint() override
    {
        ++repaintCount;
        if (onRepaint) {
            onRepaint();
        }
    }
    void RepaintArea(int x, int y, int w, int h) override
    {
        ++repaintCount;
        ++areaCount;
        lastArea = XRect(x, y, w, h);
        if (onRepaintArea) {
            onRepaintArea(x, y, w, h);
        }
    }
    void GetScrollPosition(int& x, int& y) const override
    {
        x = scrollX;
        y = scrollY;
    }
    double GetZoom() const override { return zoom; }
    void GetVisibleSize(int& w, int& h) const override
    {
        w = width;
        h = height;
    }
    void ShowCursor(int id) override
    {
        ++cursorCount;
        cursor = id;
    }
    void ShowTooltip(const XString& text) override
    {
        ++tooltipCount;
        tooltip = text;
    }
    void HoldPointer() override { held = true; }
    void ReleasePointer() override { held = false; }

    // What a test does where a window would paint: the whole view, or only the given area.
    std::function<void()> onRepaint;
    std::function<void(int, int, int, int)> onRepaintArea;
    int repaintCount = 0;  // every repaint, whole or partial
    int areaCount = 0;     // the partial ones
    XRect lastArea;  // the last area repainted alone, in client pixels
    int cursorCount = 0;
    int cursor = -1;
    int tooltipCount = 0;
    XString tooltip;
    bool held = false;
    int scrollX = 0;
    int scrollY = 0;
    double zoom = 1.0;
    int width = 400;
    int height = 300;
};

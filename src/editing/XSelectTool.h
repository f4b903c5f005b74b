// The selecting half of the default tool: a click selects the figure under the pointer (Ctrl or Shift keep the
// previous selection), a drag over empty canvas draws a rubber band that selects the figures inside it, and a
// press on the selection or one of its handles hands the drag over to the figure drag tool.
#pragma once

#include "core/XPoint.h"
#include "core/XRect.h"
#include "editing/XTool.h"

class XSelectTool : public XTool
{
    X_DECLARE_CLASS(XSelectTool)

public:
    XSelectTool();

    // One space: the status line shows nothing particular while selecting.
    XString GetStatusText() const override;
    // The rubber band while it is dragged.
    void Paint(XPainter& painter) override;
    // The default tool's half stays on the stack.
    bool IsFinished() const override;
    // Drops the rubber band; the selection stays as it was.
    bool Cancel() override;

    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    // As a press.
    void OnMouseDoubleClick(XMouseEvent& event) override;

    bool IsBanding() const { return banding; }
    const XRect& GetBand() const { return band; }

private:
    // The band's area with room for its pen.
    static XRect BandArea(const XRect& r);

    XPoint pressPoint;
    XRect band;
    bool pressed;   // a press this tool handled on empty canvas, until its release
    bool banding;   // the rubber band is being dragged
};

// Base of the tools that make a figure by dragging: the press makes the new figure (CreateFig) and selects it,
// the drag spans it, the release puts it on the page and hands an XCmdCreate to the controller. Until the
// release the figure is not on the page and the tool paints it itself.
#pragma once

#include "core/XPoint.h"
#include "core/XRect.h"
#include "editing/XTool.h"

class XFig;

class XDrawTool : public XTool
{
    X_DECLARE_CLASS(XDrawTool)

public:
    // The size of a figure made by a click without dragging.
    static constexpr double defaultWidth = 32.0;
    static constexpr double defaultHeight = 32.0;

    XDrawTool();
    // Deletes a figure still being drawn.
    ~XDrawTool() override;

    // "mode.drag.draw.fig".
    XString GetStatusText() const override;
    // The figure being drawn.
    void Paint(XPainter& painter) override;
    int GetCursorId() const override;
    // Deletes the figure being drawn; nothing reaches the page or the history.
    bool Cancel() override;

    // A new figure at (x, y) with no size, or null; the caller takes it.
    virtual XFig* CreateFig(double x, double y) = 0;

    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;

    XFig* GetNewFig() const { return newFig; }

protected:
    // Takes the figure being drawn off the selection and deletes it.
    void DiscardNewFig();

    XPoint pressPoint;   // snapped
    XFig* newFig;        // one reference held while it is being drawn; null between drags
};

// The short-lived tool that carries out one drag on the selection: moving the selected figures, or dragging one
// handle of the single selected figure (resize, rotate, rotation centre, control handle, a point of a line or
// connector). The selection tool pushes it on a press over the selection or a handle and passes it the press; it
// records the drag as one XCmdMove or XCmdModify on release and finishes itself. While a connector is dragged it
// attaches the connector's ends to the ports they are released over.
#pragma once

#include "core/XPoint.h"
#include "core/XRect.h"
#include "editing/XHitInfo.h"
#include "editing/XTool.h"

class XCmdMove;
class XEdgeFig;
class XFig;
class XPortFig;

class XFigDragTool : public XTool
{
    X_DECLARE_CLASS(XFigDragTool)

public:
    XFigDragTool();
    // Deletes an unfinished move command.
    ~XFigDragTool() override;

    // "mode.drag.modify".
    XString GetStatusText() const override;
    // Puts the figures back exactly where the press found them and restores the snap switch.
    bool Cancel() override;

    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;

private:
    bool IsHandleDrag() const { return hit.handle >= 0; }
    // The area the drag changes: the selection and every connector attached to a selected shape.
    XRect ChangedArea() const;
    // The connectable shape under `p` (looking through the dragged connector) and its port there, or false.
    bool FindPort(const XPoint& p, XFig*& node, XPortFig*& port) const;
    // Lights up `port` (null for none) in place of the one lit before.
    void Highlight(XPortFig*& remembered, XPortFig* port);
    // Attaches end `end` (0 start, 1 end) of `edge` to the port under `p`; with `detachElsewhere`, an end over no
    // port lets go of its shape.
    void AttachEnd(XEdgeFig* edge, int end, const XPoint& p, bool detachElsewhere);
    // Applies the pointer at snapped position `p`: a move by p - lastPoint, or a handle drag to p.
    void DragTo(const XPoint& p);
    // Ends the drag: the snap switch goes back, the lit ports go out, the dragged connector is hit again.
    void EndDrag();

    XPoint pressPoint;
    XPoint startPoint;          // the snapped press
    XPoint lastPoint;           // the snapped position the figures were last dragged to
    XHitInfo hit;               // what the press hit
    XCmdMove* moveCmd;          // owned until handed to the history or deleted; null outside a body drag
    XFig* dragFig;              // the selected figure whose handle is dragged, or the single connector moved;
                                // not owned (the selection holds it on the page while the drag lasts)
    XPortFig* startNodeFound;   // the lit port under the moved connector's start, not owned; null for none
    XPortFig* endNodeFound;     // likewise for its end
    bool savedSnap;
    bool dragging;              // from an accepted press until the drag ends
    bool moved;                 // the figures left their place at some point of the drag
    bool refused;               // a handle drag of a locked figure
};

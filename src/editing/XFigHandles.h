// The handle set of one selected figure: paints its marks, tells which mark lies under the pointer and applies a
// drag of a mark to the figure through the figure's own operations. The selection makes one per selected figure
// and passes the pointer's events through it to the figure; the drag tool drives a handle drag through
// StartDrag, Drag and FinishDrag and hands the resulting command to the controller.
#pragma once

#include "core/XMatrix.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "editing/XAttachedStates.h"
#include "figures/XMouseListener.h"
#include "render/XColour.h"
#include "render/XFill.h"
#include "render/XPen.h"

class XCommand;
class XFig;
class XGeomState;
class XHitInfo;
class XPainter;

class XFigHandles : public XMouseListener
{
public:
    // Side of a handle square in screen pixels: the marks keep their screen size at every zoom.
    static constexpr double handleSize = 7.0;
    static constexpr double halfHandle = handleSize / 2;
    // How far the marks may reach beyond the figure's box.
    static constexpr double boundsMargin = 3.0;

    static constexpr XColour markColour = XColour(0, 255, 0);
    static constexpr XColour lockedColour = XColour(192, 192, 192);
    static constexpr XColour controlColour = XColour(255, 255, 0);

    // `fig` must stay on the page while the set exists; the selection drops the set when the figure leaves it.
    explicit XFigHandles(XFig* fig);
    XFigHandles(const XFigHandles&) = delete;
    XFigHandles& operator=(const XFigHandles&) = delete;
    // Leaves the figure alone; forgets a drag that was not finished.
    ~XFigHandles() override;

    // Each passes the event on to the figure; a press also takes a fresh copy of the figure's transform, from
    // which a rotation drag starts.
    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;

    virtual void Paint(XPainter& painter) = 0;
    // The figure is hit at the point, or a handle lies under it.
    virtual bool IsOnFigureOrHandle(double x, double y);
    // Fills `out` for the mark under the page point (x, y).
    virtual void HitInfo(double x, double y, XHitInfo& out) = 0;
    // Applies a drag of the handle `info` names: (x1, y1) is where the pointer is now, (x2, y2) where the drag
    // started, both in page coordinates.
    virtual void Drag(double x1, double y1, double x2, double y2, const XHitInfo& info) = 0;
    virtual bool Contains(const XPoint& p);
    // The figure's box grown by boundsMargin: the area the marks may cover.
    virtual XRect GetBounds() const;

    // The start of a handle drag: the figure's geometry is kept for the command and its transform for rotation.
    void StartDrag();
    // The end of a handle drag: a command holding the geometry from before and after, already performed, for the
    // controller's Execute; null when the drag was not started or left the figure as it was. The caller takes
    // the command.
    XCommand* FinishDrag();
    // Abandons a handle drag: the figure gets back the geometry it had when the drag started; nothing is recorded.
    // False when no drag was started.
    bool CancelDrag();

    XFig* GetFig() const { return fig; }

protected:
    // Whether a handle (not the figure's body) lies under the page point.
    virtual bool IsOnHandle(double x, double y) = 0;
    // Pen and fill of the marks, grey for a locked figure.
    const XColour& MarkColour() const;
    // The square handle around (px, py), `pixel` being the page size of one screen pixel.
    static XRect HandleSquare(double px, double py, double pixel);
    // The page size of one screen pixel in the view whose pointer is being hit-tested, and in the one painted.
    static double HitPixel();
    static double PaintPixel(const XPainter& painter);

    XFig* fig;                // not owned; the selection deletes this set before the figure leaves the page
    XMatrix savedTransform;   // the figure's own transform at the last press: rotations restart from it
    XPen pen;
    XFill fill;

private:
    XGeomState* dragStart;    // owned; the geometry when the current handle drag started, or null
    XAttachedStates dragStartAttached;  // what followed the figure then
};

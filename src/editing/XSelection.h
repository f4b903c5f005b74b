// The selected figures of one page, in the order they were selected, each with its handle set. The page's
// canvas controller owns it and hands it every pointer event before the tools; it paints the handles, answers
// what lies under the pointer, drives handle drags and tells its listeners after every change. A figure that
// leaves the page by any way is deselected at once (the selection listens to the page's drawing), so no handle
// set ever outlives its figure's place on the page.
#pragma once

#include "core/XList.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "figures/XFigRemovalListener.h"
#include "figures/XFigSelector.h"
#include "figures/XMouseListener.h"

#include <functional>

class XCanvasController;
class XFig;
class XFigHandles;
class XHitInfo;
class XPainter;
class XSelectionListener;

class XSelection : public XMouseListener, public XFigRemovalListener, public XFigSelector
{
public:
    // Listens to the controller's drawing and registers as its selector; the controller must have its drawing
    // already.
    explicit XSelection(XCanvasController* controller);
    XSelection(const XSelection&) = delete;
    XSelection& operator=(const XSelection&) = delete;
    // Stops listening and deletes the handle sets; the figures stay.
    ~XSelection() override;

    // Selects a figure of the controller's page (null is ignored). With `clearFirst` everything else is
    // deselected first and the listeners are told once; without it, selecting a figure that is already selected
    // changes nothing and tells no one.
    void Select(XFig* fig, bool clearFirst);
    // Adds every figure of `figs` not yet selected, in list order; a figure listed twice is selected once. The
    // listeners are told once, when the selection changed or `clearFirst` was asked for.
    void SelectAll(const XList<XFig*>& figs, bool clearFirst);
    // Deselects the figure if it is selected and tells the listeners; no repaint (the callers repaint).
    void Deselect(XFig* fig);
    // Deselects everything and tells the listeners, even when nothing was selected; no repaint.
    void Clear();

    bool IsSelected(const XFig* fig) const override;
    // SelectAll with `clearFirst`, for the commands that put figures back.
    void SelectOnly(const XList<XFig*>& figs) override;
    int GetCount() const { return handles.Count(); }
    // The selected figures in selection order; no references taken.
    XList<XFig*> GetFigs() const;
    XFig* GetFirstFig() const;
    // What deleting, cutting or grouping the selection acts on: each selected figure replaced by its outermost
    // ancestor that the current layer holds (a selected member of a group stands for the whole group), each
    // figure once, in selection order; figures the layer does not hold at all are left out.
    XList<XFig*> GetTopLevelFigs() const;
    // The union of the selected figures' untransformed boxes; all zero when nothing is selected.
    XRect GetBounds() const;
    // The canvas area the selected figures and their marks paint (XCanvasController::FigArea of each); all zero
    // when nothing is selected.
    XRect GetPaintBounds() const;
    // The handle set of a selected figure, or null.
    XFigHandles* GetHandles(const XFig* fig) const;

    // One selected figure: its handle set answers. Several: no handle, and over any of them the cursor and text
    // of moving them all. None: `out` stays as it is.
    void HitInfo(double x, double y, XHitInfo& out) const;
    // A handle drag of the single selected figure, for the drag tool: StartHandleDrag at the press,
    // DragHandle on every motion ((x1, y1) the pointer, (x2, y2) the press), FinishHandleDrag at the release,
    // which hands the command of a changed figure to the controller's Execute. Each does nothing unless exactly
    // one figure is selected.
    void StartHandleDrag();
    void DragHandle(double x1, double y1, double x2, double y2, const XHitInfo& info);
    void FinishHandleDrag();
    // Puts the figure of an unfinished handle drag back as it was at StartHandleDrag; false when none was going.
    bool CancelHandleDrag();

    bool Contains(const XPoint& p) const;
    bool Contains(double x, double y) const;
    bool AnyLocked() const;
    void MoveBy(double dx, double dy);
    // The handle sets in selection order; the painter's transform is plain again afterwards.
    void PaintHandles(XPainter& painter);

    // Each listener is added once and must remove itself before it dies.
    void AddListener(XSelectionListener* listener);
    void RemoveListener(XSelectionListener* listener);

    // Passed on to every handle set in selection order, and through each to its figure.
    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;

    // A figure left the page: it is deselected, and so is any selected member of it, before they can die.
    void OnFigRemoved(XFig* fig) override;

    // The handle set a figure gets: its own (CreateModifier), line handles for point-based figures, else box
    // handles. The caller takes it.
    static XFigHandles* MakeHandles(XFig* fig);

private:
    // Deletes every handle set; false when there was none.
    bool RemoveAll();
    // Appends a handle set for `fig` unless it has one; false when it had.
    bool Append(XFig* fig);
    void Notify();
    // The union of `area` over the selected figures; all zero when nothing is selected.
    XRect UnionOf(const std::function<XRect(const XFig*)>& area) const;
    // Every handle set gets the event (copy of the list: a figure's reaction may change the selection).
    template <typename Call>
    void ForEachHandles(Call call);

    XList<XFigHandles*> handles;               // owned; one per selected figure, in selection order
    XList<XSelectionListener*> listeners;      // not owned; each removes itself before it dies
    XCanvasController* controller;             // not owned; owns this selection
};

/*
 * Keeps one owned handle set per selected figure and routes hit tests, drags, painting and mouse
 * events through those sets. Select and SelectAll change the list by way of RemoveAll and Append,
 * which neither repaint nor notify; the public methods do that once the list is complete.
 * Listeners and figures may change the selection while they are being called, so those loops run
 * over copies. Single-figure drags go to the only handle set, and the command they yield goes to
 * the controller.
 */
#include "editing/XSelection.h"

#include "editing/XBoxHandles.h"
#include "editing/XCanvasController.h"
#include "editing/XCanvasCursors.h"
#include "editing/XFigHandles.h"
#include "editing/XHitInfo.h"
#include "editing/XLineHandles.h"
#include "editing/XSelectionEvent.h"
#include "editing/XSelectionListener.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/kinds/XGroupFig.h"
#include "render/XPainter.h"
#include "text/XTextTable.h"

// The drawing is used at once, so it must already exist in the controller; the destructor needs it
// as well.
XSelection::XSelection(XCanvasController* controller) : controller(controller)
{
    controller->GetDrawing()->AddRemovalListener(this);
    controller->GetDrawing()->SetSelector(this);
}

XSelection::~XSelection()
{
    XDrawing* drawing = controller->GetDrawing();
    drawing->RemoveRemovalListener(this);
    // Another selector may have been registered since, and that one is left in place.
    if (drawing->GetSelector() == this) {
        drawing->SetSelector(nullptr);
    }
    RemoveAll();
}

// The figure's own handle set comes first, even for a point-based figure; the other two kinds are
// fallbacks.
XFigHandles* XSelection::MakeHandles(XFig* fig)
{
    if (XFigHandles* own = fig->CreateModifier()) {
        return own;
    }
    if (fig->IsPointBased()) {
        return new XLineHandles(fig);
    }
    return new XBoxHandles(fig);
}

bool XSelection::RemoveAll()
{
    if (handles.IsEmpty()) {
        return false;
    }
    // The member list is emptied before the first delete, so anything that asks the selection
    // meanwhile meets no deleted set.
    const XList<XFigHandles*> removed(handles);
    handles.Clear();
    for (XFigHandles* set : removed) {
        delete set;
    }
    return true;
}

// Null and already selected figures are turned down here, which keeps the list at one set per
// figure. The caller repaints and notifies.
bool XSelection::Append(XFig* fig)
{
    if (fig == nullptr || IsSelected(fig)) {
        return false;
    }
    handles.Append(MakeHandles(fig));
    return true;
}

void XSelection::Select(XFig* fig, bool clearFirst)
{
    // With `clearFirst` a figure that is already selected still goes on: its handle set is deleted
    // and a new one made, so pointers from GetHandles do not survive the call.
    if (fig == nullptr || (!clearFirst && IsSelected(fig))) {
        return;
    }
    // The marks that go are repainted once they are gone: a repaint happens at once.
    if (clearFirst) {
        // The bounds come from the handle sets, so they must be taken before those are removed.
        const XRect old = GetPaintBounds();
        RemoveAll();
        controller->Refresh(old);
    }
    Append(fig);
    controller->RefreshFig(fig);
    Notify();
}

void XSelection::SelectAll(const XList<XFig*>& figs, bool clearFirst)
{
    bool changed = false;
    if (clearFirst) {
        const XRect old = GetPaintBounds();
        RemoveAll();
        controller->Refresh(old);
        changed = true;
    }
    for (XFig* fig : figs) {
        // Append stands first on purpose: with `changed` in front, the short circuit would skip
        // every figure after the first success.
        changed = Append(fig) || changed;
    }
    if (!changed) {
        return;
    }
    controller->Refresh();
    Notify();
}

void XSelection::Deselect(XFig* fig)
{
    for (auto* node = handles.GetHead(); node != nullptr; node = node->next) {
        if (node->item->GetFig() == fig) {
            XFigHandles* set = node->item;
            // The set leaves the list before it is deleted, and the listeners are told last, when
            // the list is consistent again. The loop must end here because its node is gone.
            handles.RemoveNode(node);
            delete set;
            Notify();
            return;
        }
    }
}

void XSelection::Clear()
{
    RemoveAll();
    Notify();
}

bool XSelection::IsSelected(const XFig* fig) const
{
    return GetHandles(fig) != nullptr;
}

void XSelection::SelectOnly(const XList<XFig*>& figs)
{
    SelectAll(figs, true);
}

// A plain search by figure address; IsSelected rests on it too, so each Append costs one pass over
// the selection.
XFigHandles* XSelection::GetHandles(const XFig* fig) const
{
    for (XFigHandles* set : handles) {
        if (set->GetFig() == fig) {
            return set;
        }
    }
    return nullptr;
}

XList<XFig*> XSelection::GetFigs() const
{
    XList<XFig*> figs;
    for (XFigHandles* set : handles) {
        figs.Append(set->GetFig());
    }
    return figs;
}

XFig* XSelection::GetFirstFig() const
{
    return handles.IsEmpty() ? nullptr : handles.GetHead()->item->GetFig();
}

XList<XFig*> XSelection::GetTopLevelFigs() const
{
    const XDrawing* drawing = controller->GetDrawing();
    XList<XFig*> figs;
    for (XFigHandles* set : handles) {
        XFig* outermost = nullptr;
        // A member of a group that was ungrouped still names the group, which the layer no longer holds.
        for (XFig* fig = set->GetFig(); fig != nullptr; fig = fig->GetParent()) {
            if (drawing->IndexOf(fig) >= 0) {
                outermost = fig;
            }
        }
        if (outermost != nullptr && !figs.Contains(outermost)) {
            figs.Append(outermost);
        }
    }
    return figs;
}

XRect XSelection::GetBounds() const
{
    return UnionOf([](const XFig* fig) { return fig->GetRect(); });
}

XRect XSelection::GetPaintBounds() const
{
    return UnionOf(XCanvasController::FigArea);
}

XRect XSelection::UnionOf(const std::function<XRect(const XFig*)>& area) const
{
    XRect bounds;
    bool first = true;
    for (XFigHandles* set : handles) {
        const XRect r = area(set->GetFig());
        // The first area is copied, not united with the starting rectangle, so that rectangle has
        // no part in the result.
        if (first) {
            bounds = r;
            first = false;
        } else {
            bounds.Union(r);
        }
    }
    return bounds;
}

void XSelection::HitInfo(double x, double y, XHitInfo& out) const
{
    if (handles.Count() == 1) {
        handles.GetHead()->item->HitInfo(x, y, out);
        return;
    }
    if (handles.IsEmpty()) {
        return;
    }
    // With several figures no single handle can be dragged, so the number is reset. Off the
    // figures, the cursor and text stay as the caller set them.
    out.handle = XHitInfo::NoHandle;
    if (Contains(x, y)) {
        out.cursorId = XCanvasCursors::MoveSelection;
        out.statusText = XString(XTextTable::Core("sel.drag.figs"));
    }
}

void XSelection::StartHandleDrag()
{
    if (handles.Count() == 1) {
        handles.GetHead()->item->StartDrag();
    }
}

void XSelection::DragHandle(double x1, double y1, double x2, double y2, const XHitInfo& info)
{
    if (handles.Count() == 1) {
        handles.GetHead()->item->Drag(x1, y1, x2, y2, info);
    }
}

void XSelection::FinishHandleDrag()
{
    if (handles.Count() != 1) {
        return;
    }
    // FinishDrag returns null when there is nothing to record, and then no command is executed.
    if (XCommand* cmd = handles.GetHead()->item->FinishDrag()) {
        controller->Execute(cmd);
    }
}

bool XSelection::CancelHandleDrag()
{
    // CancelDrag is reached only with exactly one figure selected; otherwise the answer is false
    // without touching any handle set.
    return handles.Count() == 1 && handles.GetHead()->item->CancelDrag();
}

bool XSelection::Contains(const XPoint& p) const
{
    for (XFigHandles* set : handles) {
        if (set->Contains(p)) {
            return true;
        }
    }
    return false;
}

bool XSelection::Contains(double x, double y) const
{
    return Contains(XPoint(x, y));
}

bool XSelection::AnyLocked() const
{
    for (XFigHandles* set : handles) {
        if (set->GetFig()->IsLocked()) {
            return true;
        }
    }
    return false;
}

// Moves the figures directly: no command is made, nothing is repainted and no lock is checked
// here, so callers see to these.
void XSelection::MoveBy(double dx, double dy)
{
    for (XFigHandles* set : handles) {
        set->GetFig()->Move(dx, dy);
    }
}

void XSelection::PaintHandles(XPainter& painter)
{
    if (handles.IsEmpty()) {
        return;
    }
    for (XFigHandles* set : handles) {
        set->Paint(painter);
    }
    // Handle sets may leave their own transform on the painter; later drawing starts from the
    // plain one.
    painter.SetTransform(XMatrix());
}

void XSelection::AddListener(XSelectionListener* listener)
{
    if (listener != nullptr && !listeners.Contains(listener)) {
        listeners.Append(listener);
    }
}

void XSelection::RemoveListener(XSelectionListener* listener)
{
    listeners.Remove(listener);
}

// The event carries its own list of figures, so every listener of this round sees the same
// selection even if an earlier one changes it.
void XSelection::Notify()
{
    const XSelectionEvent event(controller, GetFigs());
    const XList<XSelectionListener*> told(listeners);
    for (XSelectionListener* listener : told) {
        // A listener may remove others, which may then be deleted, so each is looked up again
        // before the call. One added during the round waits for the next change.
        if (listeners.Contains(listener)) {
            listener->OnSelectionChanged(event);
        }
    }
}

template <typename Call>
void XSelection::ForEachHandles(Call call)
{
    // Sets created while the event is passed on are not in the copy and do not receive it. The
    // lookup compares pointers only, so a deleted set is never dereferenced.
    const XList<XFigHandles*> sets(handles);
    for (XFigHandles* set : sets) {
        // A set deleted by an earlier set's figure must not be called.
        if (handles.Contains(set)) {
            call(set);
        }
    }
}

void XSelection::OnMouseDown(XMouseEvent& event)
{
    ForEachHandles([&](XFigHandles* set) { set->OnMouseDown(event); });
}

void XSelection::OnMouseUp(XMouseEvent& event)
{
    ForEachHandles([&](XFigHandles* set) { set->OnMouseUp(event); });
}

void XSelection::OnMouseMove(XMouseEvent& event)
{
    ForEachHandles([&](XFigHandles* set) { set->OnMouseMove(event); });
}

void XSelection::OnMouseEnter(XMouseEvent& event)
{
    ForEachHandles([&](XFigHandles* set) { set->OnMouseEnter(event); });
}

void XSelection::OnMouseLeave(XMouseEvent& event)
{
    ForEachHandles([&](XFigHandles* set) { set->OnMouseLeave(event); });
}

void XSelection::OnMouseDoubleClick(XMouseEvent& event)
{
    ForEachHandles([&](XFigHandles* set) { set->OnMouseDoubleClick(event); });
}

namespace
{

// Whether `member` is `fig` or inside it at any depth.
bool Holds(const XFig* fig, const XFig* member)
{
    if (fig == member) {
        return true;
    }
    // Only group figures have children to search, and the cast below relies on this test.
    if (!fig->IsKindOf(XGroupFig::ClassInfo())) {
        return false;
    }
    for (const XFig* child : static_cast<const XGroupFig*>(fig)->GetChildren()) {
        if (Holds(child, member)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void XSelection::OnFigRemoved(XFig* fig)
{
    // A selected member of a group that leaves goes with it: the step that took the group may be dropped from
    // the history, and the member die with it.
    for (XFig* selected : GetFigs()) {
        if (Holds(fig, selected)) {
            Deselect(selected);
        }
    }
}

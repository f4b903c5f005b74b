// One shape library shown as a list of icons, each a figure type drawn by the figure itself. The user drags an
// icon onto a canvas: the list follows the drag and tells the canvas under the pointer (an XFigDropTarget),
// which shows the shape as a live figure and records it at the drop. The main frame makes one per library file
// and puts it into the outlook bar.
#pragma once

#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/weakref.h>

#include "core/XString.h"

class wxGenericDragImage;
class XFigDropTarget;
class XOutBar;
class XShapeLibrary;

class XFigListCtrl : public wxListCtrl
{
public:
    // The side of an icon cell; the figure is drawn inside it with a pixel of room all round.
    static constexpr int iconSize = 24;

    // For creation by class name.
    XFigListCtrl() = default;
    // `dropTarget` (may be null; not owned, it must outlive the list) takes every drag; with null, a drag goes
    // to the canvas it first enters.
    XFigListCtrl(XOutBar* parent, XFigDropTarget* dropTarget, wxWindowID id = wxID_ANY);
    // Ends a drag still going on.
    ~XFigListCtrl() override;

    // Reads the library file `fileName` into the list and gives its title. False, with the list unchanged and a
    // message naming the file in `error`, when it cannot be read or is damaged.
    bool Load(const XString& fileName, XString& title, XString& error);
    // One item per entry of `library`: its label under the icon of its type; the item data is the type.
    void SetLibrary(const XShapeLibrary& library);
    // The figure of `type` drawn 22 by 22 into a transparent iconSize square, as the list shows it.
    static wxImage RenderIcon(int type);
    // The figure type of item `item`, or -1.
    int GetItemType(long item) const;

    bool IsDragging() const { return dragging; }
    // Abandons a drag going on: the canvas it entered drops its live figure, nothing is recorded.
    void CancelDrag();

private:
    void OnBeginDrag(wxListEvent& event);
    // The mouse events arrive on the generic list's inner window; outside a drag they are left to the list.
    void OnMouse(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    // The target of the drag going on: the one given at construction, or the canvas the drag has entered.
    XFigDropTarget* BoundTarget() const;
    // Hides and deletes the drag image and lets go of the pointer if it still holds it.
    void EndDragImage();
    void ShowDragImage(const wxPoint& point);

    wxGenericDragImage* dragImage = nullptr;     // owned from the start of a drag to its end
    bool dragging = false;
    XFigDropTarget* defaultDropTarget = nullptr; // not owned; the constructor's caller keeps it alive
    wxWeakRef<wxWindow> dropWindow;              // the canvas the drag entered, forgotten if it is destroyed
    long dragItem = -1;
    wxWindow* mouseWindow = nullptr;             // the window the list's mouse events arrive on (this list or
                                                 // its inner window), owned by the window tree

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(XFigListCtrl);
};

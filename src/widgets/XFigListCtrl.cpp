/*
 * Fills an icon list from a shape library and runs the drag that carries a shape from it to a
 * canvas. The list control detects the start of a drag; from then on the mouse handler here takes
 * over, passes motion and the release to one drop target, and keeps the list from seeing the
 * motion. The target is the one given at construction or else the first canvas entered. A drag
 * ends through a release, or through cancelling on Escape, lost capture or destruction, and each
 * way gives up the image and the pointer before the target is told.
 */
#include "widgets/XFigListCtrl.h"

#include <wx/dcmemory.h>
#include <wx/generic/dragimgg.h>
#include <wx/imaglist.h>
#include <wx/utils.h>

#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XShapeLibrary.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFigDropTarget.h"
#include "widgets/XOutBar.h"

wxIMPLEMENT_DYNAMIC_CLASS(XFigListCtrl, wxListCtrl);

namespace {

const wxColour listBackground(120, 255, 120);
// The figure inside its icon cell: a pixel of room all round.
constexpr double iconFigOffset = 1.0;
// 24 - 2 × 1 gives a figure of 22 by 22.
constexpr double iconFigSize = XFigListCtrl::iconSize - 2 * iconFigOffset;

// The canvas under the pointer, or null.
XCanvasWindow* CanvasUnderPointer()
{
    // The cast gives null both for no window and for a window of another class.
    return wxDynamicCast(wxFindWindowAtPoint(wxGetMousePosition()), XCanvasWindow);
}

}  // namespace

XFigListCtrl::XFigListCtrl(XOutBar* parent, XFigDropTarget* dropTarget, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxLC_ICON | wxLC_ALIGN_TOP | wxLC_AUTOARRANGE,
                 wxDefaultValidator, "listCtrl"),
      defaultDropTarget(dropTarget)
{
    SetBackgroundColour(listBackground);
    Bind(wxEVT_LIST_BEGIN_DRAG, &XFigListCtrl::OnBeginDrag, this);
    // The generic list (the toolkit's list on GTK) gets its pointer and keys on an inner window that fills it;
    // a native list gets them itself.
    mouseWindow = GetChildren().IsEmpty() ? static_cast<wxWindow*>(this) : GetChildren().GetFirst()->GetData();
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_MIDDLE_DCLICK,
          wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_RIGHT_DCLICK, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
          wxEVT_MOUSEWHEEL}) {
        mouseWindow->Bind(type, &XFigListCtrl::OnMouse, this);
    }
    mouseWindow->Bind(wxEVT_KEY_DOWN, &XFigListCtrl::OnKeyDown, this);
    mouseWindow->Bind(wxEVT_MOUSE_CAPTURE_LOST, &XFigListCtrl::OnCaptureLost, this);
}

XFigListCtrl::~XFigListCtrl()
{
    // Has to happen here, while the inner window that holds the pointer still exists; the base
    // destructors take the child windows down. The target must still be alive too, since it is
    // told of the cancel.
    if (dragging) {
        CancelDrag();
    }
}

bool XFigListCtrl::Load(const XString& fileName, XString& title, XString& error)
{
    XShapeLibrary library;
    // The library is read into a local object first, so a failure leaves the items and `title` as
    // they were.
    if (!library.Load(fileName, error)) {
        return false;
    }
    title = library.GetTitle();
    SetLibrary(library);
    return true;
}

void XFigListCtrl::SetLibrary(const XShapeLibrary& library)
{
    DeleteAllItems();
    // Items and images are added in step, so item n shows image n. OnBeginDrag relies on this when
    // it uses the item number to pick the drag picture.
    auto* images = new wxImageList(iconSize, iconSize, false, int(library.GetEntries().size()));
    long index = 0;
    for (const XShapeLibrary::Entry& entry : library.GetEntries()) {
        images->Add(wxBitmap(RenderIcon(entry.type)));
        const long item = InsertItem(index, entry.label.ToWx(), int(index));
        SetItemData(item, entry.type);
        ++index;
    }
    // The control takes ownership of the image list and deletes it itself, so it must not be
    // deleted here.
    AssignImageList(images, wxIMAGE_LIST_NORMAL);
}

wxImage XFigListCtrl::RenderIcon(int type)
{
    XCairoImage canvas(iconSize, iconSize);
    canvas.Clear(XColour(0, 0, 0, 255));
    if (XFig* fig = XFigFactory::Instance().CreateFig(type, iconFigOffset, iconFigOffset, iconFigSize,
                                                      iconFigSize, false)) {
        // Holds a reference while the figure is drawn; the Release below gives it back. The inner
        // block ends the painter before the figure is released and the pixels are read.
        fig->IncRef();
        fig->Initialize(1);
        {
            XCairoPainter painter(canvas.GetContext(), false);
            fig->Draw(painter);
        }
        fig->Release();
    }
    wxImage icon(iconSize, iconSize);
    icon.InitAlpha();
    for (int y = 0; y < iconSize; ++y) {
        for (int x = 0; x < iconSize; ++x) {
            const XColour pixel = canvas.GetPixel(x, y);
            icon.SetRGB(x, y, pixel.GetRed(), pixel.GetGreen(), pixel.GetBlue());
            // XColour counts transparency and wxImage counts opacity, so the value is turned
            // round: transparency 255 becomes alpha 0, and 0 becomes 255.
            icon.SetAlpha(x, y, 255 - pixel.GetTransparency());
        }
    }
    return icon;
}

int XFigListCtrl::GetItemType(long item) const
{
    if (item < 0 || item >= GetItemCount()) {
        return XFigFactory::noType;
    }
    return int(GetItemData(item));
}

XFigDropTarget* XFigListCtrl::BoundTarget() const
{
    if (defaultDropTarget != nullptr) {
        return defaultDropTarget;
    }
    // A cross-cast from the window to its drop target side. It gives null when no canvas has been
    // entered or when the entered one has been destroyed, because the weak reference clears
    // itself.
    return dynamic_cast<XFigDropTarget*>(dropWindow.get());
}

void XFigListCtrl::OnBeginDrag(wxListEvent& event)
{
    if (dragging || event.GetIndex() < 0) {
        return;
    }
    dragItem = event.GetIndex();
    dropWindow = nullptr;
    // Set before the picture is made, since the picture is optional: without one, `dragImage`
    // stays null and the drag is still followed.
    dragging = true;
    wxImageList* images = GetImageList(wxIMAGE_LIST_NORMAL);
    if (images == nullptr || dragItem >= images->GetImageCount()) {
        return;
    }
    wxPoint itemPos;
    GetItemPosition(dragItem, itemPos);
    dragImage = new wxGenericDragImage(images->GetBitmap(int(dragItem)));
    // The non-full-screen image draws within the list alone; outside it the canvas shows the live figure.
    if (dragImage->BeginDrag(event.GetPoint() - itemPos, mouseWindow, false)) {
        ShowDragImage(event.GetPoint());
    } else {
        delete dragImage;
        dragImage = nullptr;
    }
}

void XFigListCtrl::ShowDragImage(const wxPoint& point)
{
    if (dragImage != nullptr) {
        dragImage->Move(point);
        dragImage->Show();
    }
}

void XFigListCtrl::EndDragImage()
{
    // Read before anything is torn down, as it decides whether the image may end its own drag.
    const bool holdsPointer = mouseWindow->HasCapture();
    if (dragImage != nullptr) {
        dragImage->Hide();
        // Ending the image's drag lets go of the pointer, which must not be done once it is lost.
        if (holdsPointer) {
            dragImage->EndDrag();
        }
        delete dragImage;
        dragImage = nullptr;
    }
    // Asked again because EndDrag may already have released the pointer, and releasing it without
    // holding it is an error in the toolkit.
    if (mouseWindow->HasCapture()) {
        mouseWindow->ReleaseMouse();
    }
}

void XFigListCtrl::OnMouse(wxMouseEvent& event)
{
    if (!dragging) {
        // The list selects and starts drags itself.
        event.Skip();
        return;
    }
    const int type = GetItemType(dragItem);
    if (event.LeftUp()) {
        EndDragImage();
        dragging = false;
        // Fetched before `dropWindow` is cleared. In the other order the canvas that was entered
        // would not hear of the drop and would keep its live figure.
        XFigDropTarget* target = BoundTarget();
        dropWindow = nullptr;
        if (target != nullptr) {
            // Called wherever the release happens, so a target the pointer has left can tidy up.
            // The event's position is still relative to the list's mouse window.
            target->OnFigDrop(event, type);
        } else if (XCanvasWindow* canvas = CanvasUnderPointer()) {
            canvas->OnFigDrop(event, type);
        }
        // The list ends its own press.
        event.Skip();
        return;
    }
    // Other mouse events during a drag end here without Skip, so the list does not act on them.
    if (event.GetEventType() != wxEVT_MOTION || !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        return;
    }
    wxWindow* under = wxFindWindowAtPoint(wxGetMousePosition());
    bool accepted = false;
    if (XFigDropTarget* target = BoundTarget()) {
        // Told of motion outside itself as well; that is how a canvas learns that the pointer has
        // left and its live figure must go.
        accepted = target->OnFigDragOver(event, type);
    } else if (XCanvasWindow* canvas = wxDynamicCast(under, XCanvasWindow)) {
        accepted = canvas->OnFigDragOver(event, type);
        // From here the drag belongs to this canvas, even when the pointer moves on into another.
        dropWindow = canvas;
    }
    // Over the list itself the picture stands for the shape and the cursor is a plain arrow,
    // whatever the target answered.
    if (under == mouseWindow || under == this) {
        ShowDragImage(event.GetPosition());
        mouseWindow->SetCursor(wxCursor(wxCURSOR_ARROW));
        return;
    }
    if (dragImage != nullptr) {
        dragImage->Hide();
    }
    mouseWindow->SetCursor(wxCursor(accepted ? wxCURSOR_ARROW : wxCURSOR_NO_ENTRY));
}

void XFigListCtrl::CancelDrag()
{
    if (!dragging) {
        return;
    }
    EndDragImage();
    // Cleared before the target is called, so a second cancel arriving from there returns at once.
    dragging = false;
    XFigDropTarget* target = BoundTarget();
    dropWindow = nullptr;
    // Null when the drag entered no canvas; then there is no live figure to take back.
    if (target != nullptr) {
        target->OnFigDragCancel();
    }
    mouseWindow->SetCursor(wxNullCursor);
}

void XFigListCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (dragging && event.GetKeyCode() == WXK_ESCAPE) {
        CancelDrag();
        return;
    }
    event.Skip();
}

// Handling this event is a duty of a window that captures the mouse. By now the capture is gone,
// so EndDragImage skips both ways of releasing it.
void XFigListCtrl::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    // The release will never come: the drag ends here with nothing dropped.
    if (dragging) {
        CancelDrag();
    }
}

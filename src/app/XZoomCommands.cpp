/*
 * Carries out the zoom commands of the menu and the zoom box on the page window currently shown.
 * Box text passes through Parse, which turns it into a Request, and then Apply, while stepping and
 * actual size go straight to the window. No zoom is stored here: ShowZoom reads it back from the
 * window after each command and on every UI update, so the box also follows a change of page.
 * Attach needs the frame's menu bar and main toolbar to exist already.
 */
#include "app/XZoomCommands.h"

#include "app/XCommandIds.h"
#include "app/XMainFrame.h"
#include "app/XMainToolBar.h"
#include "editing/XViewTransform.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <wx/combobox.h>
#include <wx/menu.h>

#include <cmath>

XZoomCommands::XZoomCommands(XMainFrame& frame) : frame(frame) {}

void XZoomCommands::Attach()
{
    wxComboBox* box = frame.GetMainToolBar()->GetZoomBox();
    box->Bind(wxEVT_TEXT_ENTER, &XZoomCommands::OnEnter, this);
    box->Bind(wxEVT_KILL_FOCUS, &XZoomCommands::OnBoxFocusLost, this);
    frame.Bind(wxEVT_UPDATE_UI, &XZoomCommands::OnUpdate, this, XCommandIds::idZoom);
    // Keyboards without a plus key, and the keypad.
    const struct
    {
        int id;
        int key;
    } extraKeys[] = {
        {XCommandIds::idZoomIn, '='},
        {XCommandIds::idZoomIn, WXK_NUMPAD_ADD},
        {XCommandIds::idZoomOut, WXK_NUMPAD_SUBTRACT},
        {XCommandIds::idZoomActual, WXK_NUMPAD0},
    };
    for (const auto& extra : extraKeys) {
        // A command without an item in the menu bar simply gets no extra keys.
        if (wxMenuItem* item = frame.GetMenuBar()->FindItem(extra.id)) {
            item->AddExtraAccel(wxAcceleratorEntry(wxACCEL_CTRL, extra.key, extra.id));
        }
    }
}

void XZoomCommands::OnCommand(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case XCommandIds::idZoom: Apply(Parse(event.GetString())); break;
    case XCommandIds::idZoomIn:
    case XCommandIds::idZoomOut:
        if (XPageWindow* window = ShownPageWindow()) {
            const int direction = event.GetId() == XCommandIds::idZoomIn ? 1 : -1;
            window->SetZoom(XViewTransform::StepZoom(window->GetZoom(), direction));
        }
        break;
    case XCommandIds::idZoomActual:
        if (XPageWindow* window = ShownPageWindow()) {
            window->SetZoom(1.0);
        }
        break;
    default: break;
    }
    // Runs even when nothing was applied, so a refused entry gives way to the current zoom.
    ShowZoom(true);
}

XZoomCommands::Request XZoomCommands::Parse(const wxString& text)
{
    wxString word = text;
    word.Trim(true).Trim(false);
    Request request;
    if (word == "Last") {
        request.kind = Request::last;
    } else if (word == "Width") {
        request.kind = Request::width;
    } else if (word == "Page") {
        request.kind = Request::page;
    } else {
        // Drops one sign and any blank before it: "150 %" becomes "150", while "150%%" keeps a
        // sign and fails the digit test below.
        if (word.EndsWith("%")) {
            word.RemoveLast().Trim(true);
        }
        long percent = 0;
        // Digits only: no sign, no blank inside, no exponent.
        const bool digits = !word.empty() && word.find_first_not_of("0123456789") == wxString::npos;
        // The length limit counts leading zeros: "0150" is read as 150, "00150" is refused.
        if (digits && word.length() <= 4 && word.ToLong(&percent) && percent >= minPercent && percent <= maxPercent) {
            request.kind = Request::percent;
            request.zoom = percent / 100.0;
        }
    }
    return request;
}

wxString XZoomCommands::Format(double zoom)
{
    // Rounds for display only: a fitted zoom of 1.254 shows as "125%", and pressing Enter on that
    // text then sets exactly 1.25.
    return wxString::Format("%ld%%", std::lround(zoom * 100));
}

XPageWindow* XZoomCommands::ShownPageWindow() const
{
    XFolderWindow* folder = frame.GetCurrentDocument();
    return folder != nullptr ? folder->GetShownPageWindow() : nullptr;
}

void XZoomCommands::Apply(const Request& request)
{
    XPageWindow* window = ShownPageWindow();
    if (window == nullptr) {
        return;
    }
    switch (request.kind) {
    case Request::percent: window->SetZoom(request.zoom); break;
    case Request::last: window->SetZoom(window->GetPreviousZoom()); break;
    case Request::width: window->ZoomToWidth(); break;
    case Request::page: window->ZoomToPage(); break;
    case Request::refused: break;
    }
}

void XZoomCommands::OnEnter(wxCommandEvent& event)
{
    Apply(Parse(event.GetString()));
    ShowZoom(true);
}

void XZoomCommands::OnBoxFocusLost(wxFocusEvent& event)
{
    // A text typed and left without Enter is not a choice.
    ShowZoom(true);
    // Lets the control's own focus handling run as well.
    event.Skip();
}

void XZoomCommands::OnUpdate(wxUpdateUIEvent& event)
{
    // Update events keep coming while the user types, so a focused box is left alone here.
    ShowZoom(false);
}

void XZoomCommands::ShowZoom(bool evenWhileTyping)
{
    wxComboBox* box = frame.GetMainToolBar()->GetZoomBox();
    if (box == nullptr || (!evenWhileTyping && wxWindow::FindFocus() == box)) {
        return;
    }
    const XPageWindow* window = ShownPageWindow();
    const wxString shown = Format(window != nullptr ? window->GetZoom() : 1.0);
    // Rewriting an unchanged text on each update would disturb the cursor and selection;
    // ChangeValue, unlike SetValue, sends no text event.
    if (box->GetValue() != shown) {
        box->ChangeValue(shown);
    }
}

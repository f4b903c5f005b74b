/*
 * Builds toolbar items from command ids and lends the frame's first status field to the tool under
 * the pointer. Motion events look up the tool, and only a change of tool goes on to GiveHelp.
 * GiveHelp keeps the covered text once, when help begins, and gives it back when the pointer
 * leaves the tools. helpToolId remembers the tool last seen, while showingHelp tells whether
 * statusBeforeHelp holds a text to put back.
 */
#include "app/XCommandToolBar.h"

#include "app/XActionTable.h"
#include "app/XToolImages.h"
#include "text/XTextTable.h"

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <string>

namespace
{
wxString Text(const char* stem, const char* suffix)
{
    return XTextTable::GuiWx((std::string(stem) + suffix).c_str());
}
} // namespace

XCommandToolBar::XCommandToolBar(wxWindow* parent)
    : wxAuiToolBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, barStyle)
{
    SetName("toolbar");
    SetToolBitmapSize(wxSize(XToolImages::size, XToolImages::size));
    Bind(wxEVT_MOTION, &XCommandToolBar::OnPointerMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &XCommandToolBar::OnPointerLeave, this);
}

void XCommandToolBar::AddActions(const std::vector<int>& layout)
{
    for (int id : layout) {
        if (id == XActionTable::separator) {
            AddSeparator();
            continue;
        }
        const XAction* action = XActionTable::Find(id);
        // An unknown id asserts in debug builds and is skipped, so the items after it are still
        // added.
        wxCHECK2_MSG(action != nullptr, continue, "a toolbar layout names a command without an action");
        if (action->kind == XAction::Kind::comboBox) {
            AddControl(CreateBox(id));
            continue;
        }
        const wxString tip =
            action->tipKey != nullptr ? XTextTable::GuiWx(action->tipKey) : Text(action->stem, ".tips");
        // The ".status" text becomes the tool's long help, which OnPointerMotion reads back. The
        // tool must be added before SetToolDropDown can find it by id.
        AddTool(id, Text(action->stem, ".name"), XToolImages::Get(id), XToolImages::GetDisabled(id),
                action->ItemKind(), tip, Text(action->stem, ".status"), nullptr);
        if (action->kind == XAction::Kind::dropDown) {
            SetToolDropDown(id, true);
        }
    }
}

void XCommandToolBar::FitComboBox(wxComboBox* box, int width)
{
    // Stays 0 for an empty box.
    int longest = 0;
    for (unsigned i = 0; i < box->GetCount(); ++i) {
        longest = std::max(longest, box->GetTextExtent(box->GetString(i)).x);
    }
    const wxSize fitted = box->GetSizeFromTextSize(longest);
    box->SetMinSize(wxSize(std::max(width, fitted.x), -1));
    box->SetSize(box->GetMinSize().x, -1);
}

void XCommandToolBar::ForgetPress()
{
    // wxWidgets asserts when a window releases a mouse it has not captured.
    if (HasCapture()) {
        ReleaseMouse();
    }
    m_actionItem = nullptr;
    SetPressedItem(nullptr);
    SetHoverItem(nullptr);
    Refresh(false);
}

void XCommandToolBar::OnPointerMotion(wxMouseEvent& event)
{
    // Skipping lets the base toolbar handle the same event for its hover drawing.
    event.Skip();
    wxAuiToolBarItem* item = FindToolByPosition(event.GetX(), event.GetY());
    // Separators, embedded controls and tools without a status text count as no tool, so moving
    // onto one ends the help.
    const bool isTool = item != nullptr && item->GetWindow() == nullptr && item->GetKind() != wxITEM_SEPARATOR
                        && !item->GetLongHelp().empty();
    const int id = isTool ? item->GetId() : wxID_NONE;
    if (id == helpToolId) {
        return;
    }
    helpToolId = id;
    GiveHelp(isTool ? item->GetLongHelp() : wxString(), isTool);
}

void XCommandToolBar::OnPointerLeave(wxMouseEvent& event)
{
    event.Skip();
    if (helpToolId != wxID_NONE) {
        helpToolId = wxID_NONE;
        GiveHelp(wxString(), false);
    }
}

void XCommandToolBar::GiveHelp(const wxString& text, bool show)
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    wxStatusBar* status = frame != nullptr ? frame->GetStatusBar() : nullptr;
    if (status == nullptr) {
        return;
    }
    if (show) {
        // Moving straight from one tool to another keeps the first covered text: "Ready", then
        // help A, then help B, still ends with "Ready".
        if (!showingHelp) {
            statusBeforeHelp = status->GetStatusText(0);
            showingHelp = true;
        }
        shownHelp = text;
        status->SetStatusText(text, 0);
    } else if (showingHelp) {
        showingHelp = false;
        // A text the editing code reported meanwhile is newer than the one the help covered.
        if (status->GetStatusText(0) == shownHelp) {
            status->SetStatusText(statusBeforeHelp, 0);
        }
    }
}

// Base of the main frame's two toolbars: adds command tools with their texts and images from the text table and
// shows a tool's status text in the frame's status bar while the pointer is over it, as menu items do.
#pragma once

#include <wx/aui/auibar.h>

class wxComboBox;

class XCommandToolBar : public wxAuiToolBar
{
public:
    // No text under the images; the docking pane draws the gripper.
    static constexpr long barStyle = wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND | wxNO_BORDER;

    explicit XCommandToolBar(wxWindow* parent);

    // Adds the tool of command `id` with its image, labelled "<stem>.name", tip "<tipKey>" (or "<stem>.tips")
    // and status text "<stem>.status".
    void AddCommandTool(int id, const char* stem, wxItemKind kind = wxITEM_NORMAL, const char* tipKey = nullptr);
    // At least `width` pixels wide, and wide enough for the longest entry beside the drop button, which takes
    // most of a narrow box on some desktops.
    static void FitComboBox(wxComboBox* box, int width);

private:
    void OnPointerMotion(wxMouseEvent& event);
    void OnPointerLeave(wxMouseEvent& event);
    // The frame's status bar shows `text`; with `show` false it gets back the text the help covered, unless
    // something else has written to it since.
    void GiveHelp(const wxString& text, bool show);

    int helpToolId = wxID_NONE;  // the tool whose status text is shown
    bool showingHelp = false;
    wxString shownHelp;
    wxString statusBeforeHelp;  // put back when the pointer leaves the tools
};

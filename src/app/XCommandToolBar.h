// Base of the main frame's two toolbars: adds the tools of a layout list from the action table, with their texts
// from the text table and their images, and shows a tool's status text in the frame's status bar while the pointer
// is over it, as menu items do.
#pragma once

#include <wx/aui/auibar.h>

#include <vector>

class wxComboBox;
class wxControl;

class XCommandToolBar : public wxAuiToolBar
{
public:
    // No text under the images; the docking pane draws the gripper.
    static constexpr long barStyle = wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND | wxNO_BORDER;

    explicit XCommandToolBar(wxWindow* parent);

    // At least `width` pixels wide, and wide enough for the longest entry beside the drop button, which takes
    // most of a narrow box on some desktops.
    static void FitComboBox(wxComboBox* box, int width);
    // Lets go of the tool being pressed. A popup opened from a drop-down arrow takes the pointer before the
    // release reaches the bar, which would otherwise draw the tool pressed until the pointer comes back.
    void ForgetPress();

protected:
    // Adds the items of `layout` (command ids and XActionTable::separator) in order: each tool with its image,
    // labelled "<stem>.name", tip "<tipKey>" or "<stem>.tips" and status text "<stem>.status"; a combo box
    // action's control from CreateBox. Called from the constructor of the derived bar, which then realizes it.
    void AddActions(const std::vector<int>& layout);
    // The control of combo box action `id`, a new child of this bar.
    virtual wxControl* CreateBox(int id) = 0;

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

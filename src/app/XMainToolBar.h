// The main toolbar of the main frame: file, print, clipboard and history tools, Lock and Shadow, the drawing-tool
// radio group, the zoom box and Help. Every tool's label, tip and status text comes from the text table; the
// frame answers the tools and adds the bar as a docking pane.
#pragma once

#include <wx/aui/auibar.h>

class wxComboBox;

class XMainToolBar : public wxAuiToolBar
{
public:
    // Window style of both toolbars: no text under the images, the pane draws the gripper.
    static constexpr long barStyle = wxAUI_TB_HORIZONTAL | wxAUI_TB_PLAIN_BACKGROUND | wxNO_BORDER;
    static constexpr int zoomBoxWidth = 60;

    explicit XMainToolBar(wxWindow* parent);

    // An editable list of zoom factors that changes nothing.
    wxComboBox* GetZoomBox() const { return zoomBox; }

    // Adds the tool of command `id` with its image, labelled "<stem>.name", tip "<tipKey>" (or "<stem>.tips")
    // and status text "<stem>.status". The style toolbar builds its tools the same way.
    static void AddCommandTool(wxAuiToolBar* bar, int id, const char* stem, wxItemKind kind = wxITEM_NORMAL,
                               const char* tipKey = nullptr);

    // At least `width` pixels wide, and wide enough for the longest entry beside the drop button, which takes
    // most of a narrow box on some desktops.
    static void FitComboBox(wxComboBox* box, int width);

private:
    wxComboBox* zoomBox = nullptr;  // child control, owned by the window tree
};

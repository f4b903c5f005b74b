// The main toolbar of the main frame: file, print, clipboard and history tools, Lock and Shadow, the drawing-tool
// radio group, the zoom box and Help, built from the action table in the order of its layout list. The frame
// answers the tools and adds the bar as a docking pane.
#pragma once

#include "app/XCommandToolBar.h"

class wxComboBox;

class XMainToolBar : public XCommandToolBar
{
public:
    static constexpr int zoomBoxWidth = 60;

    explicit XMainToolBar(wxWindow* parent);

    // An editable list of zoom factors; XZoomCommands acts on it.
    wxComboBox* GetZoomBox() const { return zoomBox; }

private:
    // The zoom box, the bar's one combo box.
    wxControl* CreateBox(int id) override;

    wxComboBox* zoomBox = nullptr;  // child control, owned by the window tree
};

// The main toolbar of the main frame: file, print, clipboard and history tools, Lock and Shadow, the drawing-tool
// radio group, the zoom box and Help. Every tool's label, tip and status text comes from the text table; the
// frame answers the tools and adds the bar as a docking pane.
#pragma once

#include "app/XCommandToolBar.h"

class wxComboBox;

class XMainToolBar : public XCommandToolBar
{
public:
    static constexpr int zoomBoxWidth = 60;

    explicit XMainToolBar(wxWindow* parent);

    // An editable list of zoom factors that changes nothing.
    wxComboBox* GetZoomBox() const { return zoomBox; }

private:
    wxComboBox* zoomBox = nullptr;  // child control, owned by the window tree
};

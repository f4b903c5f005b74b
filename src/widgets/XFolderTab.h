// One tab of the folder tab strip: the page it shows, the page's name and where the tab lies in the strip.
// The strip owns its tabs; the tab geometry helpers lay them out and hit-test them.
#pragma once

#include "core/XString.h"

#include <wx/gdicmn.h>

class wxWindow;

struct XFolderTab
{
    wxWindow* window = nullptr;  // the page shown; owned by the folder window's window tree, not by the tab
    XString text;
    wxRect rect;          // strip coordinates, before scrolling
    wxPoint points[4];    // outline: top-left, bottom-left, bottom-right, top-right
    bool slanted = false;
};

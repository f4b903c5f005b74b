// One tab of the folder tab strip: its text, the text's measured size and where the tab lies in the strip.
// The strip owns its tabs and measures a tab's text when the text is set; the tab geometry helpers lay the tabs
// out from those sizes and hit-test them.
#pragma once

#include "core/XString.h"

#include <wx/gdicmn.h>

struct XFolderTab
{
    XString text;
    wxSize normalExtent;  // the text in the strip's normal font, which lays the tab out
    wxSize boldExtent;    // the text in the bold font, in which the selected tab is drawn
    wxRect rect;          // strip coordinates, before scrolling
    wxPoint points[4];    // outline: top-left, bottom-left, bottom-right, top-right
    bool slanted = false;
};

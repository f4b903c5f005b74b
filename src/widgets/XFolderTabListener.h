// Told about the page switches and renames the user makes on a folder tab strip, so that the document code can
// record them as undoable page commands. The strip itself knows nothing of commands or projects.
#pragma once

#include "core/XString.h"

class XFolderTabCtrl;

class XFolderTabListener
{
public:
    virtual ~XFolderTabListener() = default;
    // A click moved the selection from tab `before` to tab `after`; the strip already shows `after`.
    virtual void OnTabSwitched(XFolderTabCtrl* tabs, int before, int after) {}
    // An in-place rename is about to change tab `index` from `oldText` to `newText` (never equal). True lets the
    // strip show `newText`; false leaves the tab to the listener, which may refuse the name (the old one stays) or
    // show the name it took through SetTabText without recording.
    virtual bool OnTabRenamed(XFolderTabCtrl* tabs, int index, const XString& oldText, const XString& newText)
    {
        return true;
    }
};

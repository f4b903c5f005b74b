// What the document code needs of the window that shows a project's pages as tabs (the folder window): give a
// page a tab, take it away, show a page, rename one, and let go of a page. The project and the page commands
// reach the folder window only through it.
//
// Lifetime of pages: a page is a window owned by the window tree of its host. The host holds one reference on
// a page while the page has a tab; every page command that names a page holds one more. A page without a tab
// stays alive, hidden, while a command references it; ReleasePage destroys it when its last reference goes and
// it has no tab. A page with a tab is never destroyed through a reference: the host's window tree destroys it.
// The project, and with it every command, must therefore go before its host does.
#pragma once

#include "core/XString.h"

class XProjectMember;

class XPageHost
{
public:
    virtual ~XPageHost() = default;

    virtual int GetPageCount() const = 0;
    // The tab index of `page`, or -1 when it has no tab.
    virtual int IndexOfPage(const XProjectMember* page) const = 0;
    // The page of tab `index`, or null.
    virtual XProjectMember* GetPageAt(int index) const = 0;
    // The index of the shown page's tab, or -1.
    virtual int GetShownPage() const = 0;

    // Gives `page` a tab named `name`, at the end or at `index` (clamped), shows it and takes the tab's reference.
    // A page that has a tab already keeps it. Returns the tab index, or -1 for a page the host cannot hold.
    virtual int AddPageTab(XProjectMember* page, const XString& name) = 0;
    virtual int InsertPageTab(int index, XProjectMember* page, const XString& name) = 0;
    // Takes the page's tab away and hides the page, dropping the tab's reference (ReleasePage). Removing the
    // shown page shows a neighbour.
    virtual void RemovePageTab(XProjectMember* page) = 0;
    // Moves tab `from` to position `to`; the shown page stays shown.
    virtual void MovePageTab(int from, int to) = 0;

    // Shows the page of tab `index` and makes its controller the current one. Returns the shown index, -1 when
    // there is no such tab.
    virtual int ShowPage(int index) = 0;
    // Renames tab `index` and its page; records nothing.
    virtual void SetPageName(int index, const XString& name) = 0;

    // Drops one reference on `page`; destroys it when none is left and it has no tab.
    virtual void ReleasePage(XProjectMember* page) = 0;
};

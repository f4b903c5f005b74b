// Told by a project after each change of its pages, so that the windows showing the document follow it: the
// folder window keeps one tab per page and shows the page the project shows.
#pragma once

class XPage;
class XProject;

class XProjectListener
{
public:
    virtual ~XProjectListener() = default;
    // A page now stands at `index`; pages from there on moved one place up.
    virtual void OnPageInserted(XProject& project, int index) {}
    // `page` left position `index`; it is alive while the listener is told (a command holds it, or it dies
    // right after).
    virtual void OnPageRemoved(XProject& project, int index, XPage* page) {}
    // The pages stand in a new order.
    virtual void OnPagesReordered(XProject& project) {}
    virtual void OnPageRenamed(XProject& project, int index) {}
    // The page at `index` has a new paper size, origin, rulers or scroll range (a new page setup).
    virtual void OnPageGeometryChanged(XProject& project, int index) {}
    // The page at `index` became the shown one (after an insertion, a removal or a reorder too, whenever the
    // shown page's index or identity changed).
    virtual void OnPageShown(XProject& project, int index) {}
};

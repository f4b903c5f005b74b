/*
 * Lays tabs out in strip coordinates, which ignore scrolling, and works out hits and scroll
 * offsets from those rectangles. Place runs first, left to right, each result being the next tab's
 * x; the other methods read the stored rectangles or the extent taken from them. No state is kept
 * here: the caller passes in the scroll offset and stores the new one.
 */
#include "widgets/XTabStripGeometry.h"

#include <algorithm>

int XTabStripGeometry::Place(XFolderTab& tab, int x, int textWidth, int height)
{
    // A 50-pixel text at x = 0 gives width 78 and returns 70, so columns 70 to 77 belong to both
    // tabs. The extra row of height takes in the points at y = height.
    const int width = textWidth + padding;
    tab.rect = wxRect(x, 0, width, height + 1);
    tab.points[0] = wxPoint(x, 0);
    tab.points[1] = wxPoint(x, height);
    tab.points[2] = wxPoint(x + width - 1, height);
    tab.points[3] = wxPoint(x + width - 1, 0);
    return x + width - overlap;
}

int XTabStripGeometry::HitTest(const XArray<XFolderTab*>& tabs, int selected, int x, int y, int scrollOffset)
{
    const wxPoint point(x + scrollOffset, y);
    // An out-of-range selection, such as -1, falls through to the backward search, where later
    // tabs win.
    if (selected >= 0 && selected < tabs.Count() && tabs[selected] && tabs[selected]->rect.Contains(point)) {
        return selected;
    }
    for (int i = tabs.Count() - 1; i >= 0; --i) {
        if (tabs[i] && tabs[i]->rect.Contains(point)) {
            return i;
        }
    }
    return -1;
}

int XTabStripGeometry::FirstVisible(const XArray<XFolderTab*>& tabs, int left)
{
    int low = 0;
    int high = tabs.Count();
    // Tabs before low end at or before left; those from high on end beyond it. Entries must not be
    // null.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const wxRect& r = tabs[middle]->rect;
        if (r.x + r.width > left) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

int XTabStripGeometry::Extent(const XArray<XFolderTab*>& tabs)
{
    if (tabs.IsEmpty() || !tabs[tabs.Count() - 1]) {
        return 0;
    }
    const wxRect& last = tabs[tabs.Count() - 1]->rect;
    return last.x + last.width;
}

bool XTabStripGeometry::CanScroll(int button, int scrollOffset, int extent, int clientWidth)
{
    switch (button) {
    case firstButton:
        return scrollOffset != 0;
    case previousButton:
        return scrollOffset > 0;
    case nextButton:
    case lastButton:
        return extent - scrollOffset > clientWidth;
    default:
        return false;
    }
}

int XTabStripGeometry::ScrollPrevious(int scrollOffset)
{
    if (scrollOffset <= 0) {
        return scrollOffset;
    }
    return std::max(0, scrollOffset - scrollStep);
}

int XTabStripGeometry::ScrollNext(int scrollOffset, int extent, int clientWidth)
{
    if (extent - scrollOffset > clientWidth) {
        return scrollOffset + scrollStep;
    }
    return scrollOffset;
}

int XTabStripGeometry::ScrollLast(int scrollOffset, int extent, int clientWidth)
{
    const int excess = extent - scrollOffset - clientWidth;
    return excess > 0 ? scrollOffset + excess : scrollOffset;
}

int XTabStripGeometry::EnsureVisible(int scrollOffset, const wxRect& tab, int clientWidth)
{
    if (clientWidth <= 0) {
        return scrollOffset;
    }
    const int left = tab.x - scrollOffset;
    if (left < 0) {
        return tab.x;
    }
    const int excess = tab.x + tab.width - scrollOffset - clientWidth;
    if (excess > 0) {
        // Capping at tab.x keeps the left edge in view: with offset 0 and client width 200, a tab
        // at 300 of width 250 gives 300, not 350.
        return std::min(scrollOffset + excess, tab.x);
    }
    return scrollOffset;
}

int XTabStripGeometry::Clamp(int scrollOffset, int extent, int clientWidth)
{
    // Tabs that fit give most = 0, which resets the offset to 0.
    const int most = std::max(0, extent - std::max(0, clientWidth));
    return std::max(0, std::min(scrollOffset, most));
}

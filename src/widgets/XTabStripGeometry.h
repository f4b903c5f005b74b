// Pure geometry of the folder tab strip: where tabs lie, which tab a click hits, how far the strip scrolls and
// when its scroll buttons are enabled. XFolderTabCtrl paints and reacts to input with it.
#pragma once

#include "core/XArray.h"
#include "widgets/XFolderTab.h"

class XTabStripGeometry
{
public:
    static constexpr int padding = 28;     // a tab's width beyond its text
    static constexpr int overlap = 8;      // neighbouring tab rectangles share this many columns
    static constexpr int scrollStep = 8;   // pixels per press of the previous and next buttons

    // The four strip scroll buttons, in the order the folder window shows them.
    enum Button
    {
        firstButton = 0,
        previousButton = 1,
        nextButton = 2,
        lastButton = 3,
    };

    // Places `tab` at `x` for a text `textWidth` pixels wide in a strip `height` pixels high; returns where the
    // next tab starts.
    static int Place(XFolderTab& tab, int x, int textWidth, int height);

    // Index of the tab seen at client point (x, y) of a strip scrolled by `scrollOffset`, or -1. Where tabs
    // overlap, the one drawn on top wins: the selected tab, then later tabs over earlier ones.
    static int HitTest(const XArray<XFolderTab*>& tabs, int selected, int x, int y, int scrollOffset);

    // Index of the first tab whose right edge lies beyond strip column `left`, or the count when none does:
    // where painting the part of the strip from `left` on starts. Needs tabs laid out by Place, left to right,
    // so that their right edges grow; it looks at about log2(count) of them.
    static int FirstVisible(const XArray<XFolderTab*>& tabs, int left);

    // Right edge (exclusive) of the last tab in strip coordinates; 0 without tabs.
    static int Extent(const XArray<XFolderTab*>& tabs);

    // Whether `button` can scroll a strip whose tabs end at `extent` and whose visible width is `clientWidth`.
    static bool CanScroll(int button, int scrollOffset, int extent, int clientWidth);

    // The scroll offset after pressing the previous, next or last button.
    static int ScrollPrevious(int scrollOffset);
    static int ScrollNext(int scrollOffset, int extent, int clientWidth);
    static int ScrollLast(int scrollOffset, int extent, int clientWidth);

    // The scroll offset that brings `tab` into view. An unsized strip (width 0 or less) keeps its offset, and a
    // tab wider than the strip is shown from its left edge.
    static int EnsureVisible(int scrollOffset, const wxRect& tab, int clientWidth);

    // The offset kept within 0 .. the amount the tabs stick out, so that a strip that grew shows no empty end.
    static int Clamp(int scrollOffset, int extent, int clientWidth);
};

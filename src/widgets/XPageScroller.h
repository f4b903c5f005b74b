// Where the keyboard and the mouse wheel move the view of a page window: pure functions of the view's scroll
// position, its visible size and the furthest position it can scroll to, so that every key and wheel turn can be
// checked without a window. The page window applies the answer to its scroll bars.
#pragma once

#include <wx/gdicmn.h>

class XPageScroller
{
public:
    // Pixels one arrow key or one line of a wheel turn moves the view.
    static constexpr int lineStep = 24;

    // What the view is: `position` its scroll position, `visible` the size of the canvas, `last` the furthest
    // scroll position in each direction (0 when the page fits).
    struct View
    {
        wxPoint position;
        wxSize visible;
        wxPoint last;
    };

    // The position `keyCode` scrolls to: the arrow keys move a line, Page Up and Page Down a screen less a line,
    // Home and End go to the top and the bottom. False for any other key, which is left to others.
    static bool ForKey(int keyCode, const View& view, wxPoint& target);
    // The position a wheel turn of `rotation` scrolls to, in units where `delta` is one notch and `lines` lines
    // make a notch: a positive turn moves the view toward the top (or the left edge when `horizontal`). Turns of
    // less than a notch, from a smooth wheel, move by their share of it.
    static wxPoint ForWheel(int rotation, int delta, int lines, bool horizontal, const View& view);
};

/*
 * Computes scroll targets from a View alone, without touching a window. Both functions add a step
 * to the position in 64 bits and pass each coordinate through ClampTo, so a result lies between 0
 * and the furthest position even when the given position did not.
 */
#include "widgets/XPageScroller.h"

#include <wx/defs.h>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace
{
// A negative `last` counts as 0, which also keeps the bounds in order.
int ClampTo(int64_t value, int last)
{
    return int(std::max<int64_t>(0, std::min<int64_t>(value, std::max(0, last))));
}
} // namespace

bool XPageScroller::ForKey(int keyCode, const View& view, wxPoint& target)
{
    const int64_t x = view.position.x;
    const int64_t y = view.position.y;
    // One line stays in view as overlap: a canvas 600 high moves by 576. A very low canvas still
    // moves by a full line.
    const int64_t screen = std::max(lineStep, view.visible.y - lineStep);
    switch (keyCode) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        target = wxPoint(ClampTo(x - lineStep, view.last.x), ClampTo(y, view.last.y));
        return true;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        target = wxPoint(ClampTo(x + lineStep, view.last.x), ClampTo(y, view.last.y));
        return true;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        target = wxPoint(ClampTo(x, view.last.x), ClampTo(y - lineStep, view.last.y));
        return true;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        target = wxPoint(ClampTo(x, view.last.x), ClampTo(y + lineStep, view.last.y));
        return true;
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
        target = wxPoint(ClampTo(x, view.last.x), ClampTo(y - screen, view.last.y));
        return true;
    case WXK_PAGEDOWN:
    case WXK_NUMPAD_PAGEDOWN:
        target = wxPoint(ClampTo(x, view.last.x), ClampTo(y + screen, view.last.y));
        return true;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        target = wxPoint(ClampTo(x, view.last.x), 0);
        return true;
    case WXK_END:
    case WXK_NUMPAD_END:
        target = wxPoint(ClampTo(x, view.last.x), ClampTo(view.last.y, view.last.y));
        return true;
    // `target` is left untouched here. A known key returns true even when the view is already at
    // its edge and the target equals the position.
    default:
        return false;
    }
}

wxPoint XPageScroller::ForWheel(int rotation, int delta, int lines, bool horizontal, const View& view)
{
    // A smooth wheel turns by less than a notch at a time; its pixels still add up.
    const double notchPixels = double(std::max(1, lines)) * lineStep;
    // The minus sign makes a positive turn scroll up: rotation 120, delta 120 and 3 lines give -72
    // pixels, and rotation 30 gives -18. A delta of 0 or less moves nothing, which avoids a
    // division by zero.
    const double share = delta > 0 ? -double(rotation) * notchPixels / delta : 0.0;
    // Bounded well inside the integers, so that the sum below cannot overflow; the position is clamped anyway.
    const int64_t moved = int64_t(std::max(-4.0 * INT_MAX, std::min(share, 4.0 * INT_MAX)));
    if (horizontal) {
        return wxPoint(ClampTo(view.position.x + moved, view.last.x), ClampTo(view.position.y, view.last.y));
    }
    return wxPoint(ClampTo(view.position.x, view.last.x), ClampTo(view.position.y + moved, view.last.y));
}

// Where a port sits on its figure's box (x, y, w, h), so that it keeps its place when the figure is moved or
// resized; the values are stored in documents.
#pragma once

#include <cstdint>

enum class XPortAnchor : int32_t
{
    FREE = 0,          // moved proportionally from the old box
    TOP_LEFT = 1,      // (x, y)
    TOP_CENTER = 2,    // (x + w/2, y)
    TOP_RIGHT = 3,     // (x + w, y)
    LEFT_CENTER = 4,   // (x, y + h/2)
    RIGHT_CENTER = 5,  // (x + w, y + h/2)
    CENTER = 6,        // (x + w/2, y + h/2)
    BOTTOM_LEFT = 7,   // (x, y + h)
    BOTTOM_CENTER = 8, // (x + w/2, y + h)
    BOTTOM_RIGHT = 9,  // (x + w, y + h)
    VERTEX = 10,       // the figure's vertex with the port's vertex index (polygon kinds)
};

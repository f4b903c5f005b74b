// What lies under the pointer on a selection: which handle (and which control point of it), the status text and
// the cursor to show. The selection and its handle sets fill it; the drag tool keeps the one of its press.
#pragma once

#include <cstdint>

#include "core/XString.h"

class XHitInfo
{
public:
    // Handle numbers of the box handles beyond the eight resize handles (0 to 7, counter-clockwise from the
    // top-left corner).
    enum
    {
        NoHandle = -1,
        RotationCentre = 8,
        ControlHandle = 9,
    };

    int32_t handle = NoHandle;
    int32_t part = -1;           // the control point of a control handle
    XString statusText = " ";
    int32_t cursorId = 0;        // an XCanvasCursors id
};

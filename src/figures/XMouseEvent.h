// A pointer event of the canvas: left press, motion, left release or double-click at a point. The canvas fills
// in client pixels; the controller turns them into canvas coordinates before any listener sees the event.
#pragma once

#include <cstdint>

#include "figures/XInputEvent.h"

class XMouseEvent : public XInputEvent
{
public:
    enum
    {
        Down = 0,
        Move = 1,
        Up = 2,
        DoubleClick = 3,
    };
    enum
    {
        LeftButton = 0,
    };

    XMouseEvent(int kind, double x, double y, const wxEvent* source = nullptr);

    bool IsControlDown() const override;
    bool IsShiftDown() const override;
    bool IsLeftDown() const override;
    bool IsMiddleDown() const override;
    bool IsRightDown() const override;

    int32_t kind;
    double x;
    double y;
    // The canvas only makes left-button and motion events; receivers ignore any other button.
    int32_t button;
};

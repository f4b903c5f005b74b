// The path of pointer events through editing: the controller, the selection and its handle sets, the tool stack,
// every tool and every figure implement it. Enter and leave go only to figures, sent by the controller's hover
// tracking.
#pragma once

class XMouseEvent;

class XMouseListener
{
public:
    virtual ~XMouseListener() = default;

    virtual void OnMouseDown(XMouseEvent& event) = 0;
    virtual void OnMouseUp(XMouseEvent& event) = 0;
    virtual void OnMouseMove(XMouseEvent& event) = 0;
    virtual void OnMouseEnter(XMouseEvent& event) = 0;
    virtual void OnMouseLeave(XMouseEvent& event) = 0;
    virtual void OnMouseDoubleClick(XMouseEvent& event) = 0;

    // True for receivers that follow the pointer inside themselves (groups, connectable shapes lighting up the
    // port under the pointer): while the pointer moves over one of them it gets a leave and an enter on every
    // motion, and the canvas repaints each time.
    virtual bool FollowsPointer() const { return false; }
};

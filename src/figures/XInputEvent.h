// Base of the events a canvas hands to its controller, which passes them on to the selection, the tools and the
// figures; every receiver checks `consumed` first and leaves alone an event that another one has handled.
#pragma once

class wxEvent;

class XInputEvent
{
public:
    // `source` is the toolkit event this one is made from, or null; it must outlive the dispatch.
    explicit XInputEvent(const wxEvent* source = nullptr);
    XInputEvent(const XInputEvent&) = default;
    XInputEvent& operator=(const XInputEvent&) = default;
    virtual ~XInputEvent();

    // The modifier and button states recorded in the source when it is a toolkit mouse event; false otherwise.
    virtual bool IsControlDown() const = 0;
    virtual bool IsShiftDown() const = 0;
    virtual bool IsLeftDown() const = 0;
    virtual bool IsMiddleDown() const = 0;
    virtual bool IsRightDown() const = 0;

    const wxEvent* source;  // the toolkit event being dispatched, not owned; null for synthetic events
    bool consumed;          // set by the receiver that has fully handled the event
};

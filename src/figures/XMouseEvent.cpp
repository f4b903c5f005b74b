/*
 * Answers the modifier and button queries from the toolkit event behind a pointer event. Each
 * query looks at source anew and nothing is cached, so source must still be alive when it is
 * asked.
 */
#include "figures/XMouseEvent.h"

#include <wx/event.h>

namespace {

const wxMouseEvent* AsMouseEvent(const wxEvent* source)
{
    // The cast gives null for a null source and for an event of another kind, so one test in each
    // query covers both.
    return dynamic_cast<const wxMouseEvent*>(source);
}

}  // namespace

XMouseEvent::XMouseEvent(int kind, double x, double y, const wxEvent* source)
    : XInputEvent(source), kind(kind), x(x), y(y), button(LeftButton)
{
}

bool XMouseEvent::IsControlDown() const
{
    const wxMouseEvent* mouse = AsMouseEvent(source);
    return mouse != nullptr && mouse->ControlDown();
}

bool XMouseEvent::IsShiftDown() const
{
    const wxMouseEvent* mouse = AsMouseEvent(source);
    return mouse != nullptr && mouse->ShiftDown();
}

bool XMouseEvent::IsLeftDown() const
{
    const wxMouseEvent* mouse = AsMouseEvent(source);
    return mouse != nullptr && mouse->LeftIsDown();
}

bool XMouseEvent::IsMiddleDown() const
{
    const wxMouseEvent* mouse = AsMouseEvent(source);
    return mouse != nullptr && mouse->MiddleIsDown();
}

bool XMouseEvent::IsRightDown() const
{
    const wxMouseEvent* mouse = AsMouseEvent(source);
    return mouse != nullptr && mouse->RightIsDown();
}

/*
 * Keeps the borrowed source event and starts each event unconsumed.
 */
#include "figures/XInputEvent.h"

XInputEvent::XInputEvent(const wxEvent* source) : source(source), consumed(false) {}

XInputEvent::~XInputEvent() = default;

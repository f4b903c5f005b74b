/*
 * Keeps the shared bodies' virtual destructor defined in one place, out of line.
 */
#include "core/XRcObject.h"

XRcObject::~XRcObject() = default;

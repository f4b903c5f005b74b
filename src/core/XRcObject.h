// Base of the shared copy-on-write bodies behind XString, XByteArray, XArray, XPen and XFill; XRcPtr is the handle.
#pragma once

#include <cstdint>

class XRcObject
{
public:
    XRcObject() = default;
    // A copied body is a new, unshared body: the count and the shareable mark are not copied.
    XRcObject(const XRcObject&) : refCount(0), shareable(true) {}
    XRcObject& operator=(const XRcObject&) { return *this; }
    virtual ~XRcObject();

    int32_t refCount = 0;   // handles pointing here; the handle that brings it to 0 deletes the body
    bool shareable = true;  // false once a writable pointer into the body was handed out: copies must not share it
};

// Copy-on-write handle to an XRcObject body, used by every value type (XString, XByteArray, XArray, XPen, XFill).
// Body must derive from XRcObject and have a copy constructor that makes a deep copy.
#pragma once

#include "core/XRcObject.h"

template <class Body>
class XRcPtr
{
public:
    XRcPtr() = default;
    // Takes a reference to `body` (which may be a fresh body with count 0, or a shared one).
    explicit XRcPtr(Body* body) : body(body)
    {
        if (body != nullptr) {
            ++body->refCount;
        }
    }
    // A shareable body is shared; a body marked not shareable is copied.
    XRcPtr(const XRcPtr& other) : body(ShareOrCopy(other.body)) {}
    XRcPtr& operator=(const XRcPtr& other)
    {
        if (this != &other) {
            Body* taken = ShareOrCopy(other.body);
            Drop();
            body = taken;
        }
        return *this;
    }
    ~XRcPtr() { Drop(); }

    const Body* Get() const { return body; }
    explicit operator bool() const { return body != nullptr; }

    // The body for a change: replaced by a private deep copy first when another handle shares it.
    Body* Detach()
    {
        if (body != nullptr && body->refCount > 1) {
            Body* copy = new Body(*body);
            ++copy->refCount;
            --body->refCount;
            body = copy;
        }
        return body;
    }

    // The body for handing out a writable pointer into it: detached, then never shared again.
    Body* Unshare()
    {
        Body* writable = Detach();
        if (writable != nullptr) {
            writable->shareable = false;
        }
        return writable;
    }

    // Points the handle at `other` (taking a reference), dropping the old body.
    void Reset(Body* other)
    {
        if (other != nullptr) {
            ++other->refCount;
        }
        Drop();
        body = other;
    }

private:
    static Body* ShareOrCopy(Body* source)
    {
        if (source == nullptr) {
            return nullptr;
        }
        Body* taken = source->shareable ? source : new Body(*source);
        ++taken->refCount;
        return taken;
    }

    void Drop()
    {
        if (body != nullptr && --body->refCount == 0) {
            delete body;
        }
        body = nullptr;
    }

    Body* body = nullptr;  // shared with other handles; deleted by the handle that drops the last reference
};

// Base of the connection objects a figure may carry (port containers, port descriptors, links); figures hold one
// by reference count and clone it with themselves.
#pragma once

#include "core/XObject.h"

class XConnObject : public XObject
{
    X_DECLARE_CLASS(XConnObject)

public:
    XConnObject() = default;
    XConnObject(const XConnObject& other) = default;
    XConnObject& operator=(const XConnObject&) = delete;
    ~XConnObject() override = default;

    // A new object for a cloned figure (fresh id, unshared); the caller takes it.
    virtual XConnObject* Clone() const;
};

// Base of the connection objects a figure may carry (port containers, port descriptors, links); figures hold one
// by reference count, clone it with themselves and store it with their record.
#pragma once

#include "core/XObject.h"

class XDataInputStream;
class XDataOutputStream;
class XReadContext;

class XConnObject : public XObject
{
    X_DECLARE_CLASS(XConnObject)

public:
    // The kind id stored in front of a figure's connection-object record when the figure carries none, or one
    // without a stored form.
    static constexpr int noKind = -1;

    XConnObject() = default;
    XConnObject(const XConnObject& other) = default;
    XConnObject& operator=(const XConnObject&) = delete;
    ~XConnObject() override = default;

    // A new object for a cloned figure (fresh id, unshared); the caller takes it.
    virtual XConnObject* Clone() const;
    // The record that follows the kind id in a figure's record. The base object has no stored form and writes
    // nothing.
    virtual void Write(XDataOutputStream& out) const;
    // Reads the record of the object's kind, entering its stored id and its references in `context`. False, with
    // the stream failed, when the record is damaged; the base object has no stored form and always fails.
    virtual bool Read(XDataInputStream& in, XReadContext& context);
    // The kind id written in front of the record; noKind for objects that are not stored.
    virtual int GetKind() const;
};

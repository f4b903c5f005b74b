// Base of the connection objects a figure may carry (port containers, port descriptors, links): a named object
// with an id. Figures hold one by reference count, clone it with themselves and store it with their record; the
// plain object (kind 0) is what every kind clones to.
#pragma once

#include <cstdint>

#include "core/XMemPool.h"
#include "core/XObject.h"
#include "core/XString.h"

class XDataInputStream;
class XDataOutputStream;
class XReadContext;

class XConnObject : public XObject
{
    X_DECLARE_CLASS(XConnObject)
    X_DECLARE_POOLED(XConnObject)

public:
    // The kind ids stored in front of a connection-object record; noKind stands for a figure that carries none.
    enum
    {
        noKind = -1,
        PlainKind = 0,
        PortDescKind = 1,
        PortContainerKind = 2,
        LinkKind = 3,
        DirPortDescKind = 4,
        DirPortContainerKind = 5,
        DirLinkKind = 6,
    };

    explicit XConnObject(const XString& name = XString());
    XConnObject(const XConnObject&) = delete;
    XConnObject& operator=(const XConnObject&) = delete;
    ~XConnObject() override = default;

    // A plain object (kind 0) with this one's flag and name, whatever this one's kind: a cloned figure keeps the
    // names of its ports but none of their connections. The caller takes it.
    virtual XConnObject* Clone() const;
    // The record that follows the kind id in a figure's record: id, flag and name; kinds append their fields.
    virtual void Write(XDataOutputStream& out) const;
    // Reads the record of the object's kind, entering its stored id and its references in `context`. False, with
    // the stream failed, when the record is damaged.
    virtual bool Read(XDataInputStream& in, XReadContext& context);
    virtual int GetKind() const;

    const XString& GetName() const { return name; }
    void SetName(const XString& value) { name = value; }
    // Stored and cloned, with no other use.
    uint8_t GetStoredFlag() const { return flag; }

private:
    uint8_t flag;
    XString name;
};

// Base of figures, layers, tools, commands, devices and connection objects: a unique id written to documents,
// a reference count for sharing between lists, and a class identity asked through IsKindOf.
#pragma once

#include <cstdint>

#include "core/XClassInfo.h"

class XObject
{
public:
    XObject();
    // A copy (for example a cloned figure) gets a fresh id and starts unshared.
    XObject(const XObject& other);
    // Assignment copies nothing of the base: id and reference count belong to the object itself.
    XObject& operator=(const XObject& other);

    virtual const XClassInfo* GetClassInfo() const;
    virtual ~XObject();

    static const XClassInfo* ClassInfo();

    // True when `info` is the record of this object's class or of one of its bases.
    bool IsKindOf(const XClassInfo* info) const;

    // Assigned at construction, unique within one run, never 0.
    int32_t GetId() const;

    int GetRefCount() const;
    void IncRef();
    // Lowers the count and returns it; never deletes, so a removed figure can be kept alive by a command.
    int DecRef();
    // Lowers the count and deletes the object when no reference is left. An object that was never shared
    // (count 0) is deleted too, so the creator can drop it the same way.
    void Release();

private:
    int32_t id;
    int32_t refCount;
};

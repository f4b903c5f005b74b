/*
 * Hands out ids and reference counts for shared objects and answers kind questions by walking the
 * chain of class records. Both the id counter and the reference counts are plain integers without
 * locking.
 */
#include "core/XObject.h"

namespace {

// Ids only re-link references inside one document read, so a process-wide counter suffices; 0 stays free
// to mean "no object" in stored references.
int32_t NextObjectId()
{
    static uint32_t next = 1;
    const uint32_t id = next++;
    // After 0xFFFFFFFF the unsigned counter wraps to 0 and is moved on to 1. Ids from 0x80000000
    // upward come out negative, so 0xFFFFFFFF is returned as -1.
    if (next == 0) {
        next = 1;
    }
    return static_cast<int32_t>(id);
}

}  // namespace

XObject::XObject() : id(NextObjectId()), refCount(0) {}

XObject::XObject(const XObject&) : id(NextObjectId()), refCount(0) {}

XObject& XObject::operator=(const XObject&)
{
    return *this;
}

XObject::~XObject() = default;

const XClassInfo* XObject::ClassInfo()
{
    static const XClassInfo info(nullptr);
    return &info;
}

const XClassInfo* XObject::GetClassInfo() const
{
    return XObject::ClassInfo();
}

bool XObject::IsKindOf(const XClassInfo* info) const
{
    for (const XClassInfo* record = GetClassInfo(); record != nullptr; record = record->GetBase()) {
        // Records are matched by address, not content; a null `info` matches nothing, because the
        // loop ends before comparing null.
        if (record == info) {
            return true;
        }
    }
    return false;
}

int32_t XObject::GetId() const
{
    return id;
}

int XObject::GetRefCount() const
{
    return refCount;
}

void XObject::IncRef()
{
    ++refCount;
}

int XObject::DecRef()
{
    return --refCount;
}

void XObject::Release()
{
    if (--refCount <= 0) {
        delete this;
    }
}

/*
 * Stores and returns the link from a class record to its base's.
 */
#include "core/XClassInfo.h"

XClassInfo::XClassInfo(const XClassInfo* base) : base(base) {}

const XClassInfo* XClassInfo::GetBase() const
{
    return base;
}

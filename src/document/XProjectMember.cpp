/*
 * Holds a member's default state: a fixed type, a modified flag, and no controller unless a
 * subclass overrides it.
 */
#include "document/XProjectMember.h"

XProjectMember::XProjectMember(int type) : memberType(type) {}

XProjectMember::~XProjectMember() = default;

void XProjectMember::SetModified(bool value)
{
    // Stays local to the member; XProject::IsModified asks the history instead.
    modified = value;
}

bool XProjectMember::IsModified() const
{
    return modified;
}

XCanvasController* XProjectMember::GetController() const
{
    return nullptr;
}

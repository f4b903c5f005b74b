#include "figures/XDirLink.h"

X_IMPLEMENT_CLASS(XDirLink, XLink)
X_IMPLEMENT_POOLED(XDirLink, 10)

XDirLink::XDirLink(const XString& name) : XLink(name) {}

int XDirLink::GetKind() const
{
    return DirLinkKind;
}

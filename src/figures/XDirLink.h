// A directed connection between a source port and a destination port, made by directed descriptors; its own
// kind in files tells its connector apart from a plain link's.
#pragma once

#include "figures/XLink.h"

class XDirLink : public XLink
{
    X_DECLARE_CLASS(XDirLink)
    X_DECLARE_POOLED(XDirLink)

public:
    explicit XDirLink(const XString& name = XString());

    int GetKind() const override;
};

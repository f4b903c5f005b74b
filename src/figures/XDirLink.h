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
    // The link connector with the default styles, the fixed tooltip "src->des" shown, and a filled head at the
    // destination's end: the end when `from` is the source, else the start.
    XEdgeFig* CreateFig() override;
};

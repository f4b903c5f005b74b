// A port descriptor with a direction: a source port (direction 1) takes any number of links, every other
// directed port one. Directed ports come from files; the standard shapes make undirected ones.
#pragma once

#include "figures/XPortDesc.h"

class XDirPortDesc : public XPortDesc
{
    X_DECLARE_CLASS(XDirPortDesc)
    X_DECLARE_POOLED(XDirPortDesc)

public:
    static constexpr int sourceDirection = 1;

    explicit XDirPortDesc(const XString& name = XString(), XPortContainer* owner = nullptr, int direction = 0);

    int GetKind() const override;
    // The descriptor's record, then the direction.
    void Write(XDataOutputStream& out) const override;
    bool Read(XDataInputStream& in, XReadContext& context) override;
    // A directed link.
    XLink* CreateLink(XPortDesc* other) override;
    // Never true for a source port, so that it stays open for further links.
    bool IsConnected() const override;

    int GetDirection() const { return direction; }

private:
    int32_t direction;
};

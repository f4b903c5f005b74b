// A connection between two ports, held by the connector figure that draws it: the connection object of a
// connector. The constraint of a figure layer makes links and tells the layer about each.
#pragma once

#include "figures/XConnObject.h"

class XConnectConstrain;
class XPortDesc;

class XLink : public XConnObject
{
    X_DECLARE_CLASS(XLink)
    X_DECLARE_POOLED(XLink)

public:
    explicit XLink(const XString& name = XString());
    ~XLink() override;

    int GetKind() const override;
    // The base record, then the ids of the two ends (0 for none).
    void Write(XDataOutputStream& out) const override;
    // The ends are re-linked once the whole page has been read; until then they are null.
    bool Read(XDataInputStream& in, XReadContext& context) override;

    // Joins `from` to `to` when each accepts the other: keeps both ends and marks both connected. False, and
    // nothing changes, otherwise.
    bool Init(XConnectConstrain* constrain, XPortDesc* from, XPortDesc* to);

    XPortDesc* GetFrom() const { return from; }
    XPortDesc* GetTo() const { return to; }

private:
    // Takes the new end before releasing the old one.
    static void Hold(XPortDesc*& end, XPortDesc* port);

    XPortDesc* from;  // one reference held, or null; released by the destructor
    XPortDesc* to;    // one reference held, or null; released by the destructor
};

// A connection between two ports, held by the connector figure that draws it: the connection object of a
// connector. The constraint of a figure layer makes links and tells the layer about each.
#pragma once

#include "figures/XConnObject.h"

class XConnectConstrain;
class XEdgeFig;
class XLayer;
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

    // The connector of this link in `layer`: the one the layer holds already, or a new one (reference count 0,
    // the caller adds it) attached to the ports of both ends and carrying this link. Null when the layer holds
    // no connectable shape with an end's port, or when storage runs out.
    virtual XEdgeFig* CreateEdgeFig(XLayer* layer);
    // A new connector of the link's kind with the default styles, ends free; null when storage runs out.
    virtual XEdgeFig* CreateFig();

    XPortDesc* GetFrom() const { return from; }
    XPortDesc* GetTo() const { return to; }

private:
    // Takes the new end before releasing the old one.
    static void Hold(XPortDesc*& end, XPortDesc* port);

    XPortDesc* from;  // one reference held, or null; released by the destructor
    XPortDesc* to;    // one reference held, or null; released by the destructor
};

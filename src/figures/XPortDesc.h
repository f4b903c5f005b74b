// Names one port of a connectable figure and says whether it may be joined: the connection object of a port
// figure. It belongs to its figure's port container, which decides what may be connected.
#pragma once

#include "figures/XConnObject.h"

class XConnectConstrain;
class XLink;
class XPortContainer;

class XPortDesc : public XConnObject
{
    X_DECLARE_CLASS(XPortDesc)
    X_DECLARE_POOLED(XPortDesc)

public:
    // Takes a reference on `owner` (may be null).
    explicit XPortDesc(const XString& name = XString(), XPortContainer* owner = nullptr);
    ~XPortDesc() override;

    int GetKind() const override;
    // The base record, then the connected flag and the owner's id (0 for none).
    void Write(XDataOutputStream& out) const override;
    // The owner is re-linked once the whole page has been read; until then it is null.
    bool Read(XDataInputStream& in, XReadContext& context) override;

    // Whether this port may be joined to `other`: asked of the owner container; false without an owner.
    virtual bool CanConnect(XConnectConstrain* constrain, XPortDesc* other);
    // A new link from this port to `other`, reference count 0; the caller takes it.
    virtual XLink* CreateLink(XPortDesc* other);
    virtual bool IsConnected() const;
    // The stored mark itself, whatever a kind makes of it in IsConnected.
    bool IsMarkedConnected() const { return connected != 0; }
    void SetConnected(bool value);

    XPortContainer* GetOwner() const { return owner; }
    // Takes the new owner before releasing the old one.
    void SetOwner(XPortContainer* container);

protected:
    XPortContainer* owner;  // one reference held, or null; released by the destructor
    uint8_t connected;
};

/*
 * Keeps a port's counted link to its container, stores that link by id and hands joining questions
 * to the container. The constructor, the destructor and both steps of Read change the owner
 * through SetOwner, which keeps the reference count balanced.
 */
#include "figures/XPortDesc.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XLink.h"
#include "figures/XPortContainer.h"
#include "figures/XReadContext.h"

X_IMPLEMENT_CLASS(XPortDesc, XConnObject)
X_IMPLEMENT_POOLED(XPortDesc, 10)

XPortDesc::XPortDesc(const XString& name, XPortContainer* owner) : XConnObject(name), owner(nullptr), connected(0)
{
    SetOwner(owner);
}

XPortDesc::~XPortDesc()
{
    SetOwner(nullptr);
}

int XPortDesc::GetKind() const
{
    return PortDescKind;
}

void XPortDesc::Write(XDataOutputStream& out) const
{
    XConnObject::Write(out);
    out.WriteByte(connected);
    out.WriteInt32(owner != nullptr ? owner->GetId() : 0);
}

bool XPortDesc::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XConnObject::Read(in, context)) {
        return false;
    }
    int32_t ownerId = 0;
    in.ReadByte(connected);
    in.ReadInt32(ownerId);
    if (in.HasFailed()) {
        return false;
    }
    // A stored id of 0 records no reference, so without this step a reused descriptor would keep
    // its former container.
    SetOwner(nullptr);
    // The cast holds because ResolveReferences checks the class before calling the setter. The
    // lambda keeps a bare `this`, so the descriptor must outlive the pending reference.
    context.AddReference(XReadContext::OwnerContainerRef, ownerId, XPortContainer::ClassInfo(),
                         [this](XObject* target) { SetOwner(static_cast<XPortContainer*>(target)); });
    return true;
}

bool XPortDesc::CanConnect(XConnectConstrain* constrain, XPortDesc* other)
{
    if (owner == nullptr || other == nullptr) {
        return false;
    }
    return owner->CanConnect(constrain, this, other->GetOwner(), other);
}

XLink* XPortDesc::CreateLink(XPortDesc* other)
{
    return new XLink();
}

bool XPortDesc::IsConnected() const
{
    return connected != 0;
}

void XPortDesc::SetConnected(bool value)
{
    connected = value ? 1 : 0;
}

void XPortDesc::SetOwner(XPortContainer* container)
{
    // Counting first makes setting the same container again harmless: a count of 1 goes to 2 and
    // back, not to 0.
    if (container != nullptr) {
        container->IncRef();
    }
    XPortContainer* old = owner;
    owner = container;
    if (old != nullptr) {
        old->Release();
    }
}

#include "figures/XLink.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XPortDesc.h"
#include "figures/XReadContext.h"

X_IMPLEMENT_CLASS(XLink, XConnObject)
X_IMPLEMENT_POOLED(XLink, 10)

XLink::XLink(const XString& name) : XConnObject(name), from(nullptr), to(nullptr) {}

XLink::~XLink()
{
    Hold(from, nullptr);
    Hold(to, nullptr);
}

int XLink::GetKind() const
{
    return LinkKind;
}

void XLink::Write(XDataOutputStream& out) const
{
    XConnObject::Write(out);
    out.WriteInt32(from != nullptr ? from->GetId() : 0);
    out.WriteInt32(to != nullptr ? to->GetId() : 0);
}

bool XLink::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XConnObject::Read(in, context)) {
        return false;
    }
    int32_t fromId = 0;
    int32_t toId = 0;
    in.ReadInt32(fromId).ReadInt32(toId);
    if (in.HasFailed()) {
        return false;
    }
    Hold(from, nullptr);
    Hold(to, nullptr);
    context.AddReference(XReadContext::LinkFromRef, fromId, XPortDesc::ClassInfo(),
                         [this](XObject* target) { Hold(from, static_cast<XPortDesc*>(target)); });
    context.AddReference(XReadContext::LinkToRef, toId, XPortDesc::ClassInfo(),
                         [this](XObject* target) { Hold(to, static_cast<XPortDesc*>(target)); });
    return true;
}

bool XLink::Init(XConnectConstrain* constrain, XPortDesc* start, XPortDesc* end)
{
    if (start == nullptr || end == nullptr || !start->CanConnect(constrain, end)
        || !end->CanConnect(constrain, start)) {
        return false;
    }
    Hold(from, start);
    Hold(to, end);
    start->SetConnected(true);
    end->SetConnected(true);
    return true;
}

void XLink::Hold(XPortDesc*& end, XPortDesc* port)
{
    if (port != nullptr) {
        port->IncRef();
    }
    XPortDesc* old = end;
    end = port;
    if (old != nullptr) {
        old->Release();
    }
}

#include "figures/XLayer.h"

X_IMPLEMENT_CLASS(XLayer, XObject)
X_IMPLEMENT_POOLED(XLayer, 3)

XLayer::XLayer() : XLayer(XString(), PlainType) {}

XLayer::XLayer(const XString& name, int layerType)
    : name(name), hidden(false), storedFlag(0), layerType(layerType)
{
}

XLayer::~XLayer() = default;

void XLayer::Paint(XPainter& painter)
{
    if (!hidden) {
        DoPaint(painter);
    }
}

void XLayer::DoPaint(XPainter& painter) {}

void XLayer::AddFig(XFig* fig) {}

void XLayer::RemoveFig(XFig* fig) {}

void XLayer::RemoveAllFigs() {}

XFig* XLayer::FigAt(const XPoint& p) const
{
    return nullptr;
}

const XList<XFig*>& XLayer::GetFigs() const
{
    static const XList<XFig*> noFigs;
    return noFigs;
}

XFig* XLayer::FindFigByConnObject(const XConnObject* object) const
{
    return nullptr;
}

int XLayer::IndexOf(const XFig* fig) const
{
    return -1;
}

void XLayer::InsertAt(int index, XFig* fig) {}

void XLayer::AddOwner(const void* owner)
{
    if (owner != nullptr && !owners.Contains(owner)) {
        owners.Append(owner);
    }
}

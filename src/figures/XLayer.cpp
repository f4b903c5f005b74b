/*
 * Holds what layers have in common and answers the figure operations as a layer without figures
 * would: additions and removals do nothing, searches give null or -1. Derived layers override the
 * operations they support. Paint checks visibility before it calls DoPaint, so a DoPaint override
 * need not look at hidden. NotifyRemoved is there for derived layers to call when a figure leaves.
 */
#include "figures/XLayer.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XLegacyText.h"
#include "figures/XFigRemovalListener.h"
#include "figures/XReadContext.h"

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

void XLayer::AddRemovalListener(XFigRemovalListener* listener)
{
    if (listener != nullptr && !removalListeners.Contains(listener)) {
        removalListeners.Append(listener);
    }
}

void XLayer::RemoveRemovalListener(XFigRemovalListener* listener)
{
    removalListeners.Remove(listener);
}

void XLayer::NotifyRemoved(XFig* fig)
{
    // A copy: a listener may remove itself, or one told later, while it is told.
    const XList<XFigRemovalListener*> told(removalListeners);
    for (XFigRemovalListener* listener : told) {
        // The copy may still name a listener that an earlier one has removed, and perhaps
        // destroyed, during this loop. Only the live list shows whether the pointer may still be
        // used.
        if (removalListeners.Contains(listener)) {
            listener->OnFigRemoved(fig);
        }
    }
}

void XLayer::AddFig(XFig* fig) {}

void XLayer::RemoveFig(XFig* fig) {}

void XLayer::RemoveAllFigs() {}

XFig* XLayer::FigAt(const XPoint& p) const
{
    return nullptr;
}

const XList<XFig*>& XLayer::GetFigs() const
{
    // One empty list shared by the layers that do not override this, so that the returned
    // reference stays valid after the call.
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

bool XLayer::SetFigOrder(const std::vector<XFig*>& order)
{
    return false;
}

void XLayer::Write(XDataOutputStream& out) const
{
    // The stored flag is narrowed to true or false: a value of 5 is written as true and comes back
    // as 1.
    out.WriteInt32(GetId()).WriteString(name).WriteBool(hidden).WriteBool(storedFlag != 0);
}

bool XLayer::Read(XDataInputStream& in, XReadContext& context)
{
    int32_t storedId = 0;
    bool flag = false;
    in.ReadInt32(storedId);
    XLegacyText::ReadText(in, name);
    in.ReadBool(hidden).ReadBool(flag);
    if (in.HasFailed()) {
        return false;
    }
    storedFlag = flag ? 1 : 0;
    // The context ties the id from the document to this object, whose own id is not changed here.
    context.MapId(storedId, this);
    return true;
}

void XLayer::AddOwner(const void* owner)
{
    if (owner != nullptr && !owners.Contains(owner)) {
        owners.Append(owner);
    }
}

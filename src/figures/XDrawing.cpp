#include "figures/XDrawing.h"

#include <string>
#include <unordered_map>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XLegacyText.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XLayer.h"
#include "figures/XReadContext.h"

X_IMPLEMENT_CLASS(XDrawing, XObject)
X_IMPLEMENT_POOLED(XDrawing, 3)

namespace {

// The smallest layer entry: empty stored names (a lone zero length each), the layer type, the id and the two
// flags of the base part.
constexpr int64_t minLayerEntryBytes = 4 + 4 + 4 + 4 + 1 + 1;

}  // namespace

XDrawing::XDrawing(const void* owner) : current(nullptr), owner(owner) {}

XDrawing::~XDrawing()
{
    current = nullptr;
    for (XLayer* layer : layers) {
        layer->RemoveRemovalListener(this);
        layer->Release();
    }
}

bool XDrawing::AddLayer(XLayer* layer)
{
    if (layer == nullptr || layers.Contains(layer) || FindLayer(layer->GetName()) != nullptr) {
        return false;
    }
    PutOnTop(layer);
    return true;
}

void XDrawing::PutOnTop(XLayer* layer)
{
    layer->IncRef();
    layers.Append(layer);
    layer->AddOwner(owner);
    layer->AddRemovalListener(this);
    current = layer;
}

void XDrawing::AddRemovalListener(XFigRemovalListener* listener)
{
    if (listener != nullptr && !removalListeners.Contains(listener)) {
        removalListeners.Append(listener);
    }
}

void XDrawing::RemoveRemovalListener(XFigRemovalListener* listener)
{
    removalListeners.Remove(listener);
}

void XDrawing::OnFigRemoved(XFig* fig)
{
    const XList<XFigRemovalListener*> told(removalListeners);
    for (XFigRemovalListener* listener : told) {
        if (removalListeners.Contains(listener)) {
            listener->OnFigRemoved(fig);
        }
    }
}

void XDrawing::SetCurrentLayer(XLayer* layer)
{
    if (layer != nullptr && layers.Contains(layer)) {
        current = layer;
    }
}

XLayer* XDrawing::FindLayer(const XString& name) const
{
    for (XLayer* layer : layers) {
        if (layer->GetName().IsEqual(name)) {
            return layer;
        }
    }
    return nullptr;
}

void XDrawing::Paint(XPainter& painter)
{
    for (XLayer* layer : layers) {
        layer->Paint(painter);
    }
}

void XDrawing::AddFig(XFig* fig)
{
    if (current != nullptr) {
        current->AddFig(fig);
    }
}

void XDrawing::RemoveFig(XFig* fig)
{
    if (current != nullptr) {
        current->RemoveFig(fig);
    }
}

XFig* XDrawing::FigAt(const XPoint& p) const
{
    return current != nullptr ? current->FigAt(p) : nullptr;
}

const XList<XFig*>& XDrawing::GetFigs() const
{
    static const XList<XFig*> noFigs;
    return current != nullptr ? current->GetFigs() : noFigs;
}

int XDrawing::IndexOf(const XFig* fig) const
{
    return current != nullptr ? current->IndexOf(fig) : -1;
}

void XDrawing::InsertAt(int index, XFig* fig)
{
    if (current != nullptr) {
        current->InsertAt(index, fig);
    }
}

void XDrawing::Write(XDataOutputStream& out) const
{
    out.WriteInt32(layers.Count());
    for (const XLayer* layer : layers) {
        out.WriteString(layer->GetName()).WriteInt32(layer->GetLayerType());
        layer->Write(out);
    }
    out.WriteString(current != nullptr ? current->GetName() : XString());
}

bool XDrawing::Read(XDataInputStream& in, XReadContext& context)
{
    const int savedCounter = XFigLayer::GetLayerCounter();
    auto fail = [&]() {
        XFigLayer::SetLayerCounter(savedCounter);
        context.Clear();
        return in.Reject();
    };

    int32_t count = 0;
    in.ReadInt32(count);
    if (in.HasFailed() || count < 0 || !in.RequireBytes(int64_t(count) * minLayerEntryBytes)) {
        return fail();
    }
    // The lowest layer of each name, so that a file of many layers does not cost a walk of the stack for each.
    std::unordered_map<std::string, XLayer*> byName;
    for (XLayer* layer : layers) {
        byName.emplace(layer->GetName().CStr(), layer);
    }
    for (int32_t i = 0; i < count; ++i) {
        XString name;
        int32_t type = 0;
        XLegacyText::ReadText(in, name);
        in.ReadInt32(type);
        if (in.HasFailed()) {
            return fail();
        }
        const auto found = byName.find(name.CStr());
        XLayer* existing = found != byName.end() ? found->second : nullptr;
        if (existing != nullptr) {
            // The existing layer's own record would be misread as another type's.
            if (existing->GetLayerType() != type || !existing->Read(in, context)
                || !existing->GetName().IsEqual(name)) {
                return fail();
            }
            continue;
        }
        XLayer* layer = XFigFactory::Instance().CreateLayer(type);
        if (layer == nullptr) {
            return fail();
        }
        // A layer whose record names it differently could collide with another layer's name, taking the figures
        // just read with it. Named as stored, it is known to be new, as AddLayer would make sure again.
        if (!layer->Read(in, context) || !layer->GetName().IsEqual(name)) {
            layer->Release();
            return fail();
        }
        PutOnTop(layer);
        byName.emplace(name.CStr(), layer);
    }
    XString currentName;
    XLegacyText::ReadText(in, currentName);
    if (in.HasFailed()) {
        return fail();
    }
    if (!currentName.IsEmpty()) {
        SetCurrentLayer(FindLayer(currentName));
    }
    return true;
}

bool XDrawing::Read(XDataInputStream& in)
{
    XReadContext context;
    if (!Read(in, context)) {
        return false;
    }
    // A connector naming what is not there (or not a shape and a port of it) refuses the whole drawing.
    return context.ResolveReferences() || in.Reject();
}

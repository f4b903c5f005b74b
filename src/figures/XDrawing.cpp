#include "figures/XDrawing.h"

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
        layer->Release();
    }
}

bool XDrawing::AddLayer(XLayer* layer)
{
    if (layer == nullptr || layers.Contains(layer) || FindLayer(layer->GetName()) != nullptr) {
        return false;
    }
    layer->IncRef();
    layers.Append(layer);
    layer->AddOwner(owner);
    current = layer;
    return true;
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
    for (int32_t i = 0; i < count; ++i) {
        XString name;
        int32_t type = 0;
        XLegacyText::ReadText(in, name);
        in.ReadInt32(type);
        if (in.HasFailed()) {
            return fail();
        }
        XLayer* existing = FindLayer(name);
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
        // A layer whose record names it differently could collide with another layer's name and be refused,
        // taking the figures just read with it.
        if (!layer->Read(in, context) || !layer->GetName().IsEqual(name) || !AddLayer(layer)) {
            layer->Release();
            return fail();
        }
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
    context.ResolveReferences();
    return true;
}

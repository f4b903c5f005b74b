#include "figures/XDrawing.h"

#include "figures/XLayer.h"

X_IMPLEMENT_CLASS(XDrawing, XObject)
X_IMPLEMENT_POOLED(XDrawing, 3)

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

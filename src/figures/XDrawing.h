// The content of one page: a stack of layers painted bottom to top, one of them current; the canvas controller
// owns it and edits figures through it.
#pragma once

#include "core/XList.h"
#include "core/XMemPool.h"
#include "core/XObject.h"
#include "core/XPoint.h"
#include "core/XString.h"

class XFig;
class XLayer;
class XPainter;

class XDrawing : public XObject
{
    X_DECLARE_CLASS(XDrawing)
    X_DECLARE_POOLED(XDrawing)

public:
    // `owner` is an opaque token (the canvas controller) recorded with every added layer.
    explicit XDrawing(const void* owner = nullptr);
    XDrawing(const XDrawing&) = delete;
    XDrawing& operator=(const XDrawing&) = delete;
    // Releases every layer.
    ~XDrawing() override;

    // Puts the layer on top, records the owner with it and makes it current. A null layer, one already in the
    // stack, or one whose name another layer has is refused (false); the caller then keeps it.
    bool AddLayer(XLayer* layer);
    // Only a layer in the stack can become current.
    void SetCurrentLayer(XLayer* layer);
    XLayer* GetCurrentLayer() const { return current; }
    // The lowest layer with this name, or null.
    XLayer* FindLayer(const XString& name) const;
    const XList<XLayer*>& GetLayers() const { return layers; }
    const void* GetOwner() const { return owner; }

    // Every layer from the bottom.
    void Paint(XPainter& painter);

    // Forwarded to the current layer; without one they do nothing and answer null, the empty list or -1.
    void AddFig(XFig* fig);
    void RemoveFig(XFig* fig);
    XFig* FigAt(const XPoint& p) const;
    const XList<XFig*>& GetFigs() const;
    int IndexOf(const XFig* fig) const;
    void InsertAt(int index, XFig* fig);

private:
    XList<XLayer*> layers;  // bottom first; one reference held on each
    XLayer* current;        // one of `layers`, or null
    const void* owner;      // opaque owner token, not owned
};

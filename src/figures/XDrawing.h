// The content of one page: a stack of layers painted bottom to top, one of them current; the canvas controller
// owns it and edits figures through it.
#pragma once

#include "core/XList.h"
#include "core/XMemPool.h"
#include "core/XObject.h"
#include "core/XPoint.h"
#include "core/XString.h"
#include "figures/XFigRemovalListener.h"

class XDataInputStream;
class XDataOutputStream;
class XFig;
class XFigSelector;
class XLayer;
class XPainter;
class XReadContext;

class XDrawing : public XObject, public XFigRemovalListener
{
    X_DECLARE_CLASS(XDrawing)
    X_DECLARE_POOLED(XDrawing)

public:
    // `owner` is an opaque token (the canvas controller) recorded with every added layer.
    explicit XDrawing(const void* owner = nullptr);
    XDrawing(const XDrawing&) = delete;
    XDrawing& operator=(const XDrawing&) = delete;
    // Stops listening to its layers and releases them.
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

    // Told whenever any layer of the drawing lets go of a figure, whichever way it leaves (a command working on
    // the layer, the controller, undo). Each listener is added once and must remove itself before it dies.
    void AddRemovalListener(XFigRemovalListener* listener);
    void RemoveRemovalListener(XFigRemovalListener* listener);
    // A layer of this drawing lets go of `fig`: the drawing's listeners are told.
    void OnFigRemoved(XFig* fig) override;

    // The selection of the canvas showing the page, or null while none does. The selection sets itself and
    // clears itself (only if it is still the one set) before it dies.
    void SetSelector(XFigSelector* value) { selector = value; }
    XFigSelector* GetSelector() const { return selector; }

    // Every layer from the bottom.
    void Paint(XPainter& painter);

    // Forwarded to the current layer; without one they do nothing and answer null, the empty list or -1.
    void AddFig(XFig* fig);
    void RemoveFig(XFig* fig);
    XFig* FigAt(const XPoint& p) const;
    const XList<XFig*>& GetFigs() const;
    int IndexOf(const XFig* fig) const;
    void InsertAt(int index, XFig* fig);

    // Layer count; each layer as name, layer type and record, bottom first; the current layer's name (empty when
    // there is none).
    void Write(XDataOutputStream& out) const;
    // Reads a stored drawing into this one. A stored layer whose name a layer of this drawing already has (the
    // page layer "Page" of a canvas made for loading) is read into that layer; any other is made by the layer
    // factory and added. The stored ids and references land in `context`; the caller resolves them afterwards.
    // False, with the stream failed, at the first damaged value (short read, impossible count, unknown layer or
    // figure type, a stored layer whose type differs from the existing layer of its name, or whose record names
    // it differently); the drawing then holds a partial read and must be discarded, and the process-wide layer
    // counter is put back.
    bool Read(XDataInputStream& in, XReadContext& context);
    // Read with a fresh context whose references are resolved when the read succeeded.
    bool Read(XDataInputStream& in);

private:
    // Stacks a layer that AddLayer's checks have passed.
    void PutOnTop(XLayer* layer);

    XList<XLayer*> layers;  // bottom first; one reference held on each; the drawing listens to each
    XList<XFigRemovalListener*> removalListeners;  // not owned; each removes itself before it dies
    XLayer* current;        // one of `layers`, or null
    XFigSelector* selector = nullptr;  // not owned; see SetSelector
    const void* owner;      // opaque owner token, not owned
};

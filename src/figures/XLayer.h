// Base of the layers of a drawing (page, grid, figure layers): name, visibility, layer type and the figure
// operations that only a figure layer answers; the drawing paints its layers through this interface.
#pragma once

#include <cstdint>
#include <vector>

#include "core/XList.h"
#include "core/XMemPool.h"
#include "core/XObject.h"
#include "core/XPoint.h"
#include "core/XString.h"

class XConnObject;
class XFigRemovalListener;
class XDataInputStream;
class XDataOutputStream;
class XFig;
class XPainter;
class XReadContext;

class XLayer : public XObject
{
    X_DECLARE_CLASS(XLayer)
    X_DECLARE_POOLED(XLayer)

public:
    // Layer type ids, as stored in documents and given to the layer factory.
    enum
    {
        PlainType = 0,
        PageType = 1,
        GridType = 2,
        FigType = 3,
    };

    XLayer();
    XLayer(const XLayer&) = delete;
    XLayer& operator=(const XLayer&) = delete;
    ~XLayer() override;

    // Nothing when hidden, else DoPaint.
    virtual void Paint(XPainter& painter);
    virtual void DoPaint(XPainter& painter);
    virtual void AddFig(XFig* fig);
    virtual void RemoveFig(XFig* fig);
    virtual void RemoveAllFigs();
    virtual XFig* FigAt(const XPoint& p) const;
    // The figures bottom to top; an empty list for layers that hold none.
    virtual const XList<XFig*>& GetFigs() const;
    virtual XFig* FindFigByConnObject(const XConnObject* object) const;
    // 0-based position from the bottom, or -1.
    virtual int IndexOf(const XFig* fig) const;
    virtual void InsertAt(int index, XFig* fig);
    // Stacks the layer's figures as `order` gives them (bottom first) when it holds each of them exactly once;
    // false, changing nothing, otherwise. No figure is let go of on the way, so none is deselected.
    virtual bool SetFigOrder(const std::vector<XFig*>& order);
    // The layer record: the base part (id, name, hidden, stored flag), then each layer type's own fields.
    virtual void Write(XDataOutputStream& out) const;
    // Reads what Write wrote, entering the stored id in `context`. False, with the stream failed, when the record
    // is damaged; the drawing being read is then discarded.
    virtual bool Read(XDataInputStream& in, XReadContext& context);

    const XString& GetName() const { return name; }
    void SetName(const XString& value) { name = value; }
    bool IsHidden() const { return hidden; }
    void SetHidden(bool value) { hidden = value; }
    // Kept with the layer in documents; nothing else reads it.
    uint8_t GetStoredFlag() const { return storedFlag; }
    void SetStoredFlag(uint8_t value) { storedFlag = value; }
    int GetLayerType() const { return layerType; }

    // Told of every figure the layer lets go of (not of those released when the layer itself dies); each
    // listener is added once and must remove itself before it dies.
    void AddRemovalListener(XFigRemovalListener* listener);
    void RemoveRemovalListener(XFigRemovalListener* listener);

    // The owners (drawing owners) the layer has been added under; no duplicates, null ignored.
    void AddOwner(const void* owner);
    const XList<const void*>& GetOwners() const { return owners; }

protected:
    XLayer(const XString& name, int layerType);

    // Tells the removal listeners, in the order they were added, that `fig` is leaving the layer.
    void NotifyRemoved(XFig* fig);

private:
    XList<XFigRemovalListener*> removalListeners;  // not owned; each removes itself before it dies
    XList<const void*> owners;  // opaque owner tokens (canvas controllers), not owned, compared only
    XString name;
    bool hidden;
    uint8_t storedFlag;
    int32_t layerType;
};

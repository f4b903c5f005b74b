// The layer that holds a page's figures in z-order (first = bottom), each by one reference, together with the
// connection constraint that joins their ports; editing operations of a drawing land here.
#pragma once

#include "core/XPointerSet.h"
#include "figures/XConnectionListener.h"
#include "figures/XLayer.h"

class XConnectConstrain;

class XFigLayer : public XLayer, public XConnectionListener
{
    X_DECLARE_CLASS(XFigLayer)
    X_DECLARE_POOLED(XFigLayer)

public:
    // Takes ownership of `constrain` (may be null) and listens to it. The name is the localised default layer
    // name followed by the process-wide layer counter, which then advances.
    explicit XFigLayer(XConnectConstrain* constrain);
    // Releases every figure, deleting those nobody else holds; deletes the constraint.
    ~XFigLayer() override;

    // Every figure bottom to top.
    void DoPaint(XPainter& painter) override;
    // On top; a figure already in the layer (or null) is ignored, so it is never held twice.
    void AddFig(XFig* fig) override;
    // Unlinks the figure and gives up the layer's reference without deleting it: the caller (a command) keeps it.
    void RemoveFig(XFig* fig) override;
    void RemoveAllFigs() override;
    // The topmost figure hit at p, looking through figures hidden for a drag; inside a group, the innermost
    // member hit there (the group itself when no member is).
    XFig* FigAt(const XPoint& p) const override;
    const XList<XFig*>& GetFigs() const override;
    // The lowest figure carrying `object`; null for a null object.
    XFig* FindFigByConnObject(const XConnObject* object) const override;
    int IndexOf(const XFig* fig) const override;
    // Position `index` from the bottom; 0 or less at the bottom, the count or more on top.
    void InsertAt(int index, XFig* fig) override;
    bool SetFigOrder(const std::vector<XFig*>& order) override;
    // Base part, the process-wide layer counter, the figure count, then each figure bottom to top as a type id
    // and its record.
    void Write(XDataOutputStream& out) const override;
    // Restores the layer counter from the stored value and adds the stored figures on top of those already
    // held. Refuses a counter below 1, a negative count or one the remaining input cannot hold, an unknown
    // figure type and any damaged figure record.
    bool Read(XDataInputStream& in, XReadContext& context) override;

    // Joins only ports of shapes in this layer, so that a connector never needs a shape that belongs to no layer.
    bool AcceptsLink(XConnectConstrain* constrain, XPortDesc* from, XPortDesc* to) override;
    // Told of a new link by the constraint: the link's connector is added on top and placed on its ports.
    // Connection objects that are not links add no figure.
    void OnConnected(XConnectConstrain* constrain, XConnObject* link) override;

    XConnectConstrain* GetConstrain() const { return constrain; }

    // The number the next figure layer's name takes; starts at 1 and is kept with documents.
    static int GetLayerCounter();
    static void SetLayerCounter(int value);

private:
    // Whether a shape of this layer carries the port `port`.
    bool HoldsPort(const XPortDesc* port) const;

    XList<XFig*> figs;              // one reference held on each
    XPointerSet heldFigs;           // the figures of `figs`, so that adding one refuses a figure held already
    XConnectConstrain* constrain;   // owned, or null; this layer is registered as its listener
};

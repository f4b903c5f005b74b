// Base of every closed shape that connectors attach to (rectangles, ellipses, elements, polygons, stars,
// parallelograms, crosses): the shape's ports on its outline, the connectors attached to it, and the rules that
// keep both in place when the shape moves, resizes, rotates or shears.
#pragma once

#include "core/XList.h"
#include "figures/XFig.h"
#include "figures/kinds/XPortAnchor.h"

class XNodeEdge;
class XPortContainer;
class XPortDesc;
class XPortFig;

class XNodeFig : public XFig
{
    X_DECLARE_CLASS(XNodeFig)

public:
    // Carried by no figure: the factory builds a rectangle for it, and every kind sets its own.
    static constexpr int nodeType = 7;

    ~XNodeFig() override;

    // The shape and every port.
    void SetParent(XFig* group) override;
    // The shape, or one of its visible ports.
    bool HitTest(double px, double py) const override;
    // As every figure, with the ports drawn after the shape (unless the painter draws no background, as
    // printing and copying do, or the ports are switched off).
    void Draw(XPainter& painter) override;
    // The ports follow the new box (OnResized) and the connectors their ports.
    void SetRect(double nx, double ny, double nw, double nh) override;
    void Move(double dx, double dy) override;
    // Shape and ports turn about the same point, so the ports stay on the outline as drawn.
    using XFig::Rotate;
    using XFig::Shear;
    void Rotate(double degrees, double px, double py) override;
    void Shear(double a, double b, double px, double py) override;
    // The common part, then the stored flag, whether ports are drawn, and each port as a type id and its record.
    void Write(XDataOutputStream& out) const override;
    // Reads the ports that Write wrote. An empty entry (type -1) is no port; any type other than a port refuses
    // the record.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    void SetTransform(const XMatrix& m) override;
    // Mode 0 makes the ports.
    void Initialize(int mode) override;

    // The pointer moving over the shape lights up the port under it.
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;
    bool FollowsPointer() const override { return true; }

    // A port container as the shape's connection object, and the five standard ports: top, left, centre,
    // right and bottom middle.
    virtual void CreatePorts();
    virtual void DrawPorts(XPainter& painter);
    // Puts every port where its anchor says on the new box, from the box `old` before the change.
    virtual void OnResized(const XRect& old);

    // Takes a reference on `port` and appends it, unless it is already there; the port takes the shape's parent.
    void AddPort(XPortFig* port);
    // The port hit at (px, py), the last added first; hidden ports too.
    XPortFig* PortAt(double px, double py) const;
    XPortFig* PortAt(const XPoint& p) const;
    // The descriptor of the port hit at (px, py) when that port is visible, else null.
    XConnObject* PortDescAt(double px, double py) const;
    // The first port whose connection object is `descriptor`.
    XPortFig* FindPort(const XConnObject* descriptor) const;
    const XList<XPortFig*>& GetPorts() const { return ports; }
    XPortFig* GetHoverPort() const { return hoverPort; }
    bool IsHovered() const { return hovered; }
    bool ShowsPorts() const { return showPorts; }
    void SetShowPorts(bool value) { showPorts = value; }

    // Connectors attached to the shape; each is told about every geometry change (NotifyEdges) and about the
    // shape's end. A connector removes itself before it dies.
    void AddEdge(XNodeEdge* edge);
    void RemoveEdge(XNodeEdge* edge);
    const XList<XNodeEdge*>& GetEdges() const { return edges; }
    void NotifyEdges();

protected:
    XNodeFig(double x, double y, double w, double h);
    // Clones the ports; the connectors and the pointer's whereabouts stay with the original.
    XNodeFig(const XNodeFig& other);

    // A new port at (px, py) named `portName`, anchored as given, with a descriptor owned by `container`,
    // placed like the shape (transform and rotation centre) and added to the ports.
    void MakePort(XPortContainer* container, const char* portName, XPortAnchor anchor, int vertexIndex, double px,
                  double py);
    // Takes `by` off the top and off the bottom of the box, keeping its middle; a box too low for that keeps
    // the least height, so a small drag never makes a shape of negative height.
    void ShrinkHeight(double by);
    // The port's untransformed position moved proportionally from the box `old` to the present box.
    XPoint ScaledPosition(const XPortFig& port, const XRect& old) const;

private:
    uint8_t storedFlag;
    bool hovered;
    bool showPorts;
    XList<XNodeEdge*> edges;   // not owned; each connector removes itself before it dies
    XList<XPortFig*> ports;    // one reference held on each, released by the destructor
    XPortFig* hoverPort;       // one of `ports`, or null
};

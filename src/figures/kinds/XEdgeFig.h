// Base of the connectors: a figure that joins two connectable shapes and keeps its ends on their ports when they
// move, resize or turn. It owns a path figure (line, orthogonal polyline or block arrow) that draws and is hit,
// remembers the shape and port at each end, and carries an optional arrow head at each end. The kinds differ in
// their path, in how they place their ends and in how dragging a point reshapes them.
#pragma once

#include "figures/XFig.h"
#include "figures/kinds/XNodeEdge.h"

class XArrowHead;
class XNodeFig;
class XPortFig;

class XEdgeFig : public XFig, public XNodeEdge
{
    X_DECLARE_CLASS(XEdgeFig)

public:
    static constexpr int edgeType = 31;

    // Leaves both shapes, deletes the path and releases both heads.
    ~XEdgeFig() override;

    // Styles, hit tests, box, points, perimeter, text and shadow are the path's; the connector's own fields
    // keep the styles in step so that its record carries them.
    bool Contains(double px, double py) const override;
    bool Contains(const XPoint& p) const override;
    const XPen& GetPen() const override;
    void SetPen(const XPen& value) override;
    const XFill& GetFill() const override;
    void SetFill(const XFill& value) override;
    void SetAntialias(int mode) override;
    int GetAntialias() const override;
    bool HitTest(double px, double py) const override;
    // The shadow of the heads, the path, then the heads.
    void Draw(XPainter& painter) override;
    bool IsInsideRect(const XRect& r) const override;
    bool IsPointBased() const override;
    XRect GetRect() const override;
    // The path takes the box, then the attached ends go back onto their ports.
    void SetRect(double nx, double ny, double nw, double nh) override;
    XRect GetTextRect() const override;
    // The path moves, then the attached ends go back onto their ports.
    void Move(double dx, double dy) override;
    using XFig::Rotate;
    using XFig::Shear;
    void Rotate(double degrees, double px, double py) override;
    void SetCenter(double px, double py) override;
    XPoint GetCenter() const override;
    void Shear(double a, double b, double px, double py) override;
    // The path refits its box, the connector takes it and tells its group.
    void OnChildChanged() override;
    void SetRectFromCorners(double x1, double y1, double x2, double y2) override;
    XPoint GetCenterPoint() const override;
    int GetPointCount() const override;
    XArray<XPoint> GetPoints() const override;
    void SetPoint(int index, double px, double py, int* heldIndex) override;
    void MovePoint(int index, double px, double py) override;
    XPoint GetPoint(int index) const override;
    void GetPerimeterPoint(double d, XPoint& out) const override;
    double GetPerimeterLength() const override;
    // The common part; the ids of the start shape, start port, end shape and end port (0 for none); each head
    // as its kind and record (-1 alone for none); the path as its type id and record.
    void Write(XDataOutputStream& out) const override;
    // Both heads are replaced by the stored ones (none when none is stored), whatever the connector had. The
    // path must be of the kind's own path type. The four references must name a shape and a port of that shape
    // at each end they name, or the drawing refuses the file when it resolves them.
    bool Read(XDataInputStream& in, XReadContext& context) override;
    // An XEdgeGeomState.
    XGeomState* SaveGeometry() const override;
    // Ends, heads and the path from an XEdgeGeomState; any other state goes to the path alone.
    void RestoreGeometry(const XGeomState* state) override;
    void SetTransform(const XMatrix& m) override;
    const XString& GetText() const override;
    void SetText(const XString& value) override;
    int GetTextAlign() const override;
    void SetTextAlign(int align) override;
    void SetFont(const XFont& value) override;
    const XFont& GetFont() const override;
    void SetTextColour(const XColour& colour) override;
    const XColour& GetTextColour() const override;
    void SetTextVisible(bool visible) override;
    int GetControlHandleCount() const override;
    XPoint GetControlHandle(int index) const override;
    void MoveControlHandle(int index, double px, double py) override;
    const XFill& GetShadowFill() const override;
    void SetShadowFill(const XFill& value) override;
    void SetShadow(bool value) override;
    bool HasShadow() const override;
    const XPoint& GetShadowOffset() const override;
    void SetShadowOffset(const XPoint& offset) override;

    // Every pointer event goes to the path (an orthogonal path tidies itself on mouse-up).
    void OnMouseDown(XMouseEvent& event) override;
    void OnMouseUp(XMouseEvent& event) override;
    void OnMouseMove(XMouseEvent& event) override;
    void OnMouseEnter(XMouseEvent& event) override;
    void OnMouseLeave(XMouseEvent& event) override;
    void OnMouseDoubleClick(XMouseEvent& event) override;

    // i = 0 the start, 1 the end.
    virtual void SetEndFig(int i, XNodeFig* fig);
    virtual void SetEndPort(int i, XPortFig* port);
    // Places the path's ends on the attached ports (or shapes), as the kind does it.
    void UpdateEnds() override;
    // The kind's path over the box (x, y, w, h); null when storage runs out.
    virtual XFig* CreatePath(double px, double py, double pw, double ph) = 0;
    virtual XPoint GetStartPoint() const;
    virtual XPoint GetEndPoint() const;

    // `node` is being destroyed: every end on it lets go of the shape and its port.
    void DetachNode(XNodeFig* node) override;

    // Leaves the previous shape of that end and registers with the new one.
    void SetStartFig(XNodeFig* fig);
    void SetEndFig(XNodeFig* fig);
    void SetStartPort(XPortFig* port);
    void SetEndPort(XPortFig* port);
    XNodeFig* GetStartFig() const { return startFig; }
    XNodeFig* GetEndFig() const { return endFig; }
    XPortFig* GetStartPort() const { return startPort; }
    XPortFig* GetEndPort() const { return endPort; }

    // Takes a reference on the new head (may be null) and makes this connector its owner.
    void SetStartArrow(XArrowHead* head);
    void SetEndArrow(XArrowHead* head);
    XArrowHead* GetStartArrow() const { return startArrow; }
    XArrowHead* GetEndArrow() const { return endArrow; }

    // The path figure; it never has the connector as its parent, so its notifications never come back here.
    XFig* GetPath() const { return path; }

protected:
    // The kind's own type id; the path is made at once, so that a connector always has one.
    XEdgeFig(int figType, double x, double y, double w, double h);
    // A copy of the path and the heads, both ends free: a copy is attached by whoever places it.
    XEdgeFig(const XEdgeFig& other);

    // Makes the path of the kind over the connector's box; called by each kind's constructor.
    void MakePath();
    // Gives the connector new heads of the default kinds (XFigDefaults).
    void TakeDefaultArrows();
    // Clears the end (0 start, 1 end): shape and port, leaving the shape unless it also holds the other end.
    void Detach(int i);
    // The centre of `port` in the path's own coordinates.
    XPoint PortCentre(const XPortFig& port) const;
    // The page point `p` in the path's own coordinates.
    XPoint ToPath(const XPoint& p) const;
    // The box of the path copied into the connector's own fields.
    void TakePathBox();

    XFig* path;              // owned; made at construction, deleted by the destructor; its parent stays null

private:
    // Holds `fig` as the shape of `end`, registering with it and leaving the previous one.
    void Attach(XNodeFig*& end, XNodeFig* fig);
    static void HoldHead(XArrowHead*& end, XArrowHead* head, XEdgeFig* owner);

    XPortFig* startPort;     // a port of startFig (not owned); cleared with startFig when that shape dies
    XPortFig* endPort;       // a port of endFig (not owned); cleared with endFig when that shape dies
    XNodeFig* startFig;      // not owned; this connector is in its edge list while set and leaves it when cleared
    XNodeFig* endFig;        // not owned; likewise
    XArrowHead* startArrow;  // one reference held, or null
    XArrowHead* endArrow;    // one reference held, or null
};

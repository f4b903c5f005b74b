// Base of every figure on a page (shapes, lines, texts, ports, groups, connectors): box, rotation centre,
// transform, styles, text, shadow and the virtual interface through which layers, groups, tools, commands and
// the document handle any figure.
#pragma once

#include <cstdint>

#include "core/XArray.h"
#include "core/XMatrix.h"
#include "core/XMemPool.h"
#include "core/XObject.h"
#include "core/XPoint.h"
#include "core/XRect.h"
#include "core/XString.h"
#include "figures/XMouseListener.h"
#include "render/XColour.h"
#include "render/XFill.h"
#include "render/XFont.h"
#include "render/XPen.h"
#include "render/XTextLayout.h"

class XConnObject;
class XDataInputStream;
class XDataOutputStream;
class XFigHandles;
class XGeomState;
class XPainter;
class XReadContext;

class XFig : public XObject, public XMouseListener
{
    X_DECLARE_CLASS(XFig)
    X_DECLARE_POOLED(XFig)

public:
    // Type id of the plain figure, drawn as a rectangle.
    static constexpr int rectType = 3;

    // Box (x, y, w, h) stored as given, rotation centre in its middle, styles and font from XFigDefaults.
    // Takes a reference on `connObject` (may be null).
    XFig(double x, double y, double w, double h, XConnObject* connObject = nullptr);
    // Used by Clone: a fresh id and no references; styles and strings shared, a clone of the connection object.
    // The copy belongs to no group and is not hidden from hit tests until someone says so.
    XFig(const XFig& other);
    XFig& operator=(const XFig&) = delete;
    ~XFig() override;

    virtual void SetParent(XFig* group);
    // Inclusive test of the box after mapping the point through the inverse full transform.
    virtual bool Contains(double px, double py) const;
    virtual bool Contains(const XPoint& p) const;
    virtual const XPen& GetPen() const;
    virtual void SetPen(const XPen& value);
    virtual const XFill& GetFill() const;
    virtual void SetFill(const XFill& value);
    virtual void SetAntialias(int mode);
    virtual int GetAntialias() const;
    // Kinds with thin outlines answer with a tolerance.
    virtual bool HitTest(double px, double py) const;
    // Takes the new object before releasing the old one, so setting the object already held keeps it alive.
    virtual void SetConnObject(XConnObject* object);
    // ApplyTransform, DrawShadow, pen and fill, DrawShape, DrawText.
    virtual void Draw(XPainter& painter);
    // Both corners of the box inside `r` (inclusive); used by rubber-band selection.
    virtual bool IsInsideRect(const XRect& r) const;
    virtual bool CanModify() const;
    // Lines and polylines are edited point by point.
    virtual bool IsPointBased() const;
    // A kind's own handle set for the selection, or null for the standard ones; the caller takes it.
    virtual XFigHandles* CreateModifier();
    virtual XRect GetRect() const;
    // Keeps the rotation centre's relative position in the box, raises the size to GetMinSize and tells the
    // parent group.
    virtual void SetRect(double nx, double ny, double nw, double nh);
    virtual XRect GetTextRect() const;
    // Moves box and centre; the transform is re-centred so that it stays anchored to the moved geometry.
    virtual void Move(double dx, double dy);
    // Adds a rotation about (px, py) before the existing transform; degrees, clockwise on screen.
    virtual void Rotate(double degrees, double px, double py);
    virtual void Rotate(double degrees);
    virtual void SetCenter(double px, double py);
    virtual XPoint GetCenter() const;
    virtual void Shear(double a, double b, double px, double py);
    virtual void Shear(double a, double b);
    virtual XPoint GetMinSize() const;
    // Groups refit themselves to their children here.
    virtual void OnChildChanged();
    virtual void SetRectFromCorners(double x1, double y1, double x2, double y2);
    // The middle of the box mapped through the full transform.
    virtual XPoint GetCenterPoint() const;
    // Where the line from the box centre toward `toward` leaves the (untransformed) box.
    virtual XPoint GetBorderPoint(const XPoint& toward) const;
    virtual int GetPointCount() const;
    // The corners: top-left, bottom-left, bottom-right, top-right.
    virtual XArray<XPoint> GetPoints() const;
    // Point-based kinds move point `index` here and may renumber the caller's held index (`heldIndex`, may be
    // null) when the move inserts points.
    virtual void SetPoint(int index, double px, double py, int* heldIndex);
    virtual void MovePoint(int index, double px, double py);
    // (-1, -1) for an index out of range.
    virtual XPoint GetPoint(int index) const;
    // A copy of the same kind with a new id and reference count 0; the caller takes it.
    virtual XFig* Clone() const;
    // The point at distance `d` clockwise along the outline from the top-left corner; a negative distance gives
    // the top-left corner, as does one at or beyond the perimeter length.
    virtual void GetPerimeterPoint(double d, XPoint& out) const;
    virtual double GetPerimeterLength() const;
    // The common part of the figure record; kinds append their own part after it. The drag-hidden flag is
    // written as false: it only lives while a drag tool moves the figure.
    virtual void Write(XDataOutputStream& out) const;
    // Reads what Write wrote into a figure made for reading (Initialize(2)), entering the stored id in
    // `context`. False, with the stream failed, at the first short read, oversized string, geometry outside
    // XFigBounds (box, centre, transform, shadow offset) or unknown connection-object kind; the caller then
    // discards the figure. Transient state (drag-hidden) is cleared whatever the record says.
    virtual bool Read(XDataInputStream& in, XReadContext& context);
    // A new record of the geometry for undo; the caller takes it.
    virtual XGeomState* SaveGeometry() const;
    // Null is ignored.
    virtual void RestoreGeometry(const XGeomState* state);
    virtual void SetTransform(const XMatrix& m);
    virtual const XString& GetText() const;
    virtual void SetText(const XString& value);
    virtual int GetTextAlign() const;
    virtual void SetTextAlign(int align);
    virtual void SetFont(const XFont& value);
    virtual const XFont& GetFont() const;
    virtual void SetTextColour(const XColour& colour);
    virtual const XColour& GetTextColour() const;
    virtual void SetTextVisible(bool visible);
    // Mode 0: made by a tool or the factory with defaults; 1: a preview of the shape library (no ports);
    // 2: an empty figure about to be read from a stream.
    virtual void Initialize(int mode);
    virtual int GetControlHandleCount() const;
    virtual XPoint GetControlHandle(int index) const;
    virtual void MoveControlHandle(int index, double px, double py);
    virtual const XFill& GetShadowFill() const;
    virtual void SetShadowFill(const XFill& value);
    virtual void SetShadow(bool value);
    virtual bool HasShadow() const;
    virtual const XPoint& GetShadowOffset() const;
    virtual void SetShadowOffset(const XPoint& offset);
    // Anti-alias mode and the full transform onto the painter.
    virtual void ApplyTransform(XPainter& painter);
    // The shape drawn displaced by the shadow offset in the shadow colour; the figure itself does not move.
    virtual void DrawShadow(XPainter& painter);
    virtual void DrawShape(XPainter& painter);
    virtual void DrawText(XPainter& painter);

    // The pointer as the canvas controller reports it; a plain figure ignores it.
    void OnMouseDown(XMouseEvent& event) override {}
    void OnMouseUp(XMouseEvent& event) override {}
    void OnMouseMove(XMouseEvent& event) override {}
    void OnMouseEnter(XMouseEvent& event) override {}
    void OnMouseLeave(XMouseEvent& event) override {}
    void OnMouseDoubleClick(XMouseEvent& event) override {}

    bool IsLocked() const { return locked; }
    void SetLocked(bool value) { locked = value; }
    const XString& GetName() const { return name; }
    void SetName(const XString& value) { name = value; }
    const XString& GetTooltip() const { return tooltip; }
    void SetTooltip(const XString& value) { tooltip = value; }
    bool ShowsTooltip() const { return showTooltip; }
    void SetShowTooltip(bool value) { showTooltip = value; }
    bool IsTooltipFixed() const { return tooltipFixed; }
    void SetTooltipFixed(bool value) { tooltipFixed = value; }
    bool IsDragHidden() const { return dragHidden; }
    void SetDragHidden(bool value) { dragHidden = value; }
    bool IsTextVisible() const { return textVisible; }
    XFig* GetParent() const { return parent; }
    int GetType() const { return type; }
    XConnObject* GetConnObject() const { return connObject; }
    const XMatrix& GetTransform() const { return transform; }
    // The figure's own transform followed by its parent's full transform.
    XMatrix GetFullTransform() const;

protected:
    // Move without telling the parent group: box, centre and transform.
    void MoveFrame(double dx, double dy);

    int32_t type;
    double x;
    double y;
    double w;
    double h;
    double cx;
    double cy;
    XPen pen;
    XFill fill;
    uint8_t antialias;
    XString tooltip;
    XString name;
    XColour textColour;
    XString text;
    XFont font;
    XTextLayout textLayout;  // the text as last laid out, kept so that an unchanged text is laid out once
    int32_t textAlign;
    bool textVisible;
    bool locked;
    bool showTooltip;
    bool dragHidden;
    XFig* parent;               // the group holding this figure, or null; the group clears it when it lets go
    XConnObject* connObject;    // shared by reference count; this figure holds one reference, or null
    XMatrix transform;
    XFill shadowFill;
    bool shadow;
    XPoint shadowOffset;
    bool tooltipFixed;
};

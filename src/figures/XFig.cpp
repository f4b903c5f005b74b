/*
 * Holds the geometry, styles, text and stream record shared by figures, and draws a plain figure
 * as a rectangle. Box and rotation centre are kept in untransformed coordinates; the transform is
 * applied on top, followed by the parents' transforms, when painting and hit testing. Changes made
 * through SetRect or Move end by telling the parent group, whereas SetCenter, SetTransform, Rotate
 * and Shear tell nobody. Write and Read must handle the same fields in the same order, and
 * SaveGeometry pairs with RestoreGeometry for undo. The connection object is the one member held
 * by reference count, so changes to it go through SetConnObject.
 */
#include "figures/XFig.h"

#include <algorithm>
#include <cmath>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XLegacyText.h"
#include "figures/XConnObject.h"
#include "figures/XFigBounds.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"
#include "figures/XGeomState.h"
#include "figures/XReadContext.h"
#include "render/XPainter.h"
#include "text/XTextTable.h"

X_IMPLEMENT_CLASS(XFig, XObject)
X_IMPLEMENT_POOLED(XFig, 10)

namespace {

// The text is looked up on the first call and kept for the rest of the run, so later figures get
// the same default name without another lookup.
const XString& DefaultFigName()
{
    static const XString defaultName(XTextTable::Core("fig.def.name"));
    return defaultName;
}

XFill DefaultShadowFill()
{
    XFill shadowFill;
    shadowFill.SetColour(XColour::DefaultShadow());
    return shadowFill;
}

XMatrix Translation(double dx, double dy)
{
    return XMatrix(1.0, 0.0, 0.0, 1.0, dx, dy);
}

}  // namespace

XFig::XFig(double x, double y, double w, double h, XConnObject* connObject)
    : type(rectType),
      x(x),
      y(y),
      w(w),
      h(h),
      cx(x + w / 2),
      cy(y + h / 2),
      antialias(0),
      tooltip(DefaultFigName()),
      name(DefaultFigName()),
      textColour(XColour::DefaultText()),
      font(XFigDefaults::Instance().GetFont()),
      textAlign(XPainter::DefaultTextAlign),
      textVisible(true),
      locked(false),
      showTooltip(false),
      dragHidden(false),
      parent(nullptr),
      connObject(nullptr),
      shadowFill(DefaultShadowFill()),
      shadow(false),
      shadowOffset(12.0, 12.0),
      tooltipFixed(false)
{
    // The member was set to null above because SetConnObject releases whatever it finds there.
    SetConnObject(connObject);
}

// The text layout is left out of the copy; DrawText brings it up to date before using it. A new
// field must be added to this list by hand, or clones silently lose it.
XFig::XFig(const XFig& other)
    : XObject(other),
      type(other.type),
      x(other.x),
      y(other.y),
      w(other.w),
      h(other.h),
      cx(other.cx),
      cy(other.cy),
      pen(other.pen),
      fill(other.fill),
      antialias(other.antialias),
      tooltip(other.tooltip),
      name(other.name),
      textColour(other.textColour),
      text(other.text),
      font(other.font),
      textAlign(other.textAlign),
      textVisible(other.textVisible),
      locked(other.locked),
      showTooltip(other.showTooltip),
      dragHidden(false),
      parent(nullptr),
      connObject(nullptr),
      transform(other.transform),
      shadowFill(other.shadowFill),
      shadow(other.shadow),
      shadowOffset(other.shadowOffset),
      tooltipFixed(other.tooltipFixed)
{
    if (other.connObject != nullptr) {
        SetConnObject(other.connObject->Clone());
    }
}

XFig::~XFig()
{
    if (connObject != nullptr) {
        connObject->Release();
    }
}

// Only the back pointer is stored: no reference is taken, and the destructor does not touch the
// parent.
void XFig::SetParent(XFig* group)
{
    parent = group;
}

bool XFig::Contains(double px, double py) const
{
    // The point is brought back into the figure's own coordinates, where the box is upright and
    // four comparisons are enough even for a rotated or sheared figure.
    XMatrix inverse = GetFullTransform();
    inverse.Invert();
    inverse.TransformPoint(px, py);
    return x <= px && px <= x + w && y <= py && py <= y + h;
}

bool XFig::Contains(const XPoint& p) const
{
    return Contains(p.x, p.y);
}

const XPen& XFig::GetPen() const
{
    return pen;
}

void XFig::SetPen(const XPen& value)
{
    pen = value;
}

const XFill& XFig::GetFill() const
{
    return fill;
}

void XFig::SetFill(const XFill& value)
{
    fill = value;
}

void XFig::SetAntialias(int mode)
{
    // Only the low eight bits survive, so a mode of 256 would be stored as 0.
    antialias = static_cast<uint8_t>(mode);
}

int XFig::GetAntialias() const
{
    return antialias;
}

bool XFig::HitTest(double px, double py) const
{
    return Contains(px, py);
}

void XFig::SetConnObject(XConnObject* object)
{
    if (object != nullptr) {
        object->IncRef();
    }
    XConnObject* old = connObject;
    connObject = object;
    if (old != nullptr) {
        old->Release();
    }
}

void XFig::Draw(XPainter& painter)
{
    // The transform must come first, since DrawShadow saves it and puts it back. Pen and fill come
    // after the shadow, which leaves its own pen and fill set on the painter.
    ApplyTransform(painter);
    DrawShadow(painter);
    painter.SetPen(pen);
    painter.SetFill(fill);
    DrawShape(painter);
    DrawText(painter);
}

bool XFig::IsInsideRect(const XRect& r) const
{
    // The transform is ignored: a rotated figure is judged by its upright box. Two opposite
    // corners suffice because both rectangles are upright.
    return r.Contains(x, y) && r.Contains(x + w, y + h);
}

bool XFig::CanModify() const
{
    return true;
}

bool XFig::IsPointBased() const
{
    return false;
}

XFigHandles* XFig::CreateModifier()
{
    return nullptr;
}

XRect XFig::GetRect() const
{
    return XRect(x, y, w, h);
}

void XFig::SetRect(double nx, double ny, double nw, double nh)
{
    // This needs the old box, so it runs before the fields are overwritten. With x = 10, w = 100
    // and cx = 35, a new box at nx = 0 with nw = 200 puts the centre at 0 + 25 * 200 / 100 = 50.
    // An old width of zero has no proportion to keep and would divide by zero, so the centre goes
    // to the left edge.
    cx = w > 0 ? nx + (cx - x) * nw / w : nx;
    cy = h > 0 ? ny + (cy - y) * nh / h : ny;
    const XPoint minSize = GetMinSize();
    if (nw < minSize.x) {
        nw = minSize.x;
    }
    if (nh < minSize.y) {
        nh = minSize.y;
    }
    x = nx;
    y = ny;
    w = nw;
    h = nh;
    // The group is told last, so that it sees the finished box if it refits itself.
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

XRect XFig::GetTextRect() const
{
    return GetRect();
}

void XFig::Move(double dx, double dy)
{
    MoveFrame(dx, dy);
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

void XFig::MoveFrame(double dx, double dy)
{
    x += dx;
    y += dy;
    cx += dx;
    cy += dy;
    // p maps to M(p - d) + d.
    XMatrix moved = transform;
    // Without this the figure would drift when moved. Take a quarter turn about (50, 50) and a
    // move by (10, 0): the new centre (60, 50) goes back to (50, 50), is left there by the turn,
    // and comes out at (60, 50), still the fixed point.
    moved.Translate(-dx, -dy);
    transform = moved.Multiply(Translation(dx, dy));
}

void XFig::Rotate(double degrees, double px, double py)
{
    // Each call acts ahead of what the matrix already does, so a point meets them in reverse:
    // shifted by (-px, -py), turned, shifted back, then passed through the earlier transform. The
    // pivot is therefore given in untransformed coordinates, like cx and cy.
    transform.Translate(px, py);
    transform.Rotate(degrees);
    transform.Translate(-px, -py);
}

void XFig::Rotate(double degrees)
{
    Rotate(degrees, cx, cy);
}

void XFig::SetCenter(double px, double py)
{
    // Only the pivot for later rotations and shears changes; the existing transform stays as it
    // is.
    cx = px;
    cy = py;
}

XPoint XFig::GetCenter() const
{
    return XPoint(cx, cy);
}

void XFig::Shear(double a, double b, double px, double py)
{
    transform.Translate(px, py);
    transform.Shear(a, b);
    transform.Translate(-px, -py);
}

void XFig::Shear(double a, double b)
{
    Shear(a, b, cx, cy);
}

XPoint XFig::GetMinSize() const
{
    return XPoint(1.0, 1.0);
}

void XFig::OnChildChanged() {}

void XFig::SetRectFromCorners(double x1, double y1, double x2, double y2)
{
    // The corners may come in either order: (30, 40) and (10, 5) give the box at (10, 5), 20 wide
    // and 35 high.
    SetRect(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
}

XPoint XFig::GetCenterPoint() const
{
    const XRect r = GetRect();
    return GetFullTransform().TransformPoint(XPoint(r.x + r.width / 2, r.y + r.height / 2));
}

XPoint XFig::GetBorderPoint(const XPoint& toward) const
{
    const XRect r = GetRect();
    const double mx = r.x + r.width / 2;
    const double my = r.y + r.height / 2;
    const double px = toward.x;
    const double py = toward.y;
    // A vertical line has no slope and would divide by zero below. The side nearer to `toward` is
    // taken, the bottom one on a tie.
    if (mx == px) {
        return std::fabs(py - r.y - r.height) > std::fabs(py - r.y) ? XPoint(mx, r.y) : XPoint(mx, r.GetBottom());
    }
    const double m = (my - py) / (mx - px);
    const double k = py - m * px;
    // One unit of slack keeps a crossing that rounding puts just outside the box.
    const XRect grown(r.x - 1, r.y - 1, r.width + 2, r.height + 2);

    // The box centre is the answer if no crossing is accepted; a negative distance means none has
    // been yet.
    XPoint best(mx, my);
    double bestDistance = -1.0;
    auto consider = [&](double ix, double iy) {
        if (!grown.Contains(ix, iy)) {
            return;
        }
        const double distance = std::hypot(ix - px, iy - py);
        if (bestDistance < 0 || distance < bestDistance) {
            best = XPoint(ix, iy);
            bestDistance = distance;
        }
    };
    // The line crosses the box twice, and the crossing nearest to `toward` wins. For a box at (0,
    // 0), 100 by 50, and `toward` = (150, 45), m = 0.2 and k = 15: the left side gives (0, 15),
    // the right (100, 35), and top and bottom are met outside the box. The right one is returned.
    consider(r.x, m * r.x + k);
    consider(r.GetRight(), m * r.GetRight() + k);
    // A horizontal line never meets the top or bottom side at a single point.
    if (m != 0.0) {
        consider((r.y - k) / m, r.y);
        consider((r.GetBottom() - k) / m, r.GetBottom());
    }
    return best;
}

int XFig::GetPointCount() const
{
    return 4;
}

XArray<XPoint> XFig::GetPoints() const
{
    XArray<XPoint> points;
    // Always four corners, whatever GetPointCount answers, so a kind with another number of points
    // must override this too.
    for (int i = 0; i < 4; ++i) {
        points.Append(GetPoint(i));
    }
    return points;
}

void XFig::SetPoint(int index, double px, double py, int* heldIndex)
{
    MovePoint(index, px, py);
}

void XFig::MovePoint(int index, double px, double py) {}

// The corners run down the left side first, the opposite way round from GetPerimeterPoint.
XPoint XFig::GetPoint(int index) const
{
    switch (index) {
    case 0: return XPoint(x, y);
    case 1: return XPoint(x, y + h);
    case 2: return XPoint(x + w, y + h);
    case 3: return XPoint(x + w, y);
    default: return XPoint(-1.0, -1.0);
    }
}

XFig* XFig::Clone() const
{
    // A derived kind must override this, or its clone would be a plain XFig without the kind's own
    // fields.
    return new XFig(*this);
}

void XFig::GetPerimeterPoint(double d, XPoint& out) const
{
    // Written as a negated comparison so that a NaN distance also ends at the corner. With w = 100
    // and h = 50, d = 120 gives (x + 100, y + 20), d = 170 gives (x + 80, y + 50) and d = 270
    // gives (x, y + 30).
    if (d < 0 || !(d < 2 * (w + h))) {
        out = XPoint(x, y);
    } else if (d < w) {
        out = XPoint(x + d, y);
    } else if (d < w + h) {
        out = XPoint(x + w, y + d - w);
    } else if (d < 2 * w + h) {
        out = XPoint(x + w - (d - w - h), y + h);
    } else {
        out = XPoint(x, y + 2 * (w + h) - d);
    }
}

double XFig::GetPerimeterLength() const
{
    return 2 * (w + h);
}

void XFig::Write(XDataOutputStream& out) const
{
    out.WriteInt32(GetId());
    out.WriteDouble(x).WriteDouble(y).WriteDouble(w).WriteDouble(h);
    out.WriteDouble(cx).WriteDouble(cy);
    out.WriteMatrix(transform);
    pen.Write(out);
    fill.Write(out);
    out.WriteByte(antialias);
    out.WriteBool(locked).WriteBool(showTooltip).WriteBool(false).WriteBool(tooltipFixed);
    out.WriteString(name).WriteString(tooltip).WriteString(text);
    textColour.Write(out);
    out.WriteInt32(textAlign);
    font.Write(out);
    out.WriteBool(textVisible).WriteBool(shadow);
    shadowFill.Write(out);
    out.WriteDouble(shadowOffset.x).WriteDouble(shadowOffset.y);
    // The kind is written even without an object, so that Read knows whether an object record
    // follows.
    out.WriteInt32(connObject != nullptr ? connObject->GetKind() : XConnObject::noKind);
    if (connObject != nullptr) {
        connObject->Write(out);
    }
}

bool XFig::Read(XDataInputStream& in, XReadContext& context)
{
    int32_t storedId = 0;
    in.ReadInt32(storedId);
    in.ReadDouble(x).ReadDouble(y).ReadDouble(w).ReadDouble(h);
    in.ReadDouble(cx).ReadDouble(cy);
    in.ReadMatrix(transform);
    if (in.HasFailed()) {
        return false;
    }
    // Checked before MapId, so a figure with refused geometry is never entered in the context.
    if (!XFigBounds::AreCoordinates({x, y, w, h, cx, cy}) || !XFigBounds::IsTransform(transform)) {
        return in.Reject();
    }
    // A failure further down leaves this pointer in the context; XDrawing::Read clears the context
    // when it fails, so no reference is resolved to a discarded figure.
    context.MapId(storedId, this);
    pen.Read(in);
    fill.Read(in);
    in.ReadByte(antialias);
    // The stored flag is read only to keep the stream in step and is then dropped.
    bool storedDragHidden = false;
    in.ReadBool(locked).ReadBool(showTooltip).ReadBool(storedDragHidden).ReadBool(tooltipFixed);
    dragHidden = false;
    XLegacyText::ReadText(in, name);
    XLegacyText::ReadText(in, tooltip);
    XLegacyText::ReadText(in, text);
    textColour.Read(in);
    in.ReadInt32(textAlign);
    font.Read(in);
    in.ReadBool(textVisible).ReadBool(shadow);
    shadowFill.Read(in);
    in.ReadDouble(shadowOffset.x).ReadDouble(shadowOffset.y);
    int32_t kind = XConnObject::noKind;
    in.ReadInt32(kind);
    if (in.HasFailed()) {
        return false;
    }
    if (!XFigBounds::AreCoordinates({shadowOffset.x, shadowOffset.y})) {
        return in.Reject();
    }
    if (kind == XConnObject::noKind) {
        SetConnObject(nullptr);
        return true;
    }
    XConnObject* object = XFigFactory::Instance().CreateConnObject(kind);
    if (object == nullptr) {
        return in.Reject();
    }
    // Held before reading, so a failed record is released with the reference.
    object->IncRef();
    const bool read = object->Read(in, context) && !in.HasFailed();
    if (read) {
        // The figure takes its own reference here, so the release below drops just the local one.
        // Until this point any earlier connection object stays in place.
        SetConnObject(object);
    }
    object->Release();
    return read || in.Reject();
}

XGeomState* XFig::SaveGeometry() const
{
    return new XGeomState(x, y, w, h, cx, cy, transform);
}

void XFig::RestoreGeometry(const XGeomState* state)
{
    if (state == nullptr) {
        return;
    }
    // SetRect recomputes the centre, so the saved centre has to be set after it.
    SetRect(state->x, state->y, state->w, state->h);
    SetCenter(state->cx, state->cy);
    SetTransform(state->transform);
}

void XFig::SetTransform(const XMatrix& m)
{
    transform = m;
}

const XString& XFig::GetText() const
{
    return text;
}

void XFig::SetText(const XString& value)
{
    text = value;
}

int XFig::GetTextAlign() const
{
    return textAlign;
}

void XFig::SetTextAlign(int align)
{
    textAlign = align;
}

void XFig::SetFont(const XFont& value)
{
    font = value;
}

const XFont& XFig::GetFont() const
{
    return font;
}

void XFig::SetTextColour(const XColour& colour)
{
    textColour = colour;
}

const XColour& XFig::GetTextColour() const
{
    return textColour;
}

void XFig::SetTextVisible(bool visible)
{
    textVisible = visible;
}

void XFig::Initialize(int mode) {}

int XFig::GetControlHandleCount() const
{
    return 0;
}

XPoint XFig::GetControlHandle(int index) const
{
    return XPoint(0.0, 0.0);
}

void XFig::MoveControlHandle(int index, double px, double py) {}

const XFill& XFig::GetShadowFill() const
{
    return shadowFill;
}

void XFig::SetShadowFill(const XFill& value)
{
    shadowFill = value;
}

void XFig::SetShadow(bool value)
{
    shadow = value;
}

bool XFig::HasShadow() const
{
    return shadow;
}

const XPoint& XFig::GetShadowOffset() const
{
    return shadowOffset;
}

void XFig::SetShadowOffset(const XPoint& offset)
{
    shadowOffset = offset;
}

void XFig::ApplyTransform(XPainter& painter)
{
    painter.SetAntialias(antialias);
    painter.SetTransform(GetFullTransform());
}

void XFig::DrawShadow(XPainter& painter)
{
    if (!shadow) {
        return;
    }
    // The painter, not the figure, is displaced: moving the figure would notify its group and connectors in the
    // middle of a paint and round its geometry through an add and a subtract.
    const XMatrix saved = painter.GetTransform();
    // The offset is applied after the full transform, so the shadow falls in the same direction on
    // the page however the figure or its group is turned.
    painter.SetTransform(GetFullTransform().Multiply(Translation(shadowOffset.x, shadowOffset.y)));
    painter.SetPen(XPen(shadowFill.GetColour(), 1.0));
    painter.SetFill(shadowFill);
    DrawShape(painter);
    // DrawText still needs the figure's own transform.
    painter.SetTransform(saved);
}

void XFig::DrawShape(XPainter& painter)
{
    painter.DrawRectangle(x, y, w, h);
}

void XFig::DrawText(XPainter& painter)
{
    // An empty text costs nothing: no colour is set and no layout made.
    if (!textVisible || text.IsEmpty()) {
        return;
    }
    const XRect box = GetTextRect();
    textLayout.Update(text, font, box.width, textAlign, false);
    painter.SetTextColour(textColour);
    painter.DrawText(textLayout, box, nullptr);
}

XMatrix XFig::GetFullTransform() const
{
    // Own transform first, then the group's, up through all nested groups; the order matters
    // because matrix products do not commute.
    return parent != nullptr ? transform.Multiply(parent->GetFullTransform()) : transform;
}

/*
 * Turns a box and a type id into a list of vertices, then draws, hit-tests, stores and saves that
 * list. BuildPoints sizes the list and Generate fills it in place, leaving a list of the wrong
 * length alone. Some outlines come out wider than their box, so GetRect measures the vertices
 * instead of returning the box. A resize or a restore takes the old bounds first, then sets the
 * box and vertices, and last moves the ports through OnResized, which needs both the old bounds
 * and the new vertices.
 */
#include "figures/kinds/XPolygonFig.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XGeometry.h"
#include "figures/XFigBounds.h"
#include "figures/XFigFactory.h"
#include "figures/XPortContainer.h"
#include "figures/kinds/XPolygonState.h"
#include "figures/kinds/XPortFig.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XPolygonFig, XNodeFig)
X_IMPLEMENT_POOLED(XPolygonFig, 10)

namespace {

enum : int
{
    triangleType = 9,
    squareType = 10,
    pentagonType = 11,
    hexagonType = 12,
    heptagonType = 13,
    octagonType = 14,
    star5Type = 15,
    star6Type = 16,
    star7Type = 17,
    rightTriangleType = 18,
    leftTriangleType = 19,
    diamondType = 30,
};

// The angles as the shapes have always been drawn with them (pi taken as 3.14159267).
constexpr double a36 = 0.628318534;
constexpr double a72 = 1.256637068;
constexpr double a30 = 0.5235987783333333;
// The p constants are fractions of the same pi: p7 is a seventh and p8 an eighth, with x2 and x3
// as multiples, so p8 is 3.14159267 / 8 = 0.39269908375.
constexpr double p7 = 0.4487989528571429;
constexpr double p7x2 = 0.8975979057142858;
constexpr double p7x3 = 1.3463968585714285;
constexpr double p8 = 0.39269908375;
constexpr double p8x3 = 1.17809725125;

bool IsStar(int figType)
{
    return figType >= star5Type && figType <= star7Type;
}

// Relies on the ids from squareType to star7Type being consecutive. The triangles and the diamond
// fall outside the range, so SetRect lets them take unequal sides.
bool IsSquareKind(int figType)
{
    return figType >= squareType && figType <= star7Type;
}

// The pentagon's vertices, every `stride`-th entry of `out` from 0.
void Pentagon(double x, double y, double w, double h, XArray<XPoint>& out, int stride)
{
    const double cx = x + w / 2;
    // The top vertex lies r above the centre and the bottom edge r * cos(36°) below it, so the two
    // add up to h. With h = 100, r is about 55.3 and the width 2 * r * sin(72°) about 105, a
    // little more than a square box.
    const double r = h / (1 + std::cos(a36));
    out[0] = XPoint(cx, y);
    out[stride] = XPoint(cx + r * std::sin(a72), y + r - r * std::cos(a72));
    out[2 * stride] = XPoint(cx + r * std::sin(a36), y + r + r * std::cos(a36));
    out[3 * stride] = XPoint(cx - r * std::sin(a36), y + r + r * std::cos(a36));
    out[4 * stride] = XPoint(cx - r * std::sin(a72), y + r - r * std::cos(a72));
}

void Heptagon(double x, double y, double w, double h, XArray<XPoint>& out, int stride)
{
    const double cx = x + w / 2;
    // Same reasoning as for the pentagon, with a seventh of pi: h = 100 gives r of about 52.6. The
    // lower four vertices are measured from the downward axis, hence the plus sign before their
    // cosines.
    const double r = h / (1 + std::cos(p7));
    const double c = y + r;
    out[0] = XPoint(cx, y);
    out[stride] = XPoint(cx + r * std::sin(p7x2), c - r * std::cos(p7x2));
    out[2 * stride] = XPoint(cx + r * std::sin(p7x3), c + r * std::cos(p7x3));
    out[3 * stride] = XPoint(cx + r * std::sin(p7), c + r * std::cos(p7));
    out[4 * stride] = XPoint(cx - r * std::sin(p7), c + r * std::cos(p7));
    out[5 * stride] = XPoint(cx - r * std::sin(p7x3), c + r * std::cos(p7x3));
    out[6 * stride] = XPoint(cx - r * std::sin(p7x2), c - r * std::cos(p7x2));
}

void Hexagram(double x, double y, double w, double h, XArray<XPoint>& out)
{
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    const double r = h / 2;
    out[0] = XPoint(cx, y);
    // The side tips stand 30 degrees above and below the horizontal, where the sine is one half,
    // hence r / 2. Only even entries are written; the odd ones wait for StarInnerVertices.
    out[2] = XPoint(cx + r * std::cos(a30), cy - r / 2);
    out[4] = XPoint(cx + r * std::cos(a30), cy + r / 2);
    out[6] = XPoint(cx, y + h);
    out[8] = XPoint(cx - r * std::cos(a30), cy + r / 2);
    out[10] = XPoint(cx - r * std::cos(a30), cy - r / 2);
}

// Fills the odd entries of a star whose tips are the even ones: inner vertex 2i + 1 is where the line from tip
// 2i to tip 2i + 4 crosses the line of the tip before. A degenerate box (all tips on one point) gives lines
// without a slope: the inner vertex is then the middle of the box, never a value that is not a number.
void StarInnerVertices(XArray<XPoint>& out, int tips, const XPoint& middle)
{
    const int n2 = 2 * tips;
    std::vector<double> slope(tips);
    std::vector<double> intercept(tips);
    for (int i = 0; i < tips; ++i) {
        const XPoint a = out[2 * i];
        // The modulo closes the ring: with five tips, the line from tip 4 (entry 8) ends at entry
        // 12 % 10 = 2.
        const XPoint b = out[(2 * i + 4) % n2];
        slope[i] = (a.y - b.y) / (a.x - b.x);
        intercept[i] = a.y - a.x * slope[i];
    }
    for (int i = 0; i < tips; ++i) {
        // The line before joins tip i - 1 to tip i + 1, so it crosses line i between tips i and i
        // + 1. For i = 0 of five, the line from tip 4 to tip 1 cuts the line from tip 0 to tip 2,
        // which gives entry 1.
        const int j = (i + tips - 1) % tips;
        // Setting slope[i] * px + intercept[i] equal to slope[j] * px + intercept[j] and solving
        // for px.
        const double px = (intercept[j] - intercept[i]) / (slope[i] - slope[j]);
        const double py = slope[i] * px + intercept[i];
        out[2 * i + 1] = std::isfinite(px) && std::isfinite(py) ? XPoint(px, py) : middle;
    }
}

}  // namespace

XPolygonFig::XPolygonFig(int figType, double x, double y, double w, double h) : XNodeFig(x, y, w, h)
{
    // The vertex list is still empty after construction; Initialize or Read fills it, and both
    // depend on the type set here.
    type = figType;
    name = XFigFactory::Instance().GetTypeName(figType);
}

int XPolygonFig::VertexCount(int figType)
{
    switch (figType) {
    case squareType:
    case diamondType: return 4;
    case pentagonType: return 5;
    case hexagonType: return 6;
    case heptagonType: return 7;
    case octagonType: return 8;
    // A star counts its tips and the inner vertices between them, so five tips take 10 entries.
    case star5Type: return 10;
    case star6Type: return 12;
    case star7Type: return 14;
    default: return 3;
    }
}

int XPolygonFig::GetVertexCount() const
{
    return VertexCount(type);
}

void XPolygonFig::Initialize(int mode)
{
    if (mode == 0 || mode == 1) {
        BuildPoints();
    }
    // CreatePorts reads the vertex positions, so the vertices must have been built before.
    if (mode == 0) {
        CreatePorts();
    }
}

void XPolygonFig::BuildPoints()
{
    MakeSquare();
    SizeAndGenerate(GetVertexCount());
}

void XPolygonFig::MakeSquare()
{
    // The top-left corner stays put and the shorter side grows: 60 by 100 becomes 100 by 100,
    // extending to the right.
    w = h = std::max(w, h);
    cx = x + w / 2;
    cy = y + h / 2;
}

void XPolygonFig::SizeAndGenerate(int count)
{
    points.Clear();
    points.Resize(count);
    // Generate is virtual and checks the list's length, so the resize has to come first.
    Generate();
}

void XPolygonFig::SetRect(double nx, double ny, double nw, double nh)
{
    const XRect old = GetRect();
    // Locked on the requested size, as the rounded square is, so that the centre is placed on the final box.
    if (IsSquareKind(type)) {
        // A side that kept its old length follows the one that changed. From a square of 100 by
        // 100, asking for 100 by 60 gives 60 by 60, while asking for 150 by 120 changes both and
        // gives 150 by 150.
        if (nw == old.width) {
            nw = nh;
        } else if (nh == old.height) {
            nh = nw;
        } else {
            nw = nh = std::max(nw, nh);
        }
    }
    XFig::SetRect(nx, ny, nw, nh);
    Generate();
    OnResized(old);
    NotifyEdges();
    // The group was told of the box asked for; the outline generated in it is what the group must hold.
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

XRect XPolygonFig::GetRect() const
{
    return BoundingRect(points);
}

void XPolygonFig::Move(double dx, double dy)
{
    // GetRect reads the vertices, so they are shifted before the base call; bounds asked for
    // during that call are then already the new ones.
    OffsetPoints(points, dx, dy);
    XNodeFig::Move(dx, dy);
}

bool XPolygonFig::Contains(double px, double py) const
{
    XMatrix inverse = GetFullTransform();
    inverse.Invert();
    inverse.TransformPoint(px, py);
    return PointInPolygon(points, px, py);
}

XRect XPolygonFig::GetTextRect() const
{
    switch (type) {
    case rightTriangleType:
    case leftTriangleType: {
        // From the first vertex, which is the right or the left top corner.
        const XPoint first = points.IsEmpty() ? XPoint(x, y) : points[0];
        // The right triangle's first vertex is at x + w, so its text starts at x + w / 2; the left
        // one's is at x. Each text box is the quarter of the box in the right-angled corner.
        const double left = type == rightTriangleType ? first.x - w / 2 : first.x;
        return XRect(left, first.y + h / 2, w / 2, h / 2);
    }
    // The corners of this box touch the middles of the diamond's edges, so it is inscribed. A 100
    // by 60 diamond gets a 50 by 30 text box.
    case diamondType: return XRect(x + w / 4, y + h / 4, w / 2, h / 2);
    default: return GetRect();
    }
}

XPoint XPolygonFig::GetBorderPoint(const XPoint& toward) const
{
    return XPoint(x, y);
}

void XPolygonFig::DrawShape(XPainter& painter)
{
    painter.DrawPolygon(points.Count(), points.Data(), 0, 0, 0);
}

XFig* XPolygonFig::Clone() const
{
    return new XPolygonFig(*this);
}

void XPolygonFig::Write(XDataOutputStream& out) const
{
    XNodeFig::Write(out);
    out.WriteInt32(points.Count());
    for (int i = 0; i < points.Count(); ++i) {
        out.WritePoint(points[i]);
    }
}

bool XPolygonFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XNodeFig::Read(in, context)) {
        return false;
    }
    int32_t count = 0;
    in.ReadInt32(count);
    // The count is checked for a failed read before it is compared or used to size the list.
    if (in.HasFailed()) {
        return false;
    }
    // The generators write into the list as it is: a list of another length would be written past its end.
    if (count != GetVertexCount() || !points.Resize(count)) {
        return in.Reject();
    }
    for (int i = 0; i < count; ++i) {
        XPoint p;
        in.ReadPoint(p);
        if (in.HasFailed()) {
            return false;
        }
        if (!XFigBounds::AreCoordinates({p.x, p.y})) {
            return in.Reject();
        }
        points[i] = p;
    }
    for (const XPortFig* port : GetPorts()) {
        // Only vertex ports use the index to look into the list. For a square, 0 to 3 pass and 4
        // is refused.
        const int index = port->GetVertexIndex();
        if (port->GetAnchor() == XPortAnchor::VERTEX && (index < 0 || index >= count)) {
            return in.Reject();
        }
    }
    return true;
}

XGeomState* XPolygonFig::SaveGeometry() const
{
    XGeomState* base = XNodeFig::SaveGeometry();
    // The new state copies the base fields, so the base object is only a carrier and is deleted
    // here. The result is newly allocated on each call.
    auto* state = new XPolygonState(*base, points, GetMeasures());
    delete base;
    return state;
}

void XPolygonFig::RestoreGeometry(const XGeomState* state)
{
    if (state == nullptr) {
        return;
    }
    // Not through SetRect: that would lock the square kinds and run the generator over the saved vertices.
    const XRect old = GetRect();
    x = state->x;
    y = state->y;
    w = state->w;
    h = state->h;
    cx = state->cx;
    cy = state->cy;
    // A state of another class restores the common geometry alone; vertices and measures then stay
    // as they are.
    if (state->IsKindOf(XPolygonState::ClassInfo())) {
        points = static_cast<const XPolygonState*>(state)->points;
        SetMeasures(static_cast<const XPolygonState*>(state)->measures);
    }
    SetTransform(state->transform);
    // Comes after the centre and vertices are back, since the ports are placed from them.
    OnResized(old);
    NotifyEdges();
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

void XPolygonFig::CreatePorts()
{
    auto* container = new XPortContainer();
    SetConnObject(container);
    // Star tips sit at even entries, and a port is named after its entry: a five-pointed star gets
    // Port0, Port2, Port4, Port6 and Port8.
    const int step = IsStar(type) ? 2 : 1;
    for (int i = 0; i < points.Count(); i += step) {
        const std::string portName = "Port" + std::to_string(i);
        MakePort(container, portName.c_str(), XPortAnchor::VERTEX, i, points[i].x, points[i].y);
    }
    if (type == triangleType) {
        // At the circumcentre, but never below the middle of a flat triangle; moved proportionally from then on.
        double r = h > 0 ? (w * w / 4 + h * h) / (2 * h) : 0;
        // For w = h = 100 the circumcentre lies (2500 + 10000) / 200 = 62.5 below the apex and is
        // kept. For w = 200 and h = 50 it would lie 125 below, outside the box, so the middle, 25,
        // is used. A height of zero gives 0.
        if (r >= h) {
            r = h / 2;
        }
        MakePort(container, "CENTER", XPortAnchor::FREE, 0, x + w / 2, y + r);
    } else {
        MakePort(container, "CENTER", XPortAnchor::CENTER, 0, x + w / 2, y + h / 2);
    }
}

void XPolygonFig::OnResized(const XRect& old)
{
    const XRect now = GetRect();
    for (XPortFig* port : GetPorts()) {
        port->SetCenter(cx, cy);
        const int index = port->GetVertexIndex();
        XPoint p;
        if (port->GetAnchor() == XPortAnchor::CENTER) {
            p = XPoint(now.x + now.width / 2, now.y + now.height / 2);
        } else if (port->GetAnchor() == XPortAnchor::VERTEX && index >= 0 && index < points.Count()) {
            // The bounds test on the index guards this access; a vertex port that fails it is
            // scaled with the box like a free one.
            p = points[index];
        } else {
            p = ScaledPosition(*port, old);
        }
        port->MoveTo(p.x, p.y);
    }
}

void XPolygonFig::Generate()
{
    // The cases below write by index without further checks. A figure whose list is still empty
    // returns here, so resizing it before Initialize writes nothing.
    if (points.Count() != VertexCount(type)) {
        return;
    }
    const double midX = x + w / 2;
    const double midY = y + h / 2;
    switch (type) {
    case squareType:
        points[0] = XPoint(x, y);
        points[1] = XPoint(x + w, y);
        points[2] = XPoint(x + w, y + h);
        points[3] = XPoint(x, y + h);
        break;
    case diamondType:
        points[0] = XPoint(midX, y);
        points[1] = XPoint(x + w, midY);
        points[2] = XPoint(midX, y + h);
        points[3] = XPoint(x, midY);
        break;
    case pentagonType: Pentagon(x, y, w, h, points, 1); break;
    case hexagonType: {
        // Half the height is r * cos(30°), as the top and bottom edges are flat. With h = 100, r
        // is about 57.7 and the outline about 115 wide, centred on the box.
        const double r = h / (2 * std::cos(a30));
        points[0] = XPoint(midX - r / 2, y);
        points[1] = XPoint(midX + r / 2, y);
        points[2] = XPoint(midX + r, midY);
        points[3] = XPoint(midX + r / 2, y + h);
        points[4] = XPoint(midX - r / 2, y + h);
        points[5] = XPoint(midX - r, midY);
        break;
    }
    case heptagonType: Heptagon(x, y, w, h, points, 1); break;
    case octagonType: {
        // Flat edges again, at half of 45 degrees: h = 100 gives r of about 54.1. Unlike the
        // hexagon, the outline is as wide as it is high, so it fits a square box.
        const double r = h / (2 * std::cos(p8));
        points[0] = XPoint(midX + r * std::sin(p8), y);
        points[1] = XPoint(midX + r * std::sin(p8x3), midY - r * std::cos(p8x3));
        points[2] = XPoint(midX + r * std::sin(p8x3), midY + r * std::cos(p8x3));
        points[3] = XPoint(midX + r * std::sin(p8), y + h);
        points[4] = XPoint(midX - r * std::sin(p8), y + h);
        points[5] = XPoint(midX - r * std::sin(p8x3), midY + r * std::cos(p8x3));
        points[6] = XPoint(midX - r * std::sin(p8x3), midY - r * std::cos(p8x3));
        points[7] = XPoint(midX - r * std::sin(p8), y);
        break;
    }
    case star5Type:
        // A stride of 2 puts the tips on the even entries. This must run before StarInnerVertices,
        // which computes the odd entries from them.
        Pentagon(x, y, w, h, points, 2);
        StarInnerVertices(points, 5, XPoint(midX, midY));
        break;
    case star6Type:
        Hexagram(x, y, w, h, points);
        StarInnerVertices(points, 6, XPoint(midX, midY));
        break;
    case star7Type:
        Heptagon(x, y, w, h, points, 2);
        StarInnerVertices(points, 7, XPoint(midX, midY));
        break;
    case rightTriangleType:
        points[0] = XPoint(x + w, y);
        points[1] = XPoint(x + w, y + h);
        points[2] = XPoint(x, y + h);
        break;
    case leftTriangleType:
        points[0] = XPoint(x, y);
        points[1] = XPoint(x + w, y + h);
        points[2] = XPoint(x, y + h);
        break;
    default:
        points[0] = XPoint(midX, y);
        points[1] = XPoint(x + w, y + h);
        points[2] = XPoint(x, y + h);
        break;
    }
}

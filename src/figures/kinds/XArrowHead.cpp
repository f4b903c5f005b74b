/*
 * Draws the head at either end of a connector's path and stores its sizes. DrawAtStart, DrawAtEnd
 * and DrawShadow each ask EndPoints for a tip and an inner point, whose difference gives the
 * head's direction, and DrawIn then paints the shape its kind calls for. Pen, colour and
 * antialiasing come from the owning connector, so SetOwner has to come before drawing if the head
 * is to match its line.
 */
#include "figures/kinds/XArrowHead.h"

#include <cmath>
#include <new>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XGeometry.h"
#include "figures/XFig.h"
#include "figures/kinds/XEdgeFig.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XArrowHead, XObject)
X_IMPLEMENT_POOLED(XArrowHead, 10)

XArrowHead::XArrowHead(int kind)
    : kind(kind), width(defaultWidth), length(defaultLength), owner(nullptr), flag(0)
{
}

XArrowHead* XArrowHead::CreateArrowHead(int kind)
{
    // Only noHead is turned away here. Any other number, known or not, gives an object that keeps
    // its kind, so an unfamiliar stored kind survives being read and written again.
    if (kind == noHead) {
        return nullptr;
    }
    try {
        return new XArrowHead(kind);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void XArrowHead::DrawAtStart(XPainter& painter, const XFig& path)
{
    XPoint inner;
    XPoint tip;
    EndPoints(path, true, inner, tip);
    Draw(painter, inner, tip);
}

void XArrowHead::DrawAtEnd(XPainter& painter, const XFig& path)
{
    XPoint inner;
    XPoint tip;
    EndPoints(path, false, inner, tip);
    Draw(painter, inner, tip);
}

void XArrowHead::DrawShadow(XPainter& painter, const XFig& path, bool atStart, const XFill& shadowFill)
{
    XPoint inner;
    XPoint tip;
    EndPoints(path, atStart, inner, tip);
    // Stock pens replace the owner's for both outline and lines, so only the fill carries the
    // shadow's look. The shift by the shadow offset is not applied here: the caller sets it in the
    // painter's transform first.
    DrawIn(painter, inner, tip, XPen::Default(), XPen::Default(), shadowFill);
}

void XArrowHead::EndPoints(const XFig& path, bool atStart, XPoint& inner, XPoint& tip)
{
    // Distances run from the path's first point, so at the start the tip is at 0 and the inner
    // point at 5. On a path 100 long, the end has its tip at 100 and its inner point at 95. Both
    // heads therefore point outwards.
    if (atStart) {
        path.GetPerimeterPoint(0.0, tip);
        path.GetPerimeterPoint(directionLength, inner);
        return;
    }
    const double total = path.GetPerimeterLength();
    path.GetPerimeterPoint(total, tip);
    path.GetPerimeterPoint(total - directionLength, inner);
}

XArrowHead* XArrowHead::Clone() const
{
    XArrowHead* copy = CreateArrowHead(kind);
    // The copy's owner stays null until a connector takes it through its own setter.
    if (copy != nullptr) {
        copy->width = width;
        copy->length = length;
        copy->flag = flag;
    }
    return copy;
}

void XArrowHead::Write(XDataOutputStream& out) const
{
    out.WriteDouble(width).WriteDouble(length).WriteByte(flag);
}

bool XArrowHead::Read(XDataInputStream& in)
{
    // The sizes go through locals so that a refused record leaves width and length as they were.
    double storedWidth = 0.0;
    double storedLength = 0.0;
    in.ReadDouble(storedWidth).ReadDouble(storedLength).ReadByte(flag);
    if (in.HasFailed()) {
        return false;
    }
    // Written this way round, a NaN fails too.
    if (!(storedWidth >= 0.0 && storedWidth <= maxSize && storedLength >= 0.0 && storedLength <= maxSize)) {
        return in.Reject();
    }
    width = storedWidth;
    length = storedLength;
    return true;
}

double XArrowHead::PenGrowth() const
{
    // Without an owner the width counts as 1, which gives no growth. A pen of width 2 gives 2, so
    // a default head is then reckoned as 14 long instead of 12.
    const double penWidth = owner != nullptr ? owner->GetPen().GetWidth() : 1.0;
    return penWidth != 1.0 ? penWidth : 0.0;
}

bool XArrowHead::GetOutline(const XPoint& inner, const XPoint& tip, XPoint& wingA, XPoint& wingB,
                            XPoint& notch) const
{
    const double dx = tip.x - inner.x;
    const double dy = tip.y - inner.y;
    const double distance = std::hypot(dx, dy);
    // The negated comparison also turns away a distance that is not a number. It comes before the
    // division by distance below.
    if (!(distance > minDirection) || (kind != filledTriangle && kind != openV && kind != notched)) {
        return false;
    }
    XPoint base;
    ArrowHeadPoints(tip, distance, dx, dy, width, length, base, wingA, wingB);
    // The notch lies three quarters of the head back from the tip; a wide pen makes the head that much longer.
    const double back = 0.75 * (length + PenGrowth()) / distance;
    // Since (dx, dy) is as long as distance, scaling it by back moves exactly the wanted length.
    // With length 12, a pen of width 1 and points 5 apart, back is 0.75 * 12 / 5 = 1.8, which puts
    // the notch 9 units behind the tip.
    notch = XPoint(tip.x - back * dx, tip.y - back * dy);
    return true;
}

double XArrowHead::GetCircleRadius(const XPoint& inner, const XPoint& tip) const
{
    const double distance = std::hypot(tip.x - inner.x, tip.y - inner.y);
    const double across = width + PenGrowth();
    const double along = length + PenGrowth();
    // For the default sizes, a pen of width 1 and points 5 apart this is 4 * 12 / (4 + 5), about
    // 5.33. The test avoids dividing by zero when both the width and the distance are zero.
    return across + distance > 0.0 ? across * along / (across + distance) : 0.0;
}

void XArrowHead::Draw(XPainter& painter, const XPoint& inner, const XPoint& tip)
{
    const XPen ownerPen = owner != nullptr ? owner->GetPen() : XPen::Default();
    XPen solidPen = ownerPen;
    // Filled kinds are outlined in a solid line even if the connector is dashed; the open V keeps
    // the owner's own style through ownerPen.
    solidPen.SetStyle(XPen::SolidLine);
    if (owner != nullptr) {
        painter.SetAntialias(owner->GetAntialias());
    }
    DrawIn(painter, inner, tip, ownerPen, solidPen, XFill(ownerPen.GetColour()));
}

void XArrowHead::DrawIn(XPainter& painter, const XPoint& inner, const XPoint& tip, const XPen& linePen,
                        const XPen& solidPen, const XFill& solidFill) const
{
    const double distance = std::hypot(tip.x - inner.x, tip.y - inner.y);
    if (!(distance > minDirection)) {
        return;
    }
    switch (kind) {
    case filledTriangle:
    case notched: {
        XPoint wingA;
        XPoint wingB;
        XPoint notch;
        // The result can be ignored: the distance and the kind have already passed the same tests
        // that GetOutline makes.
        GetOutline(inner, tip, wingA, wingB, notch);
        painter.SetPen(solidPen);
        painter.SetFill(solidFill);
        if (kind == filledTriangle) {
            const XPoint corners[3] = {tip, wingA, wingB};
            painter.DrawPolygon(3, corners, 0, 0, 0);
        } else {
            // The notch has to stand between the two wings in this order, or the outline would
            // cross itself.
            const XPoint corners[4] = {tip, wingA, notch, wingB};
            painter.DrawPolygon(4, corners, 0, 0, 0);
        }
        break;
    }
    case openV: {
        XPoint wingA;
        XPoint wingB;
        XPoint notch;
        GetOutline(inner, tip, wingA, wingB, notch);
        painter.SetPen(linePen);
        painter.DrawLine(tip.x, tip.y, wingA.x, wingA.y);
        painter.DrawLine(tip.x, tip.y, wingB.x, wingB.y);
        break;
    }
    case filledCircle: {
        const double r = GetCircleRadius(inner, tip);
        painter.SetPen(solidPen);
        painter.SetFill(solidFill);
        painter.DrawEllipse(tip.x - r, tip.y - r, 2 * r, 2 * r);
        break;
    }
    default:
        break;
    }
}

bool XArrowHead::IsEqual(const XArrowHead& other) const
{
    // The owner is left out, so heads on different connectors can be equal. Sizes are compared
    // exactly, with no tolerance.
    return kind == other.kind && width == other.width && length == other.length && flag == other.flag;
}

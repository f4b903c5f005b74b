/*
 * Keeps a small cross centred on a point, tests the pointer against it and stores it with its
 * anchor. The position is not held as such: the box corner in x and y is the state, and MoveTo and
 * GetPosition convert between it and the centre. The mouse handlers just switch the highlight
 * flag, which Draw reads to add a frame. The anchor and vertex index are copied and stored here
 * but not acted on.
 */
#include "figures/kinds/XPortFig.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XPortFig, XFig)
X_IMPLEMENT_POOLED(XPortFig, 10)

XPortFig::XPortFig(double px, double py, XConnObject* descriptor)
    : XFig(px - boxSize / 2, py - boxSize / 2, boxSize, boxSize, descriptor),
      highlighted(false),
      visible(true),
      anchor(XPortAnchor::CENTER),
      vertexIndex(0)
{
    type = portType;
    name = XFigFactory::Instance().GetTypeName(portType);
    pen = XPen(XColour(0, 0, 255), 1.0, XPen::SolidLine, XPen::CapSquare, XPen::JoinBevel);
}

XPortFig::XPortFig(const XPortFig& other)
    : XFig(other),
      highlighted(other.highlighted),
      visible(other.visible),
      anchor(other.anchor),
      vertexIndex(other.vertexIndex)
{
}

bool XPortFig::HitTest(double px, double py) const
{
    XMatrix inverse = GetFullTransform();
    inverse.Invert();
    inverse.TransformPoint(px, py);
    // The square keeps the screen size it has at full scale whatever the view's zoom.
    const XFigDefaults& defaults = XFigDefaults::Instance();
    const double g = defaults.ScreenToPage(defaults.GetGridStep());
    // Moves the corner to the box centre, then back by half the square. With x = 98 and g = 10 the
    // centre is 100 and the square runs from 95 to 105, both edges included.
    const double left = x - g / 2 + boxSize / 2;
    const double top = y - g / 2 + boxSize / 2;
    return left <= px && px <= left + g && top <= py && py <= top + g;
}

void XPortFig::Draw(XPainter& painter)
{
    if (!visible) {
        return;
    }
    ApplyTransform(painter);
    painter.SetPen(pen);
    painter.SetFill(fill);
    painter.DrawLine(x + w, y + h, x, y);
    painter.DrawLine(x + w, y, x, y + h);
    // Zero-length strokes: the square caps put a dot on the two upper corners.
    painter.DrawLine(x, y, x, y);
    painter.DrawLine(x + w, y, x + w, y);
    if (highlighted) {
        // Pen and fill are set on the painter alone, so the port's own pen is unchanged and the
        // next draw without highlight is back to normal.
        painter.SetPen(XPen(XColour::Red(), 1.0));
        painter.SetFill(XFill(XColour::White(), XColour::Black(), XFill::None));
        painter.DrawRectangle(x - 3, y - 3, w + 6, h + 6);
        painter.DrawRectangle(x - 2, y - 2, w + 4, h + 4);
    }
}

XFig* XPortFig::Clone() const
{
    return new XPortFig(*this);
}

void XPortFig::Write(XDataOutputStream& out) const
{
    XFig::Write(out);
    out.WriteByte(visible ? 1 : 0);
    out.WriteInt32(int32_t(anchor));
    out.WriteInt32(vertexIndex);
}

bool XPortFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XFig::Read(in, context)) {
        return false;
    }
    int32_t storedAnchor = 0;
    in.ReadBool(visible).ReadInt32(storedAnchor).ReadInt32(vertexIndex);
    anchor = XPortAnchor(storedAnchor);
    // The highlight is not in the record, so a port that is read starts unlit.
    highlighted = false;
    return !in.HasFailed();
}

void XPortFig::OnMouseEnter(XMouseEvent& event)
{
    highlighted = true;
}

void XPortFig::OnMouseLeave(XMouseEvent& event)
{
    highlighted = false;
}

void XPortFig::MoveTo(double px, double py)
{
    // Writes the corner directly instead of going through SetRect or Move. A 4 by 4 box sent to
    // (100, 50) gets the corner (98, 48).
    x = px - w / 2;
    y = py - h / 2;
}

XPoint XPortFig::GetPosition() const
{
    return XPoint(x + w / 2, y + h / 2);
}

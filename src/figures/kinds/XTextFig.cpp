/*
 * Keeps a text, its layout and its box in step. Changes to the content or the box end in Measure,
 * which lays the text out again and, while autoSize is on, makes the box take the text's bounds.
 * SetRect turns autoSize off, and the saved geometry carries the flag so that undo can turn it on
 * again. Draw measures once more, then paints the shadow and the text from that one layout.
 */
#include "figures/kinds/XTextFig.h"

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigBounds.h"
#include "figures/XFigFactory.h"
#include "figures/kinds/XTextGeomState.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XTextFig, XFig)
X_IMPLEMENT_POOLED(XTextFig, 10)

XTextFig::XTextFig(const XString& value, double x, double y, double w, double h, const XColour& colour)
    : XFig(x, y, w, h, nullptr), storedFlag(1), autoSize(true)
{
    type = textType;
    name = value;
    if (!tooltipFixed) {
        tooltip = value;
    }
    text = value;
    textColour = colour;
    Measure();
}

bool XTextFig::Contains(double px, double py) const
{
    // The base gets the point unmapped; the mapping below serves the test against the text bounds,
    // which can reach outside a box the user sized.
    if (XFig::Contains(px, py)) {
        return true;
    }
    XMatrix inverse = GetFullTransform();
    inverse.Invert();
    inverse.TransformPoint(px, py);
    return textBounds.Contains(px, py);
}

bool XTextFig::HitTest(double px, double py) const
{
    return XFig::Contains(px, py);
}

void XTextFig::Draw(XPainter& painter)
{
    if (!textVisible) {
        return;
    }
    // Measuring precedes all painting because it can change the box that both the shadow and the
    // text are drawn in.
    Measure();
    ApplyTransform(painter);
    DrawShadow(painter);
    // Set after the shadow, which leaves its own text colour in the painter.
    painter.SetTextColour(textColour);
    DrawShape(painter);
}

void XTextFig::Move(double dx, double dy)
{
    XFig::Move(dx, dy);
    Measure();
}

void XTextFig::SetRect(double nx, double ny, double nw, double nh)
{
    // Must be cleared before measuring, or Measure would replace the requested size with the
    // fitted one.
    autoSize = false;
    XFig::SetRect(nx, ny, nw, nh);
    Measure();
}

void XTextFig::SetText(const XString& value)
{
    XFig::SetText(value);
    Measure();
}

void XTextFig::SetFont(const XFont& value)
{
    XFig::SetFont(value);
    Measure();
}

void XTextFig::SetTextAlign(int align)
{
    XFig::SetTextAlign(align);
    Measure();
}

XGeomState* XTextFig::SaveGeometry() const
{
    XGeomState* base = XFig::SaveGeometry();
    auto* state = new XTextGeomState(*base, autoSize);
    delete base;
    return state;
}

void XTextFig::RestoreGeometry(const XGeomState* state)
{
    XFig::RestoreGeometry(state);
    if (state != nullptr && state->IsKindOf(XTextGeomState::ClassInfo())) {
        // Set after the base has restored the box, since that goes through SetRect, which turns
        // fitting off. Measuring then uses the restored flag.
        autoSize = static_cast<const XTextGeomState*>(state)->autoSize;
        Measure();
    }
}

XFig* XTextFig::Clone() const
{
    return new XTextFig(*this);
}

void XTextFig::Write(XDataOutputStream& out) const
{
    XFig::Write(out);
    out.WriteBool(autoSize).WriteBool(textVisible).WriteByte(storedFlag);
    out.WriteRect(textBounds);
}

bool XTextFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XFig::Read(in, context)) {
        return false;
    }
    // The order and widths must match Write, or the text bounds would be read from the wrong
    // bytes.
    in.ReadBool(autoSize).ReadBool(textVisible).ReadByte(storedFlag);
    in.ReadRect(textBounds);
    if (in.HasFailed()) {
        return false;
    }
    return XFigBounds::AreCoordinates({textBounds.x, textBounds.y, textBounds.width, textBounds.height})
           || in.Reject();
}

void XTextFig::DrawShadow(XPainter& painter)
{
    if (!shadow) {
        return;
    }
    const XMatrix saved = painter.GetTransform();
    painter.SetTransform(GetFullTransform().Multiply(XMatrix(1.0, 0.0, 0.0, 1.0, shadowOffset.x, shadowOffset.y)));
    painter.SetTextColour(shadowFill.GetColour());
    painter.DrawText(textLayout, XRect(x, y, w, h), nullptr);
    // Without this the text drawn next would be displaced along with its shadow.
    painter.SetTransform(saved);
}

void XTextFig::DrawShape(XPainter& painter)
{
    painter.DrawText(textLayout, XRect(x, y, w, h), nullptr);
}

void XTextFig::Measure()
{
    textLayout.Update(text, font, w, textAlign, autoSize);
    textBounds = textLayout.Place(XRect(x, y, w, h));
    // Position and size are both taken over: a box 200 wide whose text is placed at (30, 10) and
    // measures 80 by 16 becomes exactly that rectangle. The fields are written directly, because
    // SetRect would turn fitting off and call Measure again.
    if (autoSize && !text.IsEmpty()) {
        x = textBounds.x;
        y = textBounds.y;
        w = textBounds.width;
        h = textBounds.height;
    }
}

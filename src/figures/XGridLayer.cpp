/*
 * Fills the visible area with the background and draws either grid lines or dots over it, at
 * positions that XGridRange works out from the page origin. ShownStep first widens the step for
 * the current zoom, so the amount painted follows the window and not the size of the drawing.
 * Write and Read carry the grid's own settings after the base layer record and must keep the same
 * field order.
 */
#include "figures/XGridLayer.h"

#include <algorithm>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigDefaults.h"
#include "figures/XGridRange.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XGridLayer, XLayer)
X_IMPLEMENT_POOLED(XGridLayer, 3)

namespace {

// Lines start this far outside the visible area rather than at the page origin, so that a far scrolled view
// draws short lines; the cut ends stay out of sight.
constexpr double cutMargin = 16.0;

}  // namespace

XGridLayer::XGridLayer()
    : XLayer("Grid", GridType),
      gridColour(defaultGridColour),
      background(XColour::White()),
      gridLines(true),
      dotSize(1)
{
}

XGridLayer::~XGridLayer() = default;

void XGridLayer::DoPaint(XPainter& painter)
{
    const double step = XGridRange::ShownStep(XFigDefaults::Instance().GetGridStep(), painter.GetViewScale());
    // The clip box is already in drawing coordinates: the scroll position is in it.
    const XRect visible = painter.GetClipRect();

    // Clears any transform left on the painter, so that the positions below count from the page
    // origin.
    painter.SetTransform(XMatrix());
    if (gridLines) {
        // One screen pixel wide at every zoom.
        painter.SetPen(XPen(gridColour, 1.0 / painter.GetViewScale()));
        painter.SetAntialias(XPainter::AntialiasNone);
    }
    painter.FillRect(visible.x, visible.y, visible.width, visible.height, background);

    if (gridLines) {
        const double top = std::max(0.0, visible.y - cutMargin);
        const double left = std::max(0.0, visible.x - cutMargin);
        // Starting at k = 1 leaves out the line on the origin itself: with a step of 10 and a
        // visible range from 0 to 35, lines fall at 10, 20 and 30.
        const XGridRange columns(0.0, step, 1, visible.x, visible.GetRight(), false);
        // When the view lies wholly above the origin, top is held at 0 and is below the visible
        // bottom; no line may be drawn then.
        if (top <= visible.GetBottom()) {
            for (int i = 0; i < columns.Count(); ++i) {
                painter.DrawLine(columns.At(i), top, columns.At(i), visible.GetBottom());
            }
        }
        const XGridRange rows(0.0, step, 1, visible.y, visible.GetBottom(), false);
        if (left <= visible.GetRight()) {
            for (int i = 0; i < rows.Count(); ++i) {
                painter.DrawLine(left, rows.At(i), visible.GetRight(), rows.At(i));
            }
        }
    } else {
        const double dot = std::max(0, dotSize);
        // Dots start at k = 0, and the low limit moves out by one dot size, because a dot that
        // begins just outside the visible area still reaches into it.
        const XGridRange columns(0.0, step, 0, visible.x - dot, visible.GetRight(), true);
        const XGridRange rows(0.0, step, 0, visible.y - dot, visible.GetBottom(), true);
        for (int i = 0; i < columns.Count(); ++i) {
            for (int j = 0; j < rows.Count(); ++j) {
                painter.FillRect(columns.At(i), rows.At(j), dotSize, dotSize, gridColour);
            }
        }
    }
}

void XGridLayer::Write(XDataOutputStream& out) const
{
    XLayer::Write(out);
    gridColour.Write(out);
    background.Write(out);
    out.WriteBool(gridLines).WriteInt32(dotSize);
}

bool XGridLayer::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XLayer::Read(in, context)) {
        return false;
    }
    gridColour.Read(in);
    background.Read(in);
    in.ReadBool(gridLines).ReadInt32(dotSize);
    return !in.HasFailed();
}

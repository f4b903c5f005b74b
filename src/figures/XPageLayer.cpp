#include "figures/XPageLayer.h"

#include <algorithm>
#include <cmath>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigDefaults.h"
#include "figures/XGridRange.h"
#include "figures/XReadContext.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XPageLayer, XLayer)
X_IMPLEMENT_POOLED(XPageLayer, 3)

namespace {

// Paper and shadow rectangles are cut to the visible area grown by this much, so their cut edges fall outside
// the window and coordinates stay small however large the page is.
constexpr double cutMargin = 16.0;

// The painter's clip box is already in drawing coordinates: the scroll position is in it.
XRect VisibleArea(const XPainter& painter)
{
    return painter.GetClipRect();
}

// False when the two do not overlap; touching edges still overlap, so a zero-size page is drawn.
bool Intersect(const XRect& a, const XRect& b, XRect& out)
{
    const double left = std::max(a.x, b.x);
    const double top = std::max(a.y, b.y);
    const double right = std::min(a.GetRight(), b.GetRight());
    const double bottom = std::min(a.GetBottom(), b.GetBottom());
    if (left > right || top > bottom) {
        return false;
    }
    out = XRect(left, top, right - left, bottom - top);
    return true;
}

}  // namespace

XPageLayer::XPageLayer()
    : XLayer("Page", PageType),
      gridColour(defaultGridColour),
      deskColour(defaultDeskColour),
      gridLines(true),
      dotSize(1),
      pageWidth(0.0),
      pageHeight(0.0),
      pageX(0.0),
      pageY(0.0)
{
}

XPageLayer::~XPageLayer() = default;

void XPageLayer::SetPageSize(double width, double height)
{
    pageWidth = width;
    pageHeight = height;
}

void XPageLayer::SetPageOrigin(double x, double y)
{
    pageX = x;
    pageY = y;
}

void XPageLayer::DoPaint(XPainter& painter)
{
    if (painter.IsNoBackground()) {
        return;
    }
    const double step = XGridRange::ShownStep(XFigDefaults::Instance().GetGridStep(), painter.GetViewScale());
    // Outline and grid lines are one screen pixel wide at every zoom.
    const double pixel = 1.0 / painter.GetViewScale();
    const XRect visible = VisibleArea(painter);
    // Whatever a figure painted before, the page is drawn in page coordinates.
    painter.SetTransform(XMatrix());
    if (gridLines) {
        painter.SetAntialias(XPainter::AntialiasNone);
    }
    painter.FillRect(visible.x, visible.y, visible.width, visible.height, deskColour);

    const bool pageValid = std::isfinite(pageX) && std::isfinite(pageY) && std::isfinite(pageWidth) &&
                           std::isfinite(pageHeight) && pageWidth >= 0 && pageHeight >= 0;
    if (!pageValid) {
        return;
    }
    const XRect nearby(visible.x - cutMargin, visible.y - cutMargin, visible.width + 2 * cutMargin,
                     visible.height + 2 * cutMargin);
    XRect part;
    if (Intersect(XRect(pageX + paperShadowOffset, pageY + paperShadowOffset, pageWidth, pageHeight), nearby,
                  part)) {
        painter.FillRect(part.x, part.y, part.width, part.height, paperShadowColour);
    }
    XRect paper;
    if (!Intersect(XRect(pageX, pageY, pageWidth, pageHeight), nearby, paper)) {
        return;
    }
    XPen outline(XPen::Default());
    outline.SetWidth(pixel);
    painter.SetPen(outline);
    painter.SetFill(XFill::Default());
    painter.DrawRectangle(paper.x, paper.y, paper.width, paper.height);

    const double pageRight = pageX + pageWidth;
    const double pageBottom = pageY + pageHeight;
    if (gridLines) {
        painter.SetPen(XPen(gridColour, pixel));
        // A line just outside the visible area still colours the pixels next to it, so one line width more is
        // taken on each side: a partly repainted window then shows the same grid as a wholly repainted one.
        const double reach = pixel;
        const XGridRange columns(pageX, step, 1, visible.x - reach, std::min(visible.GetRight() + reach, pageRight),
                                 false);
        for (int i = 0; i < columns.Count(); ++i) {
            const double gx = columns.At(i);
            painter.DrawLine(gx, paper.y, gx, paper.GetBottom());
        }
        const XGridRange rows(pageY, step, 1, visible.y - reach, std::min(visible.GetBottom() + reach, pageBottom),
                              false);
        for (int i = 0; i < rows.Count(); ++i) {
            const double gy = rows.At(i);
            painter.DrawLine(paper.x, gy, paper.GetRight(), gy);
        }
    } else {
        const double dot = std::max(0, dotSize);
        const XGridRange columns(pageX, step, 0, visible.x - dot, std::min(visible.GetRight(), pageRight), true);
        const XGridRange rows(pageY, step, 0, visible.y - dot, std::min(visible.GetBottom(), pageBottom), true);
        for (int i = 0; i < columns.Count(); ++i) {
            for (int j = 0; j < rows.Count(); ++j) {
                painter.FillRect(columns.At(i), rows.At(j), dotSize, dotSize, gridColour);
            }
        }
    }
}

void XPageLayer::Write(XDataOutputStream& out) const
{
    XLayer::Write(out);
    gridColour.Write(out);
    deskColour.Write(out);
    out.WriteBool(gridLines).WriteInt32(dotSize);
    out.WriteDouble(pageWidth).WriteDouble(pageHeight).WriteDouble(pageX).WriteDouble(pageY);
}

bool XPageLayer::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XLayer::Read(in, context)) {
        return false;
    }
    gridColour.Read(in);
    deskColour.Read(in);
    in.ReadBool(gridLines).ReadInt32(dotSize);
    double width = 0.0;
    double height = 0.0;
    double left = 0.0;
    double top = 0.0;
    in.ReadDouble(width).ReadDouble(height).ReadDouble(left).ReadDouble(top);
    if (in.HasFailed()) {
        return false;
    }
    if (!std::isfinite(width) || !std::isfinite(height) || !std::isfinite(left) || !std::isfinite(top)) {
        return in.Reject();
    }
    SetPageSize(width, height);
    SetPageOrigin(left, top);
    return true;
}

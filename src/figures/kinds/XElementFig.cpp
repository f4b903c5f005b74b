#include "figures/kinds/XElementFig.h"

#include <algorithm>
#include <cmath>

#include "figures/XFigFactory.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XElementFig, XNodeFig)
X_IMPLEMENT_POOLED(XElementFig, 10)

namespace {

// The curve advances by a fixed distance in document units, so a wide element is drawn with many short strokes.
constexpr double sineStep = 0.1745329261111111;
constexpr double fullTurn = 6.28318534;
// A page is at most some millions of units wide; the step count is bounded so that no box makes painting hang.
constexpr double maxSineSteps = 1e5;

}  // namespace

XElementFig::XElementFig(double x, double y, double w, double h)
    : XNodeFig(x, y, w, h), equationText("parameters\n\t\nequations\n\t")
{
    type = elementType;
    name = XFigFactory::Instance().GetTypeName(elementType);
}

XFig* XElementFig::Clone() const
{
    return new XElementFig(*this);
}

void XElementFig::DrawShape(XPainter& painter)
{
    const XPen ownPen = painter.GetPen();
    painter.SetPen(XPen::Default());
    painter.DrawRectangle(x, y, w, h);
    painter.SetPen(ownPen);
    const double innerW = w - 4;
    const double innerH = h - 4;
    const double middle = y + h / 2;
    if (innerW > 0) {
        const double step = std::max(sineStep, innerW / maxSineSteps);
        double lastX = x + 2;
        double lastY = middle;
        for (double t = 0; t < innerW; t += step) {
            const double nextX = x + 2 + t;
            const double nextY = y + 2 + innerH / 2 - (innerH / 2) * std::sin(t * fullTurn / innerW);
            painter.DrawLine(lastX, lastY, nextX, nextY);
            lastX = nextX;
            lastY = nextY;
        }
    }
    painter.DrawLine(x + 2, middle, x + w, middle);
    painter.DrawLine(x + 2, y + 2, x + 2, y + h - 2);
}

// Where a page point shows in a view and back: the view's zoom (screen pixels per page unit) and its scroll
// position (in screen pixels, the zoomed page's coordinates of the visible top-left corner). The canvas controller,
// the tools, the handles and the canvas window convert pointer positions, repaint areas and screen-sized marks
// through it and nowhere else.
#pragma once

#include "core/XPoint.h"
#include "core/XRect.h"

class XViewTransform
{
public:
    static constexpr double minZoom = 0.1;
    static constexpr double maxZoom = 8.0;

    // Full scale, not scrolled.
    XViewTransform() = default;
    // `zoom` is clamped to minZoom..maxZoom (a value that is not finite is full scale).
    XViewTransform(double zoom, double scrollX, double scrollY);

    double GetZoom() const { return zoom; }
    double GetScrollX() const { return scrollX; }
    double GetScrollY() const { return scrollY; }

    // Client pixels to page units and back.
    XPoint ToPage(const XPoint& client) const;
    XPoint ToScreen(const XPoint& page) const;
    XRect ToPage(const XRect& client) const;
    XRect ToScreen(const XRect& page) const;
    double ToPageLength(double pixels) const { return pixels / zoom; }
    double ToScreenLength(double units) const { return units * zoom; }

    // The zoom within minZoom..maxZoom; full scale for a value that is not finite.
    static double ClampZoom(double zoom);
    // The scroll position at which page point `page` shows at client point `client` with zoom `zoom`.
    static XPoint ScrollKeeping(const XPoint& page, const XPoint& client, double zoom);
    // The next zoom step above (direction > 0) or below (direction < 0) `zoom`, or `zoom` itself when there is
    // none in that direction; the steps run from minZoom to maxZoom through the zoom box's entries.
    static double StepZoom(double zoom, int direction);

private:
    double zoom = 1.0;
    double scrollX = 0.0;
    double scrollY = 0.0;
};

/*
 * Converts between client pixels and page units with one zoom and one scroll offset. Towards the
 * screen it multiplies by the zoom and then subtracts the scroll; towards the page it undoes both
 * in reverse order. The constructor clamps the zoom, so the divisions never meet zero.
 */
#include "editing/XViewTransform.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The zoom box's entries, with steps beyond them up to the limits.
constexpr double zoomSteps[] = {0.1, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0};

}  // namespace

XViewTransform::XViewTransform(double zoom, double scrollX, double scrollY)
    : zoom(ClampZoom(zoom)), scrollX(scrollX), scrollY(scrollY)
{
}

XPoint XViewTransform::ToPage(const XPoint& client) const
{
    // With zoom 2 and scrollX 100, client x 50 is page x 75, and ToScreen takes 75 back to 50.
    return XPoint((client.x + scrollX) / zoom, (client.y + scrollY) / zoom);
}

XPoint XViewTransform::ToScreen(const XPoint& page) const
{
    return XPoint(page.x * zoom - scrollX, page.y * zoom - scrollY);
}

XRect XViewTransform::ToPage(const XRect& client) const
{
    const XPoint corner = ToPage(XPoint(client.x, client.y));
    return XRect(corner.x, corner.y, client.width / zoom, client.height / zoom);
}

XRect XViewTransform::ToScreen(const XRect& page) const
{
    const XPoint corner = ToScreen(XPoint(page.x, page.y));
    return XRect(corner.x, corner.y, page.width * zoom, page.height * zoom);
}

double XViewTransform::ClampZoom(double zoom)
{
    // Tested first because std::clamp would hand a NaN back; an infinity also gives 1.0, not a
    // limit.
    return std::isfinite(zoom) ? std::clamp(zoom, minZoom, maxZoom) : 1.0;
}

XPoint XViewTransform::ScrollKeeping(const XPoint& page, const XPoint& client, double zoom)
{
    const double z = ClampZoom(zoom);
    // ToScreen solved for the scroll: page x 75 kept at client x 50 with zoom 2 needs scroll 100.
    return XPoint(page.x * z - client.x, page.y * z - client.y);
}

double XViewTransform::StepZoom(double zoom, int direction)
{
    // A zoom a hair off a step (typed, or from fitting the paper) still counts as on it.
    constexpr double slack = 1e-6;
    if (direction > 0) {
        for (double step : zoomSteps) {
            // From 0.9999999 this skips 1.0 and returns 1.5.
            if (step > zoom + slack) {
                return step;
            }
        }
    } else if (direction < 0) {
        for (auto it = std::rbegin(zoomSteps); it != std::rend(zoomSteps); ++it) {
            // Walked from the largest step down, so the first match is the nearest one below: 1.2
            // gives 1.0.
            if (*it < zoom - slack) {
                return *it;
            }
        }
    }
    return zoom;
}

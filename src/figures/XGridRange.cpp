#include "figures/XGridRange.h"

#include <algorithm>
#include <cmath>

namespace {

// More positions than any screen can show; keeps the count within an int whatever `lo` and `hi` are.
constexpr double maxPositions = 1 << 24;

}  // namespace

XGridRange::XGridRange(double origin, double step, double firstK, double lo, double hi, bool hiInclusive)
    : origin(origin), step(step)
{
    if (!std::isfinite(origin) || !std::isfinite(step) || !std::isfinite(firstK) || !std::isfinite(lo) ||
        !std::isfinite(hi) || !(step >= 1.0) || hi < lo) {
        return;
    }
    this->firstK = std::max(firstK, std::ceil((lo - origin) / step));
    if (!std::isfinite(this->firstK)) {
        return;
    }
    // Far from the origin a step may be lost in rounding: positions then repeat or jump, so the walk is bounded
    // by the span and positions rounded below `lo` are dropped.
    const double limit = std::min(std::floor((hi - lo) / step) + 2.0, maxPositions);
    int n = 0;
    for (int i = 0; i < limit; ++i) {
        const double v = origin + (this->firstK + i) * step;
        if (hiInclusive ? v > hi : v >= hi) {
            break;
        }
        if (v < lo && n == 0) {
            ++skipped;
        } else {
            ++n;
        }
    }
    count = n;
}

double XGridRange::ShownStep(double step, double viewScale)
{
    double shown = step;
    // A step that gives no positions (below 1, not finite) must stay one.
    if (!(step >= 1)) {
        return step;
    }
    // Bounded: the smallest zoom needs a few doublings only; a strange step or scale is left as it is.
    for (int i = 0; i < 16 && std::isfinite(shown * viewScale) && shown * viewScale > 0
                    && shown * viewScale < minShownSpacing;
         ++i) {
        shown *= 2;
    }
    return shown;
}

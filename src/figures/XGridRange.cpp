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
    const double limit = std::min(std::floor((hi - lo) / step) + 2.0, maxPositions);
    int n = 0;
    while (n < limit) {
        const double v = At(n);
        if (hiInclusive ? v > hi : v >= hi) {
            break;
        }
        ++n;
    }
    count = n;
}

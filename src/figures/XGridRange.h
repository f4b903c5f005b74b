// The grid positions along one axis that fall inside the visible part of a page, so that page and grid layers
// paint only what can be seen whatever the size of the page.
#pragma once

class XGridRange
{
public:
    // Positions origin + k·step for whole k ≥ firstK, not below `lo` and below `hi` (up to and including `hi`
    // when `hiInclusive`). A step below 1 or any non-finite input gives no positions; the count never exceeds
    // the steps that fit between `lo` and `hi` plus two, even where rounding stalls the positions.
    XGridRange(double origin, double step, double firstK, double lo, double hi, bool hiInclusive);

    // The step between the lines drawn at a view scale (screen pixels per unit): `step`, doubled as often as
    // needed for lines at least minShownSpacing pixels apart, so that a zoomed-out grid never turns into a grey
    // field. Every line drawn is still a grid line; a step that gives no positions is left as it is.
    static constexpr double minShownSpacing = 4.0;
    static double ShownStep(double step, double viewScale);

    int Count() const { return count; }
    double At(int i) const { return origin + (firstK + (skipped + i)) * step; }

private:
    double origin;
    double step;
    double firstK = 0.0;
    int skipped = 0;  // positions rounded below the low limit at the start of the walk
    int count = 0;
};

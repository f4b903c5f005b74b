// An axis-parallel rectangle in page coordinates (top-left corner plus size); figure bounds, clip and paper areas.
#pragma once

class XRect
{
public:
    XRect() = default;
    XRect(double x, double y, double width, double height)
        : x(x), y(y), width(width), height(height) {}

    double GetRight() const { return x + width; }
    double GetBottom() const { return y + height; }

    // Both bounds are inclusive: a point on an edge or a corner is inside.
    bool Contains(double px, double py) const;

    // Grows this rectangle to cover `other` as well. A zero-size rectangle is not
    // skipped: its corner still takes part.
    void Union(const XRect& other);

    bool IsEqual(const XRect& other) const;
    bool operator==(const XRect& other) const { return IsEqual(other); }
    bool operator!=(const XRect& other) const { return !IsEqual(other); }

    double x = 0.0;
    double y = 0.0;
    double width = 0.0;   // expected non-negative; nothing normalises it
    double height = 0.0;  // expected non-negative; nothing normalises it
};

// A point in double-precision page coordinates (y grows downwards); used by every figure, painter and tool.
#pragma once

class XPoint
{
public:
    XPoint() = default;
    XPoint(double x, double y) : x(x), y(y) {}

    void Offset(double dx, double dy);

    bool IsEqual(const XPoint& other) const { return x == other.x && y == other.y; }
    bool operator==(const XPoint& other) const { return IsEqual(other); }
    bool operator!=(const XPoint& other) const { return !IsEqual(other); }

    double x = 0.0;
    double y = 0.0;
};

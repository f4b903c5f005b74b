// An affine transform laid out and composed exactly like Cairo's matrix, so the Cairo painter can use it as is;
// used by figures (rotation), painters and the handle code.
#pragma once

#include "core/XPoint.h"

class XMatrix
{
public:
    XMatrix() = default;
    XMatrix(double xx, double yx, double xy, double yy, double x0, double y0)
        : xx(xx), yx(yx), xy(xy), yy(yy), x0(x0), y0(y0) {}

    // Resets this matrix to the identity.
    void Identity();

    // Translate, Rotate and Shear put their transform before the existing one:
    // a point is first translated/rotated/sheared, then mapped by the old matrix.
    void Translate(double tx, double ty);
    // Degrees; positive turns clockwise on screen (y points down). Quarter turns
    // (90, 180, 270, -90, -270) are exact; every other angle goes through sin/cos.
    void Rotate(double degrees);
    // Precedes the transform by the shear [[1, a], [b, 1]].
    void Shear(double a, double b);

    // The matrix that applies this one first and `other` second.
    XMatrix Multiply(const XMatrix& other) const;

    // Replaces this matrix by its inverse. A singular matrix (determinant exactly
    // zero) becomes the identity and the call answers false.
    bool Invert();

    void TransformPoint(double& x, double& y) const;
    XPoint TransformPoint(const XPoint& point) const;

    bool IsEqual(const XMatrix& other) const;
    bool operator==(const XMatrix& other) const { return IsEqual(other); }
    bool operator!=(const XMatrix& other) const { return !IsEqual(other); }

    double xx = 1.0;
    double yx = 0.0;
    double xy = 0.0;
    double yy = 1.0;
    double x0 = 0.0;
    double y0 = 0.0;
};

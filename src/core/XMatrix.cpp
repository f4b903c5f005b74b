/*
 * Composes, inverts and applies affine maps stored as six coefficients. Translate, Rotate and
 * Shear update the matrix in place and act on points before the existing map, whereas Multiply
 * returns a new matrix whose argument acts last. The order of calls therefore changes the result.
 */
#include "core/XMatrix.h"

#include <cmath>

void XMatrix::Identity()
{
    *this = XMatrix();
}

void XMatrix::Translate(double tx, double ty)
{
    // The offset passes through the linear part: with a scale of 2, Translate(3, 0) adds 6 to x0.
    x0 += xx * tx + xy * ty;
    y0 += yx * tx + yy * ty;
}

void XMatrix::Rotate(double degrees)
{
    double c;
    double s;
    // sin/cos of a converted right angle are off by one ulp; quarter turns must stay exact
    // so that rotated rectangles keep integral corners.
    if (degrees == 90.0 || degrees == -270.0) {
        c = 0.0;
        s = 1.0;
    } else if (degrees == 270.0 || degrees == -90.0) {
        c = 0.0;
        s = -1.0;
    } else if (degrees == 180.0) {
        c = -1.0;
        s = 0.0;
    } else {
        const double radians = degrees * 0.017453292519943295;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    // All four products need the old coefficients, so they are stored only afterwards. Rotating
    // the identity by 90 gives xx 0, yx 1, xy -1, yy 0, which sends (1,0) to (0,1).
    const double newXx = xx * c + xy * s;
    const double newYx = yx * c + yy * s;
    const double newXy = xy * c - xx * s;
    const double newYy = yy * c - yx * s;
    xx = newXx;
    yx = newYx;
    xy = newXy;
    yy = newYy;
}

void XMatrix::Shear(double a, double b)
{
    // Saved because the first two updates overwrite values the last two still need.
    const double oldXx = xx;
    const double oldYx = yx;
    xx += b * xy;
    yx += b * yy;
    xy += a * oldXx;
    yy += a * oldYx;
}

XMatrix XMatrix::Multiply(const XMatrix& o) const
{
    return XMatrix(xx * o.xx + yx * o.xy,
                   xx * o.yx + yx * o.yy,
                   xy * o.xx + yy * o.xy,
                   xy * o.yx + yy * o.yy,
                   x0 * o.xx + y0 * o.xy + o.x0,
                   x0 * o.yx + y0 * o.yy + o.y0);
}

bool XMatrix::Invert()
{
    const double det = xx * yy - yx * xy;
    if (det == 0.0) {
        Identity();
        return false;
    }
    // The copy keeps the old coefficients readable while the members are replaced. Scale 2 with x0
    // = 6 has determinant 4 and inverts to scale 0.5 with x0 = -3, so 8 maps back to 1.
    const XMatrix m = *this;
    xx = m.yy / det;
    yx = -m.yx / det;
    xy = -m.xy / det;
    yy = m.xx / det;
    x0 = (m.xy * m.y0 - m.yy * m.x0) / det;
    y0 = (m.yx * m.x0 - m.xx * m.y0) / det;
    return true;
}

void XMatrix::TransformPoint(double& x, double& y) const
{
    // Both inputs are copied because x is overwritten before y is computed.
    const double px = x;
    const double py = y;
    x = xx * px + xy * py + x0;
    y = yx * px + yy * py + y0;
}

XPoint XMatrix::TransformPoint(const XPoint& point) const
{
    XPoint result = point;
    TransformPoint(result.x, result.y);
    return result;
}

bool XMatrix::IsEqual(const XMatrix& o) const
{
    return xx == o.xx && yx == o.yx && xy == o.xy && yy == o.yy && x0 == o.x0 && y0 == o.y0;
}

// The bounds believed of the geometry a stored figure brings (box, rotation centre, transform, shadow offset; a
// kind that stores points checks them as coordinates); the figure readers refuse a record outside them, so that
// painting and hit tests never meet a figure that overflows the device or a transform that cannot be inverted.
#pragma once

#include <initializer_list>

class XMatrix;

class XFigBounds
{
public:
    // Pages are believed up to 2^20 pixels wide and tall with their origins within ±2^20 (the document's page
    // bound), so figures on the paper lie within ±2^21 and those on the desk just beyond. Scaling a figure s times
    // about a point q (a group resized) makes its transform's translation (1 - s) q, so coordinates, sizes, offsets
    // and translations get 256 times the largest page: a figure at the paper's far corner may still be rotated and
    // scaled up 60 times there, and box edges (x + w) stay well inside 32-bit integers.
    static constexpr double maxCoordinate = 256.0 * (1 << 20);
    // Rotations and shears keep a transform's linear part near 1 and groups scale it; a figure may be scaled up
    // 10^4 times but not stretched until its device coordinates overflow.
    static constexpr double maxLinear = 1e4;
    // A figure scaled down 10^4 times each way still has a determinant of 10^-8; below 10^-12 the transform is
    // taken as singular, which can be neither inverted for hit tests nor drawn.
    static constexpr double minDeterminant = 1e-12;

    XFigBounds() = delete;

    // Finite and within ±maxCoordinate.
    static bool IsCoordinate(double value);
    // Every value IsCoordinate.
    static bool AreCoordinates(std::initializer_list<double> values);
    // Every entry finite, the linear part's entries within ±maxLinear, its determinant at least minDeterminant
    // in magnitude, the translation IsCoordinate.
    static bool IsTransform(const XMatrix& m);
};

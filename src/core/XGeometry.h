// Geometry helpers shared by the figure kinds, connectors and arrow heads: distance, point in polygon,
// bounds and translation of point lists, arrow-head corners.
#pragma once

#include "core/XArray.h"
#include "core/XPoint.h"
#include "core/XRect.h"

// Length of the vector (dx, dy).
double Distance(double dx, double dy);

// Even-odd test of (px, py) against the polygon through `points`. Fewer than three points, or a point outside
// the points' bounding box, is outside. The vertices (not the test point) are truncated toward zero before the
// test, so a fractional polygon is tested against its whole-number outline. Edges are half-open: on an
// axis-parallel outline a point on a left or top edge is inside, one on a right or bottom edge outside.
bool PointInPolygon(const XArray<XPoint>& points, double px, double py);

// Smallest rectangle covering every point; (0, 0, 0, 0) for an empty list.
XRect BoundingRect(const XArray<XPoint>& points);

// Moves every point by (dx, dy).
void OffsetPoints(XArray<XPoint>& points, double dx, double dy);

// Corners of an arrow head at `tip` for a segment of direction (dx, dy) and length `len` (which must not be 0):
// `base` lies `headLength` back from the tip along the segment, `left` and `right` `halfWidth` to either side
// of the base.
void ArrowHeadPoints(const XPoint& tip, double len, double dx, double dy, double halfWidth, double headLength,
                     XPoint& base, XPoint& left, XPoint& right);

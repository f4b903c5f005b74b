// A recording painter that also keeps the points of the last DrawLines and DrawPolygon, for tests of figures
// drawn from point lists.
#pragma once

#include <vector>

#include "XRecordingPainter.h"

class XPointRecordingPainter : public XRecordingPainter
{
public:
    void DrawLines(int n, const XPoint* pts) override
    {
        XRecordingPainter::DrawLines(n, pts);
        lines.assign(pts, pts + n);
    }
    void DrawPolygon(int n, const XPoint* pts, double dx, double dy, int fillRule) override
    {
        XRecordingPainter::DrawPolygon(n, pts, dx, dy, fillRule);
        polygon.assign(pts, pts + n);
    }

    std::vector<XPoint> lines;
    std::vector<XPoint> polygon;
};

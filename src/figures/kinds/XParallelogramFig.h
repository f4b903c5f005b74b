// The parallelogram: a polygon of four vertices whose top edge is shifted against the bottom edge by an offset
// that one control handle sets; its outline always fills the box it is given.
#pragma once

#include "figures/kinds/XPolygonFig.h"

class XParallelogramFig : public XPolygonFig
{
    X_DECLARE_CLASS(XParallelogramFig)
    X_DECLARE_POOLED(XParallelogramFig)

public:
    static constexpr int parallelogramType = 29;

    // The offset starts at an eighth of the width.
    XParallelogramFig(double x, double y, double w, double h);
    XParallelogramFig(const XParallelogramFig& other) = default;

    // Mode 1 (a library preview) narrows the edges by the offset first, so the preview keeps its box.
    void Initialize(int mode) override;
    // The edges are as long as the box is wide less the offset, placed so that the outline spans the box.
    void SetRect(double nx, double ny, double nw, double nh) override;
    void BuildPoints() override;
    int GetVertexCount() const override;
    // One handle, on the first vertex (the top edge's left end).
    int GetControlHandleCount() const override;
    XPoint GetControlHandle(int index) const override;
    // The offset follows the handle, to either side and without limit; the ports follow the vertices.
    void MoveControlHandle(int index, double px, double py) override;
    XFig* Clone() const override;
    // The polygon's record, then the offset.
    void Write(XDataOutputStream& out) const override;
    bool Read(XDataInputStream& in, XReadContext& context) override;
    double GetOffset() const { return offset; }

protected:
    void Generate() override;
    // The offset.
    std::vector<double> GetMeasures() const override;
    void SetMeasures(const std::vector<double>& values) override;

private:
    double offset;
};

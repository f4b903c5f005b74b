// The cross: a polygon of twelve vertices, a vertical and a horizontal bar whose half widths two control handles
// set. It carries the five standard ports of a box, not one per vertex.
#pragma once

#include "figures/kinds/XPolygonFig.h"

class XCrossFig : public XPolygonFig
{
    X_DECLARE_CLASS(XCrossFig)
    X_DECLARE_POOLED(XCrossFig)

public:
    static constexpr int crossType = 20;

    // The bars start an eighth of the width and of the height wide, each side of the middle.
    XCrossFig(double x, double y, double w, double h);
    XCrossFig(const XCrossFig& other) = default;

    void BuildPoints() override;
    int GetVertexCount() const override;
    // The box's five standard ports.
    void CreatePorts() override;
    // The standard ports' places on the box.
    void OnResized(const XRect& old) override;
    // Handle 0 on the lower end of the vertical bar's left side, handle 1 on the horizontal bar's lower left.
    int GetControlHandleCount() const override;
    XPoint GetControlHandle(int index) const override;
    // Handle 0 sets the vertical bar's half width within [0, w/2], handle 1 the horizontal bar's half height
    // within [0, h/2].
    void MoveControlHandle(int index, double px, double py) override;
    XFig* Clone() const override;
    // The polygon's record, then the two half widths.
    void Write(XDataOutputStream& out) const override;
    bool Read(XDataInputStream& in, XReadContext& context) override;
    double GetArmHalfWidth() const { return armHalfWidth; }
    double GetArmHalfHeight() const { return armHalfHeight; }

protected:
    void Generate() override;
    // The two half widths.
    std::vector<double> GetMeasures() const override;
    void SetMeasures(const std::vector<double>& values) override;

private:
    double armHalfWidth;
    double armHalfHeight;
};

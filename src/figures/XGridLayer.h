// A stand-alone grid over a plain background, without paper or shadow; a drawing may stack it like any layer.
#pragma once

#include <cstdint>

#include "figures/XLayer.h"
#include "render/XColour.h"

class XGridLayer : public XLayer
{
    X_DECLARE_CLASS(XGridLayer)
    X_DECLARE_POOLED(XGridLayer)

public:
    static constexpr XColour defaultGridColour = XColour(212, 208, 200);

    // Named "Grid"; grid lines in the default grid colour on white.
    XGridLayer();
    ~XGridLayer() override;

    // Background over the visible area, then the grid from the page origin, only inside the visible area. The
    // grid step comes from XFigDefaults.
    void DoPaint(XPainter& painter) override;
    // Base part, grid colour, background, grid lines, dot size.
    void Write(XDataOutputStream& out) const override;
    bool Read(XDataInputStream& in, XReadContext& context) override;

    const XColour& GetGridColour() const { return gridColour; }
    void SetGridColour(const XColour& value) { gridColour = value; }
    const XColour& GetBackground() const { return background; }
    void SetBackground(const XColour& value) { background = value; }
    bool HasGridLines() const { return gridLines; }
    void SetGridLines(bool value) { gridLines = value; }
    int GetDotSize() const { return dotSize; }
    void SetDotSize(int value) { dotSize = value; }

private:
    XColour gridColour;
    XColour background;
    bool gridLines;
    int32_t dotSize;
};

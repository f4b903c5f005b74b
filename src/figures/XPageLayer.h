// The bottom layer of a page: paints the desk around the paper, the paper with its drop shadow, and the grid as
// lines or dots; printing and copying (painter without background) skip it.
#pragma once

#include <cstdint>

#include "figures/XLayer.h"
#include "render/XColour.h"

class XPageLayer : public XLayer
{
    X_DECLARE_CLASS(XPageLayer)
    X_DECLARE_POOLED(XPageLayer)

public:
    static constexpr XColour defaultGridColour = XColour(212, 208, 200);
    static constexpr XColour defaultDeskColour = XColour(0, 204, 204);
    static constexpr XColour paperShadowColour = XColour(87, 87, 87);
    // How far the paper's shadow lies below and right of the paper.
    static constexpr double paperShadowOffset = 6.0;

    // Named "Page"; grid lines in the default grid colour on the default desk colour, no paper size yet.
    XPageLayer();
    ~XPageLayer() override;

    // Desk over the visible area, then (for a finite, non-negative page size) the paper's shadow, the paper and
    // the grid inside the visible part of the paper. The grid step comes from XFigDefaults.
    void DoPaint(XPainter& painter) override;
    // Base part, grid colour, desk colour, grid lines, dot size, page width, height, x and y; a non-finite page
    // size or origin is refused.
    void Write(XDataOutputStream& out) const override;
    bool Read(XDataInputStream& in, XReadContext& context) override;

    const XColour& GetGridColour() const { return gridColour; }
    void SetGridColour(const XColour& value) { gridColour = value; }
    const XColour& GetDeskColour() const { return deskColour; }
    void SetDeskColour(const XColour& value) { deskColour = value; }
    // True: grid drawn as lines; false: as dots.
    bool HasGridLines() const { return gridLines; }
    void SetGridLines(bool value) { gridLines = value; }
    int GetDotSize() const { return dotSize; }
    void SetDotSize(int value) { dotSize = value; }
    double GetPageWidth() const { return pageWidth; }
    double GetPageHeight() const { return pageHeight; }
    void SetPageSize(double width, double height);
    double GetPageX() const { return pageX; }
    double GetPageY() const { return pageY; }
    void SetPageOrigin(double x, double y);

private:
    XColour gridColour;
    XColour deskColour;
    bool gridLines;
    int32_t dotSize;
    double pageWidth;
    double pageHeight;
    double pageX;
    double pageY;
};

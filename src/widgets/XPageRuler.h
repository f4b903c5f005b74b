// What a canvas tells the two rulers beside it: the page's origin and size in pixels, the millimetre scale,
// and when to repaint and scroll along with it. The page window's rulers implement it.
#pragma once

class XPageRuler
{
public:
    virtual ~XPageRuler() = default;

    virtual void SetOrigin(int x, int y) = 0;
    virtual void SetPageSize(int width, int height) = 0;
    virtual void SetScale(double pixelsPerMmX, double pixelsPerMmY) = 0;
    // The whole ruler, without erasing first.
    virtual void Repaint() = 0;
    // Moves the ruler's content the way the canvas content moves.
    virtual void ScrollBy(int dx, int dy) = 0;
};

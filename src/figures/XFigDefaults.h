// The process-wide defaults that new figures take (styles, font, text colour and alignment) and the grid step
// used by page painting and port hit tests. The edit context owns the user-facing settings and keeps these in
// step; the figure layer reads them only from here.
#pragma once

#include <algorithm>

#include "render/XColour.h"
#include "render/XFill.h"
#include "render/XFont.h"
#include "render/XPen.h"

class XFig;

class XFigDefaults
{
public:
    static constexpr double defaultGridStep = 16.0;

    static XFigDefaults& Instance();

    XFigDefaults();
    XFigDefaults(const XFigDefaults&) = delete;
    XFigDefaults& operator=(const XFigDefaults&) = delete;

    // Gives a new figure the current defaults: pen, fill, anti-alias mode, font, text colour, text alignment,
    // in that order.
    void Apply(XFig& fig) const;

    const XPen& GetPen() const { return pen; }
    void SetPen(const XPen& value) { pen = value; }
    const XFill& GetFill() const { return fill; }
    void SetFill(const XFill& value) { fill = value; }
    int GetAntialias() const { return antialias; }
    void SetAntialias(int value) { antialias = value; }
    // Until one is set, the sans-serif family at the size of the program's default font (XFont::Default); made
    // on first use, when the toolkit runs.
    const XFont& GetFont() const;
    void SetFont(const XFont& value);
    const XColour& GetTextColour() const { return textColour; }
    void SetTextColour(const XColour& value) { textColour = value; }
    // Toolkit alignment bits; centred both ways (0x900) until set.
    int GetTextAlign() const { return textAlign; }
    void SetTextAlign(int value) { textAlign = value; }
    // Arrow-head kinds new straight and orthogonal connectors take at their start and end; 0 or -1 is none.
    int GetStartArrow() const { return startArrow; }
    int GetEndArrow() const { return endArrow; }
    void SetArrows(int start, int end)
    {
        startArrow = start;
        endArrow = end;
    }
    // Page units between grid lines.
    double GetGridStep() const { return gridStep; }
    void SetGridStep(double value) { gridStep = value; }
    // Screen pixels per page unit of the view whose pointer is being handled (its zoom): the canvas controller
    // sets it before it hit-tests, so that port hit squares and line tolerances keep their screen size. A value
    // that is not a positive finite number is refused.
    double GetViewScale() const { return viewScale; }
    void SetViewScale(double value);
    // `pixels` screen pixels in page units at the view scale.
    double ScreenToPage(double pixels) const { return pixels / viewScale; }
    // A hit tolerance of `units`: zoomed out it keeps its screen size, zoomed in its page size, which covers the
    // stroke.
    double HitTolerance(double units) const { return std::max(units, ScreenToPage(units)); }

private:
    XPen pen;
    XFill fill;
    int antialias = 0;
    mutable XFont font;
    mutable bool fontChosen = false;
    XColour textColour = XColour::DefaultText();
    int textAlign;
    double gridStep = defaultGridStep;
    double viewScale = 1.0;
    int startArrow = 0;
    int endArrow = 0;
};

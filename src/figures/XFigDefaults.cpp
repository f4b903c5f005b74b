/*
 * Keeps one shared set of drawing defaults and hands them to figures on request; the font is built
 * late, on its first read, unless SetFont came earlier.
 */
#include "figures/XFigDefaults.h"

#include <cmath>

#include "figures/XFig.h"
#include "render/XPainter.h"

XFigDefaults& XFigDefaults::Instance()
{
    static XFigDefaults defaults;
    return defaults;
}

XFigDefaults::XFigDefaults() : textAlign(XPainter::DefaultTextAlign) {}

void XFigDefaults::Apply(XFig& fig) const
{
    fig.SetPen(pen);
    fig.SetFill(fill);
    fig.SetAntialias(antialias);
    fig.SetFont(GetFont());
    fig.SetTextColour(textColour);
    fig.SetTextAlign(textAlign);
}

const XFont& XFigDefaults::GetFont() const
{
    if (!fontChosen) {
        // Figure text is sans-serif whatever face the desktop gives its controls; its size comes from the default.
        XString description;
        // A default of 10.5 points gives "Sans 10.5", one of 10 gives "Sans 10".
        description.Format("Sans %g", XFont::Default().GetPointSize());
        font = XFont(description);
        fontChosen = true;
    }
    return font;
}

void XFigDefaults::SetViewScale(double value)
{
    // ScreenToPage divides by this scale, so a refused value leaves the previous one in force.
    if (std::isfinite(value) && value > 0) {
        viewScale = value;
    }
}

void XFigDefaults::SetFont(const XFont& value)
{
    font = value;
    fontChosen = true;
}

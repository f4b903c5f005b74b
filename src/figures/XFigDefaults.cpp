#include "figures/XFigDefaults.h"

#include "figures/XFig.h"
#include "render/XFontValue.h"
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

const wxFont& XFigDefaults::GetFont() const
{
    if (!font.IsOk()) {
        // Figure text is sans-serif whatever face the desktop gives its controls; its size comes from the default.
        const wxFont base = XFontValue::Default();
        font = wxFont(wxFontInfo(base.GetFractionalPointSize()).Family(wxFONTFAMILY_SWISS));
        if (!font.IsOk()) {
            font = base;
        }
    }
    return font;
}

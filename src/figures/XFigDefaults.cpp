#include "figures/XFigDefaults.h"

#include <wx/gdicmn.h>
#include <wx/settings.h>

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

const wxFont& XFigDefaults::GetFont() const
{
    if (!font.IsOk()) {
        font = *wxNORMAL_FONT;
        if (!font.IsOk()) {
            font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        }
    }
    return font;
}

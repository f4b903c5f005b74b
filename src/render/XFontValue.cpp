#include "render/XFontValue.h"

#include <wx/app.h>
#include <wx/settings.h>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XString.h"

wxFont XFontValue::Default()
{
    // The desktop's font (and the toolkit's normal font, made from it) needs the window system; work without it
    // (a document read with no display) gets the plain font the desktop's would usually be.
    if (wxTheApp == nullptr || !wxTheApp->IsGUI()) {
        return wxFont(wxFontInfo(windowlessPointSize).Family(wxFONTFAMILY_SWISS));
    }
    const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

void XFontValue::Write(XDataOutputStream& out, const wxFont& font)
{
    if (!font.IsOk()) {
        out.WriteCString("");
        return;
    }
    out.WriteCString(font.GetNativeFontInfoDesc().utf8_str());
}

bool XFontValue::Read(XDataInputStream& in, wxFont& font)
{
    XString description;
    in.ReadString(description);
    if (in.HasFailed()) {
        if (!font.IsOk()) {
            font = Default();
        }
        return false;
    }
    wxFont parsed;
    if (!description.IsEmpty() && parsed.SetNativeFontInfo(wxString::FromUTF8(description.CStr()))
        && parsed.IsOk()) {
        font = parsed;
    } else {
        font = Default();
    }
    return true;
}

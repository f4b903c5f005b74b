#include "render/XFontValue.h"

#include <wx/app.h>
#include <wx/fontutil.h>
#include <wx/settings.h>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XString.h"

wxFont XFontValue::Default()
{
    // The desktop's font (and the toolkit's normal font, made from it) needs the window system; work without it
    // (a document read with no display) gets the plain font the desktop's would usually be. Without the window
    // system the application instance is no wxApp, so it is asked as the console application it is (wxTheApp
    // would cast it to a wxApp).
    const wxAppConsole* app = wxAppConsole::GetInstance();
    if (app == nullptr || !app->IsGUI()) {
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
    // Parsed into a description first: a font made empty and then set would start from the desktop's font,
    // which needs the window system.
    // Bytes that are not UTF-8 convert to nothing, which would parse as a font of size 0.
    const wxString text = wxString::FromUTF8(description.CStr());
    wxNativeFontInfo info;
    if (!text.empty() && info.FromString(text)) {
        const wxFont parsed(info);
        font = parsed.IsOk() ? parsed : Default();
    } else {
        font = Default();
    }
    return true;
}

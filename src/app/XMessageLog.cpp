/*
 * Replaces the toolkit's log boxes with one built by MakeDialog; several pending messages are
 * joined and take the same path as a single one.
 */
#include "app/XMessageLog.h"

#include "text/XTextTable.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

std::unique_ptr<wxMessageDialog> XMessageLog::MakeDialog(wxWindow* parent, const wxString& message, int style)
{
    // The mask lets only the icon bits of the style through, so the box has a single OK button
    // whatever else the caller passes.
    auto dialog = std::make_unique<wxMessageDialog>(parent, message,
                                                    wxString::FromUTF8(XTextTable::Core("dlg.query.title")),
                                                    wxOK | wxCENTRE | (style & wxICON_MASK));
    dialog->SetOKLabel(XTextTable::GuiWx("btn.ok.title"));
    return dialog;
}

void XMessageLog::DoShowSingleLogMessage(const wxString& message, const wxString& title, int style)
{
    MakeDialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, message, style)->ShowModal();
}

void XMessageLog::DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt& severities,
                                            const wxArrayLong& times, const wxString& title, int style)
{
    wxString joined;
    for (const wxString& message : messages) {
        // The break goes before every message but the first: "a" and "b" become "a\nb".
        joined += (joined.empty() ? "" : "\n") + message;
    }
    DoShowSingleLogMessage(joined, title, style);
}

// The program's log target: messages the program logs for the user (wxLogMessage, wxLogError) appear in message
// boxes of the interface's language, caption and button from the text table, centred on the main window; the
// toolkit's own would be captioned and labelled in English. main() installs it before the toolkit starts.
#pragma once

#include <wx/log.h>
#include <wx/string.h>

#include <memory>

class wxMessageDialog;
class wxWindow;

class XMessageLog : public wxLogGui
{
public:
    // The box a message is shown in, a child of `parent` (may be null) centred on it; `style` carries the icon.
    static std::unique_ptr<wxMessageDialog> MakeDialog(wxWindow* parent, const wxString& message, int style);

private:
    void DoShowSingleLogMessage(const wxString& message, const wxString& title, int style) override;
    // Several messages logged before the box could show go into one box, one a line.
    void DoShowMultipleLogMessages(const wxArrayString& messages, const wxArrayInt& severities,
                                   const wxArrayLong& times, const wxString& title, int style) override;
};

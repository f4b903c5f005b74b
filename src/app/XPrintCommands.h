// File ▸ Page Setup, Print and Print Preview for the main frame's documents, and the preview windows they
// open. A preview shows one document and closes when that document closes (ClosePreviewsOf), so that no
// preview outlives its document.
#pragma once

#include <wx/cmndata.h>

#include <vector>

class wxPreviewFrame;
class wxWindow;
class wxWindowDestroyEvent;
class XPagePrintout;
class XProject;

class XPrintCommands
{
public:
    // The preview frame's size.
    static constexpr int previewWidth = 800;
    static constexpr int previewHeight = 650;

    // Dialogs, previews and messages have `parent` (the main frame) as their parent.
    explicit XPrintCommands(wxWindow& parent);
    XPrintCommands(const XPrintCommands&) = delete;
    XPrintCommands& operator=(const XPrintCommands&) = delete;
    // Closes every preview still open.
    ~XPrintCommands();

    // The toolkit's page setup dialog on the document's settings; OK changes the settings and every page's paper
    // as one step of the document's history.
    void PageSetup(XProject& project);
    // The print dialog, then every page or the range chosen there. A printer failure is reported in a message
    // box; a cancel changes nothing.
    void Print(XProject& project);
    // Prints the pages `data` asks for, with the print dialog first when `prompt`. After a print on other paper
    // than the document's (chosen in the dialog), the document takes that paper as one step of its history.
    // True when printed.
    static bool PrintPages(XProject& project, wxPrintDialogData& data, wxWindow* parent, bool prompt);
    // A preview of the document, centred on the parent and shown; null, with a message, when the toolkit can
    // make none.
    wxPreviewFrame* Preview(XProject& project);

    // The previews showing `project`.
    std::vector<wxPreviewFrame*> GetPreviewsOf(const XProject* project) const;
    // Closes the previews showing `project`; they print nothing from here on, even before they are gone.
    void ClosePreviewsOf(const XProject* project);

private:
    struct OpenPreview
    {
        const XProject* project;  // not owned: the frame's document the preview shows
        wxPreviewFrame* frame;    // owned by the window tree; removed from here when it is destroyed
        XPagePrintout* shown;     // owned by the frame's preview: the pages shown
        XPagePrintout* printed;   // owned by the frame's preview: the pages its Print button prints
    };

    void Close(const OpenPreview& preview);
    void OnPreviewDestroyed(wxWindowDestroyEvent& event);

    wxWindow& parent;
    std::vector<OpenPreview> previews;
};

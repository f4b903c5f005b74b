#include "app/XPrintCommands.h"

#include "app/XPagePrintout.h"
#include "document/XProject.h"
#include "text/XTextTable.h"

#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>

namespace
{
// The print data and the page setup a print on other paper leaves the document with, or false when the paper
// and orientation are the document's own.
bool PaperChanged(const XProject& project, const wxPrintData& printed, wxPageSetupDialogData& setup)
{
    const wxPrintData& own = project.GetPrintData();
    if (printed.GetPaperId() == own.GetPaperId() && printed.GetOrientation() == own.GetOrientation()
        && (printed.GetPaperId() != wxPAPER_NONE || printed.GetPaperSize() == own.GetPaperSize())) {
        return false;
    }
    setup = project.GetPageSetupData();
    setup.SetPrintData(printed);
    return true;
}
} // namespace

XPrintCommands::XPrintCommands(wxWindow& parent) : parent(parent)
{
}

XPrintCommands::~XPrintCommands()
{
    const std::vector<OpenPreview> open = previews;
    for (const OpenPreview& preview : open) {
        Close(preview);
    }
}

void XPrintCommands::PageSetup(XProject& project)
{
    wxPageSetupDialogData data = project.GetPageSetupData();
    data.SetPrintData(project.GetPrintData());
    // GTK's page setup dialog offers paper and orientation only, no margins: the document keeps its margins.
    wxPageSetupDialog dialog(&parent, &data);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    wxPageSetupDialogData chosen = dialog.GetPageSetupDialogData();
    chosen.SetMarginTopLeft(project.GetPageSetupData().GetMarginTopLeft());
    chosen.SetMarginBottomRight(project.GetPageSetupData().GetMarginBottomRight());
    project.ChangePrintSetup(chosen.GetPrintData(), chosen);
}

void XPrintCommands::Print(XProject& project)
{
    wxPrintDialogData data(project.GetPrintData());
    if (!PrintPages(project, data, &parent, true) && wxPrinter::GetLastError() == wxPRINTER_ERROR) {
        wxMessageBox(XTextTable::GuiWx("err.no.printer"), "Printing", wxOK | wxICON_INFORMATION, &parent);
    }
}

bool XPrintCommands::PrintPages(XProject& project, wxPrintDialogData& data, wxWindow* parent, bool prompt)
{
    if (project.GetPageCount() == 0) {
        return false;
    }
    // The range a caller asked for goes to the printer through the printout's page information.
    const bool range = !data.GetAllPages() && data.GetFromPage() > 0;
    wxPrinter printer(&data);
    XPagePrintout printout(&project, project.GetName().ToWx(), range ? data.GetFromPage() : 0,
                           range ? data.GetToPage() : 0);
    if (!printer.Print(parent, &printout, prompt)) {
        return false;
    }
    const wxPrintData& printed = printer.GetPrintDialogData().GetPrintData();
    wxPageSetupDialogData setup;
    if (PaperChanged(project, printed, setup)) {
        project.ChangePrintSetup(printed, setup);
    }
    return true;
}

wxPreviewFrame* XPrintCommands::Preview(XProject& project)
{
    wxPrintDialogData data(project.GetPrintData());
    const wxString title = project.GetName().ToWx();
    auto* shown = new XPagePrintout(&project, title);
    auto* printed = new XPagePrintout(&project, title);
    auto* preview = new wxPrintPreview(shown, printed, &data);
    if (!preview->IsOk()) {
        delete preview;
        wxMessageBox(XTextTable::GuiWx("err.no.printer"), XTextTable::GuiWx("print.preview.title"),
                     wxOK | wxICON_INFORMATION, &parent);
        return nullptr;
    }
    // The frame owns the preview and its printouts.
    auto* frame = new wxPreviewFrame(preview, &parent, title, wxDefaultPosition,
                                     wxSize(previewWidth, previewHeight));
    frame->Centre(wxBOTH);
    frame->Initialize();
    frame->Bind(wxEVT_DESTROY, &XPrintCommands::OnPreviewDestroyed, this);
    previews.push_back({&project, frame, shown, printed});
    frame->Show();
    return frame;
}

std::vector<wxPreviewFrame*> XPrintCommands::GetPreviewsOf(const XProject* project) const
{
    std::vector<wxPreviewFrame*> frames;
    for (const OpenPreview& preview : previews) {
        if (preview.project == project) {
            frames.push_back(preview.frame);
        }
    }
    return frames;
}

void XPrintCommands::ClosePreviewsOf(const XProject* project)
{
    const std::vector<OpenPreview> open = previews;
    for (const OpenPreview& preview : open) {
        if (preview.project == project) {
            Close(preview);
        }
    }
}

void XPrintCommands::Close(const OpenPreview& preview)
{
    // The frame goes at idle time; until then its printouts must not reach the document, which may go now.
    preview.shown->ForgetProject();
    preview.printed->ForgetProject();
    preview.frame->Unbind(wxEVT_DESTROY, &XPrintCommands::OnPreviewDestroyed, this);
    previews.erase(std::remove_if(previews.begin(), previews.end(),
                                  [&](const OpenPreview& open) { return open.frame == preview.frame; }),
                   previews.end());
    // Closed, not merely destroyed: the frame gives the other windows back the input it took while it showed.
    preview.frame->Close(true);
}

void XPrintCommands::OnPreviewDestroyed(wxWindowDestroyEvent& event)
{
    wxWindow* gone = event.GetWindow();
    previews.erase(std::remove_if(previews.begin(), previews.end(),
                                  [&](const OpenPreview& open) { return open.frame == gone; }),
                   previews.end());
    event.Skip();
}

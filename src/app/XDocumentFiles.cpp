#include "app/XDocumentFiles.h"

#include "app/XMainFrame.h"
#include "document/XProject.h"
#include "editing/XEditContext.h"
#include "figures/XFigLayer.h"
#include "text/XTextTable.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <wx/aui/auibook.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

namespace
{
wxString FileNameOf(const wxString& path)
{
    return wxFileName(path).GetFullName();
}
} // namespace

XDocumentFiles::XDocumentFiles(XMainFrame& frame) : frame(frame), prompts(DefaultPrompts()) {}

XDocumentFiles::Prompts XDocumentFiles::DefaultPrompts()
{
    XMainFrame* parent = &frame;
    Prompts real;
    real.askSave = [parent](const wxString&) {
        wxMessageDialog dialog(parent, XTextTable::GuiWx("warn.close.modifiedfile"), parent->GetTitle(),
                               wxYES_NO | wxCANCEL | wxICON_WARNING | wxCENTRE);
        switch (dialog.ShowModal()) {
        case wxID_YES:
            return Answer::yes;
        case wxID_NO:
            return Answer::no;
        default:
            return Answer::cancel;
        }
    };
    real.askPath = [parent](bool forSave, const wxString& suggestedName) {
        // The key names the Save tool too; as the dialog's title it has a text of its own.
        const wxString title = forSave
                                   ? wxString::FromUTF8(XTextTable::Instance().Lookup("menu.save.name", "另存为...", "GUI"))
                                   : XTextTable::GuiWx("menu.open.name");
        const long style = forSave ? wxFD_SAVE | wxFD_OVERWRITE_PROMPT : wxFD_OPEN | wxFD_FILE_MUST_EXIST;
        wxFileDialog dialog(parent, title, wxString(), forSave ? suggestedName : wxString(),
                            forSave ? saveFilter : openFilter, style, wxDefaultPosition, wxDefaultSize, "filedlg");
        dialog.Centre(wxBOTH);
        return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
    };
    real.showError = [parent](const wxString& message, const wxString& caption) {
        wxMessageBox(message, caption, wxOK | wxICON_INFORMATION | wxCENTRE, parent);
    };
    return real;
}

void XDocumentFiles::SetPrompts(const Prompts& replacement)
{
    if (replacement.askSave) {
        prompts.askSave = replacement.askSave;
    }
    if (replacement.askPath) {
        prompts.askPath = replacement.askPath;
    }
    if (replacement.showError) {
        prompts.showError = replacement.showError;
    }
}

void XDocumentFiles::NewDocument()
{
    frame.NewDocument();
    UpdateModifiedMarks();
}

void XDocumentFiles::OpenDocument()
{
    const wxString path = prompts.askPath(false, wxString());
    if (!path.empty()) {
        OpenPath(path);
    }
}

bool XDocumentFiles::OpenPath(const wxString& path)
{
    wxAuiNotebook* notebook = frame.GetNotebook();
    wxFileName file(path);
    file.MakeAbsolute();
    const wxString fullPath = file.GetFullPath();

    // Everything is read into a hidden folder window of a new project; only a file read whole reaches the
    // notebook, so a damaged file leaves no trace.
    XFolderWindow* folder = new XFolderWindow;
    folder->Hide();
    folder->Create(notebook, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN, "panel");
    XProject* project = new XProject;
    project->SetPath(XString::FromWx(fullPath));
    project->SetName(XString::FromWx(file.GetFullName()));

    // Adding the pages makes each one current in turn; a failed read must leave the current page as it was.
    XCanvasController* current = XEditContext::Get().GetCurrentController();
    const int layerCounter = XFigLayer::GetLayerCounter();
    XString error;
    const bool loaded = project->Load(
        XString::FromWx(fullPath), *folder,
        [folder]() -> XProjectMember* {
            return new XPageWindow(folder, false, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxHSCROLL | wxVSCROLL, "panel");
        },
        error);
    if (!loaded) {
        delete project;
        folder->Destroy();
        XFigLayer::SetLayerCounter(layerCounter);
        XEditContext::Get().SetCurrentController(current);
        ShowFileError(error.ToWx());
        return false;
    }
    folder->SetProject(project);
    notebook->AddPage(folder, project->GetName().ToWx(), true);
    folder->MakeShownPageCurrent();
    UpdateModifiedMarks();
    return true;
}

bool XDocumentFiles::SaveDocument(XFolderWindow* folder)
{
    XProject* project = folder != nullptr ? folder->GetProject() : nullptr;
    if (project == nullptr) {
        return false;
    }
    if (project->GetPath().IsEmpty()) {
        return SaveDocumentAs(folder);
    }
    return SaveTo(folder, project->GetPath().ToWx(), false);
}

bool XDocumentFiles::SaveDocumentAs(XFolderWindow* folder)
{
    XProject* project = folder != nullptr ? folder->GetProject() : nullptr;
    if (project == nullptr) {
        return false;
    }
    const wxString path = prompts.askPath(true, project->GetName().ToWx());
    if (path.empty()) {
        return false;
    }
    return SaveTo(folder, path, true);
}

bool XDocumentFiles::SaveTo(XFolderWindow* folder, const wxString& path, bool takeFileName)
{
    XProject* project = folder->GetProject();
    XString error;
    if (!project->Save(XString::FromWx(path), folder, error)) {
        ShowFileError(error.ToWx());
        UpdateModifiedMarks();
        return false;
    }
    if (takeFileName) {
        project->SetName(XString::FromWx(FileNameOf(path)));
        project->SetModified(false);
    }
    UpdateModifiedMarks();
    return true;
}

bool XDocumentFiles::SaveAllModified()
{
    wxAuiNotebook* notebook = frame.GetNotebook();
    // A save can show dialogs, so the tabs are looked at afresh each time.
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        auto* folder = dynamic_cast<XFolderWindow*>(notebook->GetPage(i));
        if (folder == nullptr || folder->GetProject() == nullptr || !folder->GetProject()->IsModified()) {
            continue;
        }
        if (!SaveDocument(folder)) {
            return false;
        }
    }
    return true;
}

bool XDocumentFiles::UpdateModifiedMarks()
{
    wxAuiNotebook* notebook = frame.GetNotebook();
    if (notebook == nullptr) {
        return false;
    }
    bool anyModified = false;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
        auto* folder = dynamic_cast<XFolderWindow*>(notebook->GetPage(i));
        XProject* project = folder != nullptr ? folder->GetProject() : nullptr;
        if (project == nullptr) {
            continue;
        }
        const bool modified = project->IsModified();
        anyModified = anyModified || modified;
        wxString caption = project->GetName().ToWx();
        if (modified) {
            caption += "*";
        }
        // Captions are set only when they change: this runs at every idle update.
        if (notebook->GetPageText(i) != caption) {
            notebook->SetPageText(i, caption);
        }
    }
    return anyModified;
}

bool XDocumentFiles::ConfirmClose()
{
    if (!UpdateModifiedMarks()) {
        return true;
    }
    switch (prompts.askSave(wxString())) {
    case Answer::yes:
        return SaveAllModified();
    case Answer::no:
        return true;
    case Answer::cancel:
    default:
        return false;
    }
}

bool XDocumentFiles::ConfirmCloseDocument(XFolderWindow* folder)
{
    XProject* project = folder != nullptr ? folder->GetProject() : nullptr;
    if (project == nullptr || !project->IsModified()) {
        return true;
    }
    switch (prompts.askSave(project->GetName().ToWx())) {
    case Answer::yes:
        return SaveDocument(folder);
    case Answer::no:
        return true;
    case Answer::cancel:
    default:
        return false;
    }
}

void XDocumentFiles::ShowFileError(const wxString& message)
{
    prompts.showError(message, XTextTable::GuiWx("err.openfile"));
}

#include "app/XDocumentFiles.h"

#include "app/XMainFrame.h"
#include "document/XProject.h"
#include "text/XTextTable.h"
#include "widgets/XFolderWindow.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <vector>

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
    wxFileName file(path);
    file.MakeAbsolute();
    const wxString fullPath = file.GetFullPath();

    // The file is read into a document of its own that the frame shows only once it was read whole, so a
    // damaged file leaves no trace.
    XProject* project = new XProject;
    project->SetName(XString::FromWx(file.GetFullName()));
    XString error;
    if (!project->Load(XString::FromWx(fullPath), error)) {
        delete project;
        ShowFileError(error.ToWx());
        return false;
    }
    frame.AddDocument(project);
    return true;
}

bool XDocumentFiles::SaveDocument(XFolderWindow* folder)
{
    if (folder == nullptr) {
        return false;
    }
    XProject* project = folder->GetProject();
    if (project->GetPath().IsEmpty()) {
        return SaveDocumentAs(folder);
    }
    return SaveTo(folder, project->GetPath().ToWx(), false);
}

bool XDocumentFiles::SaveDocumentAs(XFolderWindow* folder)
{
    if (folder == nullptr) {
        return false;
    }
    XProject* project = folder->GetProject();
    const wxString path = prompts.askPath(true, project->GetName().ToWx());
    if (path.empty()) {
        return false;
    }
    return SaveTo(folder, path, true);
}

bool XDocumentFiles::SaveTo(XFolderWindow* folder, const wxString& path, bool takeFileName)
{
    XProject* project = folder->GetProject();
    // The name is taken before saving, so that the history's "saved" news shows the document under its new
    // name; a failed save gives the old name back.
    const XString oldName = project->GetName();
    if (takeFileName) {
        project->SetName(XString::FromWx(FileNameOf(path)));
    }
    XString error;
    if (!project->Save(XString::FromWx(path), error)) {
        project->SetName(oldName);
        ShowFileError(error.ToWx());
        return false;
    }
    return true;
}

bool XDocumentFiles::SaveAllModified()
{
    // A save can show dialogs, so the documents are looked at afresh each time.
    for (size_t i = 0; i < frame.GetDocuments().size(); ++i) {
        XFolderWindow* folder = frame.GetDocuments()[i];
        if (folder->GetProject()->IsModified() && !SaveDocument(folder)) {
            return false;
        }
    }
    return true;
}

bool XDocumentFiles::ConfirmClose()
{
    const std::vector<XFolderWindow*> folders = frame.GetDocuments();
    if (std::none_of(folders.begin(), folders.end(),
                     [](const XFolderWindow* folder) { return folder->GetProject()->IsModified(); })) {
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

/*
 * Carries documents between the frame's tabs and files on disk, asking the user through
 * replaceable prompt functions. Opening reads a file into a separate project and hands it to the
 * frame only on success; both ways of saving end in SaveTo. FindOpenFile guards opening and saving
 * under a new path, so that one file does not belong to two tabs. The closing questions reuse
 * SaveDocument, and a false result travels back up to keep the tab or frame open.
 */
#include "app/XDocumentFiles.h"

#include "app/XMainFrame.h"
#include "document/XPageExporter.h"
#include "document/XProject.h"
#include "text/XTextTable.h"
#include "widgets/XFolderWindow.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <climits>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace
{
wxString FileNameOf(const wxString& path)
{
    return wxFileName(path).GetFullName();
}

// The file `path` names, absolute, with links and "." and ".." resolved as far as the file exists: two paths of
// one file give the same text.
wxString ResolvedPath(const wxString& path)
{
    // The path is made absolute first, because realpath works on the file system and fails for a
    // file that does not exist yet, such as a new save target. In that case only the text is
    // tidied: a missing "/a/b/../c.xfd" becomes "/a/c.xfd", with no links followed.
    wxFileName file(path);
    file.MakeAbsolute();
    const wxString absolute = file.GetFullPath();
    char resolved[PATH_MAX];
    if (realpath(absolute.utf8_str(), resolved) != nullptr) {
        return wxString::FromUTF8(resolved);
    }
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file.GetFullPath();
}
} // namespace

// DefaultPrompts reads `frame`, so `frame` must stay declared before `prompts` in the class:
// members are initialised in declaration order.
XDocumentFiles::XDocumentFiles(XMainFrame& frame) : frame(frame), prompts(DefaultPrompts()) {}

XDocumentFiles::Prompts XDocumentFiles::DefaultPrompts()
{
    // The lambdas capture this pointer by value and not `this`, so copies of the prompts do not
    // depend on this object, only on the frame being alive.
    XMainFrame* parent = &frame;
    Prompts real;
    real.askSave = [parent](const wxString& name) {
        const std::unique_ptr<wxMessageDialog> dialog = MakeSaveQuestion(parent, name);
        switch (dialog->ShowModal()) {
        case wxID_YES:
            return Answer::yes;
        case wxID_NO:
            return Answer::no;
        // Anything other than a plain Yes or No counts as cancel, so changes are not dropped
        // without an explicit answer.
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
    real.askExportPath = [parent](const wxString& suggestedName) {
        wxFileDialog dialog(parent, XTextTable::GuiWx("menu.export.name"), wxString(), suggestedName, exportFilter,
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, "filedlg");
        dialog.Centre(wxBOTH);
        if (dialog.ShowModal() != wxID_OK) {
            return wxString();
        }
        // A name typed without an extension takes the one of the chosen filter.
        wxString path = dialog.GetPath();
        const int filter = dialog.GetFilterIndex();
        // With the second filter chosen, index 1, "page" becomes "page.svg". The range check keeps
        // an index outside the extension table, including a negative one, from being used.
        if (XPageExporter::FormatOf(XString::FromWx(path)) == XPageExporter::Format::unknown && filter >= 0
            && filter < int(std::size(exportExtensions))) {
            path += exportExtensions[filter];
        }
        return path;
    };
    real.showError = [parent](const wxString& message, const wxString& caption) {
        MakeErrorMessage(parent, message, caption)->ShowModal();
    };
    return real;
}

std::unique_ptr<wxMessageDialog> XDocumentFiles::MakeSaveQuestion(wxWindow* parent, const wxString& name)
{
    auto dialog = std::make_unique<wxMessageDialog>(
        parent, XTextTable::GuiWith("warn.close.savechanges", XString::FromWx(name)).ToWx(),
        wxString::FromUTF8(XTextTable::Core("dlg.query.title")), wxYES_NO | wxCANCEL | wxICON_WARNING | wxCENTRE);
    dialog->SetYesNoCancelLabels(XTextTable::GuiWx("btn.yes.title"), XTextTable::GuiWx("btn.no.title"),
                                 XTextTable::GuiWx("btn.cancel.title"));
    return dialog;
}

std::unique_ptr<wxMessageDialog> XDocumentFiles::MakeErrorMessage(wxWindow* parent, const wxString& message,
                                                                   const wxString& caption)
{
    auto dialog = std::make_unique<wxMessageDialog>(parent, message, caption, wxOK | wxICON_ERROR | wxCENTRE);
    dialog->SetOKLabel(XTextTable::GuiWx("btn.ok.title"));
    return dialog;
}

void XDocumentFiles::SetPrompts(const Prompts& replacement)
{
    if (replacement.askSave) {
        prompts.askSave = replacement.askSave;
    }
    if (replacement.askPath) {
        prompts.askPath = replacement.askPath;
    }
    if (replacement.askExportPath) {
        prompts.askExportPath = replacement.askExportPath;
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
    // Two documents of one file would each overwrite the other's saves.
    if (XFolderWindow* open = FindOpenFile(path)) {
        frame.SelectDocument(open);
        return true;
    }
    // Load gets an absolute path, which names the same file even if the working directory changes
    // later.
    wxFileName file(path);
    file.MakeAbsolute();
    const wxString fullPath = file.GetFullPath();

    // The file is read into a document of its own that the frame shows only once it was read whole, so a
    // damaged file leaves no trace.
    XProject* project = new XProject;
    project->SetName(XString::FromWx(file.GetFullName()));
    XString error;
    // Until the load succeeds the project belongs to this method, which must delete it on failure.
    // After AddDocument it is the frame's, and it is not touched here again.
    if (!project->Load(XString::FromWx(fullPath), error)) {
        delete project;
        ShowFileError(error.ToWx(), false);
        return false;
    }
    frame.AddDocument(project);
    return true;
}

XFolderWindow* XDocumentFiles::FindOpenFile(const wxString& path) const
{
    const wxString wanted = ResolvedPath(path);
    for (XFolderWindow* folder : frame.GetDocuments()) {
        const XString& open = folder->GetProject()->GetPath();
        // A document never saved has no path and cannot match. It must be skipped, since an empty
        // path made absolute would turn into a location based on the working directory.
        if (!open.IsEmpty() && ResolvedPath(open.ToWx()) == wanted) {
            return folder;
        }
    }
    return nullptr;
}

bool XDocumentFiles::SaveDocument(XFolderWindow* folder)
{
    if (folder == nullptr) {
        return false;
    }
    XProject* project = folder->GetProject();
    // Without a path there is nowhere to write, so the user is asked; a cancel there comes back as
    // false. With a path the document keeps its present name, hence the false passed to SaveTo.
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
    // Two documents of one file would each overwrite the other's saves.
    XFolderWindow* other = FindOpenFile(path);
    // Choosing the document's own file is allowed and simply overwrites it; only a match in a
    // different tab is refused.
    if (other != nullptr && other != folder) {
        ShowFileError(XTextTable::GuiWith("err.file.save", XString::FromWx(path)).ToWx() + "\n"
                          + XTextTable::GuiWx("err.file.openelsewhere"),
                      true);
        return false;
    }
    return SaveTo(folder, path, true);
}

// Shared last step of both saves. With `takeFileName`, saving to "/tmp/plan.xfd" names the
// document "plan.xfd", extension included; without it the name stays. On failure the old name is
// set again in both cases, which changes nothing when it was not replaced.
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
        ShowFileError(error.ToWx(), true);
        return false;
    }
    return true;
}

bool XDocumentFiles::ExportCurrentPage(XFolderWindow* folder)
{
    if (folder == nullptr) {
        return false;
    }
    XProject* project = folder->GetProject();
    // GetName drops the extension, so a document named "plan.xfd" suggests "plan.png".
    const wxString path = prompts.askExportPath(wxFileName(project->GetName().ToWx()).GetName() + ".png");
    if (path.empty()) {
        return false;
    }
    XString error;
    // Export failures use the saving caption, as no separate one exists for exports.
    if (!XPageExporter().Export(*project, project->GetShownPage(), XString::FromWx(path), error)) {
        ShowFileError(error.ToWx(), true);
        return false;
    }
    return true;
}

bool XDocumentFiles::SaveAllModified()
{
    // A save can show dialogs, so the documents are looked at afresh each time.
    for (size_t i = 0; i < frame.GetDocuments().size(); ++i) {
        XFolderWindow* folder = frame.GetDocuments()[i];
        // The order of the test matters: an unmodified document is passed over without calling
        // SaveDocument, which could otherwise ask for a path.
        if (folder->GetProject()->IsModified() && !SaveDocument(folder)) {
            return false;
        }
    }
    return true;
}

// Asks first and closes nothing itself; the caller acts on the result. Documents saved before a
// later cancel stay saved, and one answered with No stays modified, so a cancelled close loses no
// edits.
bool XDocumentFiles::ConfirmClose()
{
    // Nothing closes while the questions are asked, so the tabs stay as they are now.
    for (XFolderWindow* folder : frame.GetDocuments()) {
        if (folder->GetProject()->IsModified()) {
            // The user sees the document the question is about.
            frame.SelectDocument(folder);
            if (!ConfirmCloseDocument(folder)) {
                return false;
            }
        }
    }
    return true;
}

bool XDocumentFiles::ConfirmCloseDocument(XFolderWindow* folder)
{
    XProject* project = folder != nullptr ? folder->GetProject() : nullptr;
    // No folder, or no changes, means nothing can be lost, so closing may go on without a
    // question.
    if (project == nullptr || !project->IsModified()) {
        return true;
    }
    switch (prompts.askSave(project->GetName().ToWx())) {
    case Answer::yes:
        // The result of the save decides: if the user says Yes but then cancels the path dialog,
        // or writing fails, false keeps the tab open.
        return SaveDocument(folder);
    case Answer::no:
        return true;
    case Answer::cancel:
    default:
        return false;
    }
}

void XDocumentFiles::ShowFileError(const wxString& message, bool saving)
{
    prompts.showError(message, XTextTable::GuiWx(saving ? "err.savefile" : "err.openfile"));
}

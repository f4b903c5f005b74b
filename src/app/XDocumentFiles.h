// The file commands of the main frame: new, open, save, save as and save all, and the questions asked before a
// document or the frame closes. The menus call it; the frame's close flows and the command line go through it.
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class wxMessageDialog;
class wxWindow;
class XFolderWindow;
class XMainFrame;
class XProject;

class XDocumentFiles
{
public:
    // What the user answers to "save changes?".
    enum class Answer
    {
        yes,
        no,
        cancel,
    };

    // The dialogs the file commands show. Tests replace them so that every flow runs without a real dialog.
    struct Prompts
    {
        // Asks whether to save the changes of the document named `name`.
        std::function<Answer(const wxString& name)> askSave;
        // Asks for a path to save to (`forSave`, suggesting `suggestedName`) or to open; empty when cancelled.
        std::function<wxString(bool forSave, const wxString& suggestedName)> askPath;
        // Asks for a file to export a page to, suggesting `suggestedName`; empty when cancelled.
        std::function<wxString(const wxString& suggestedName)> askExportPath;
        // Shows an error message with its caption.
        std::function<void(const wxString& message, const wxString& caption)> showError;
    };

    // Document file filters of the file dialogs.
    static constexpr const char* openFilter = "Quorel files(*.xfd)|*.xfd|All files(*.*)|*.*";
    static constexpr const char* saveFilter = "Quorel files(*.xfd)|*.xfd";
    // The export dialog's filters, in the order of exportExtensions.
    static constexpr const char* exportFilter = "PNG (*.png)|*.png|SVG (*.svg)|*.svg|PDF (*.pdf)|*.pdf";
    static constexpr const char* exportExtensions[] = {".png", ".svg", ".pdf"};

    // Starts with the real dialogs, children of `frame`.
    explicit XDocumentFiles(XMainFrame& frame);

    // Replaces the dialogs; an empty entry keeps the one there.
    void SetPrompts(const Prompts& replacement);
    const Prompts& GetPrompts() const { return prompts; }

    // A new document with one page in a new, selected tab, not modified.
    void NewDocument();
    // Asks for a file with the file dialog and opens it.
    void OpenDocument();
    // Opens the document file `path` as a new document in a new, selected tab, named after the file. A file
    // that cannot be read whole changes nothing: the error is shown ("打开文件出错"), no tab is added, the open
    // documents and the current page stay as they were, and false comes back. A file open already (the same file
    // by any path, links followed) is not read again: its tab is selected, and true comes back.
    bool OpenPath(const wxString& path);
    // The open document whose file is `path` (links followed), or null.
    XFolderWindow* FindOpenFile(const wxString& path) const;
    // Saves to the document's path, asking for one when it has none. False when cancelled or failed; a failure
    // is shown, and the file on disk and the document's modified state stay as they were.
    bool SaveDocument(XFolderWindow* folder);
    // Asks for a path and saves there; on success the document takes the file's name and path. False when
    // cancelled or failed, the document keeping its name, path and modified state; the file of another open
    // document is refused with a message.
    bool SaveDocumentAs(XFolderWindow* folder);
    // Asks for a file and writes the page the document of `folder` shows to it (XPageExporter), by the file's
    // extension. The document is not changed. False when cancelled or failed; a failure is shown as a failed
    // save is, and leaves no file behind.
    bool ExportCurrentPage(XFolderWindow* folder);
    // Saves every modified document in tab order, stopping at the first that is cancelled or fails (false).
    bool SaveAllModified();
    // Before the frame closes: one question for each modified document, in tab order, its tab selected while it
    // is asked about. Yes saves it, No leaves it unsaved and goes on to the next; false (the frame must stay open)
    // as soon as the user cancels or a document the user wants saved is not saved.
    bool ConfirmClose();
    // Before the tab of `folder` closes: the question for its document when it is modified. Yes saves it; false
    // (the tab must stay) when the user cancels or the document is not saved.
    bool ConfirmCloseDocument(XFolderWindow* folder);

    // The real dialogs, for the default prompts and for tests to look at without showing them. Both are children
    // of `parent`, centred on it, and say everything in the interface language, buttons included.
    // "Save the changes to “name”?" with Yes, No and Cancel.
    static std::unique_ptr<wxMessageDialog> MakeSaveQuestion(wxWindow* parent, const wxString& name);
    // An error message with an OK button.
    static std::unique_ptr<wxMessageDialog> MakeErrorMessage(wxWindow* parent, const wxString& message,
                                                              const wxString& caption);

private:
    bool SaveTo(XFolderWindow* folder, const wxString& path, bool takeFileName);
    // Shows `message` captioned "err.openfile" or "err.savefile".
    void ShowFileError(const wxString& message, bool saving);
    // The real dialogs.
    Prompts DefaultPrompts();

    XMainFrame& frame;
    Prompts prompts;
};

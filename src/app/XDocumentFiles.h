// The file commands of the main frame: new, open, save, save as and save all, and the questions asked before a
// document or the frame closes. The menus call it; the frame's close flows and the command line go through it.
#pragma once

#include <wx/string.h>

#include <functional>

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
        // Asks whether to save the changes; `name` is the document's name, empty when the question is about
        // every modified document at once.
        std::function<Answer(const wxString& name)> askSave;
        // Asks for a path to save to (`forSave`, suggesting `suggestedName`) or to open; empty when cancelled.
        std::function<wxString(bool forSave, const wxString& suggestedName)> askPath;
        // Shows an error message with its caption.
        std::function<void(const wxString& message, const wxString& caption)> showError;
    };

    // Document file filters of the file dialogs.
    static constexpr const char* openFilter = "Quorel files(*.xfd)|*.xfd|All files(*.*)|*.*";
    static constexpr const char* saveFilter = "Quorel files(*.xfd)|*.xfd";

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
    // documents and the current page stay as they were, and false comes back. A file open already is opened
    // again as a separate document.
    bool OpenPath(const wxString& path);
    // Saves to the document's path, asking for one when it has none. False when cancelled or failed; a failure
    // is shown, and the file on disk and the document's modified state stay as they were.
    bool SaveDocument(XFolderWindow* folder);
    // Asks for a path and saves there; on success the document takes the file's name and path. False when
    // cancelled or failed, the document keeping its name, path and modified state.
    bool SaveDocumentAs(XFolderWindow* folder);
    // Saves every modified document in tab order, stopping at the first that is cancelled or fails (false).
    bool SaveAllModified();
    // Before the frame closes: one question for all modified documents. Yes saves them all; false (the frame
    // must stay open) when the user cancels or any of them is not saved.
    bool ConfirmClose();
    // Before the tab of `folder` closes: the question for its document when it is modified. Yes saves it; false
    // (the tab must stay) when the user cancels or the document is not saved.
    bool ConfirmCloseDocument(XFolderWindow* folder);

private:
    bool SaveTo(XFolderWindow* folder, const wxString& path, bool takeFileName);
    void ShowFileError(const wxString& message);
    // The real dialogs.
    Prompts DefaultPrompts();

    XMainFrame& frame;
    Prompts prompts;
};

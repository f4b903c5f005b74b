// The file commands of the main frame: new, open, save, save as, and the questions asked before a document
// or the frame closes. The menus call it; the frame's close flows and the command line go through it.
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
        // Asks whether to save the changes of the document named `name`.
        std::function<Answer(const wxString& name)> askSave;
        // Asks for a path to save to (`forSave`) or to open; an empty string when the user cancels.
        std::function<wxString(bool forSave, const wxString& suggestedName)> askPath;
        // Shows an error message with its caption.
        std::function<void(const wxString& message, const wxString& caption)> showError;
    };

    explicit XDocumentFiles(XMainFrame& frame);

    // The real dialogs are the default; tests put their own in.
    void SetPrompts(const Prompts& replacement);
    const Prompts& GetPrompts() const { return prompts; }

    void NewDocument();
    // Asks for a file with the file dialog and opens it.
    void OpenDocument();
    // Opens the document file `path` in a new notebook tab. Nothing changes when it cannot be read: the error
    // is shown and false returned.
    bool OpenPath(const wxString& path);
    // Saves to the document's path, asking for one when it has none. False when cancelled or failed.
    bool SaveDocument(XFolderWindow* folder);
    // Asks for a path and saves there. False when cancelled or failed.
    bool SaveDocumentAs(XFolderWindow* folder);
    // Saves every modified document, stopping at the first that is cancelled or fails.
    bool SaveAllModified();
    // Puts the modified mark on the notebook captions of modified documents and takes it off the others.
    // Returns whether any caption changed.
    bool UpdateModifiedMarks();
    // Before the frame closes: asks for every modified document whether to save it. False when the frame
    // must stay open.
    bool ConfirmClose();

private:
    XMainFrame& frame;
    Prompts prompts;
};

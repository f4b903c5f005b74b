// One open document: a named, file-backed list of pages in document order, the document's print settings, and
// the one history all its pages share. It needs no window: documents are made, edited, saved and loaded as
// data, and the windows that show one listen to it (XProjectListener) and to its history (XHistoryListener).
//
// Every change goes through the history: the page operations below build a command and execute it, and the
// commands alone (friends of this class) change the pages and settings. The history alone keeps the saved mark.
#pragma once

#include "core/XArray.h"
#include "core/XString.h"
#include "document/XPage.h"
#include "editing/XCmdManager.h"

#include <wx/cmndata.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

class XCommand;
class XDataInputStream;
class XDataOutputStream;
class XProjectListener;

class XProject
{
public:
    // Paper sizes outside 1 .. this many millimetres are not believed; the page setup then counts as A4.
    static constexpr int maxPaperMm = 5000;
    static constexpr int a4WidthMm = 210;
    static constexpr int a4HeightMm = 297;

    // The document file's header: magic number, tag, and the newest version this program reads and writes.
    static constexpr int32_t fileMagic = int32_t(0xE08F924Bu);
    static constexpr const char* fileTag = ".XFD.";
    static constexpr int32_t fileVersion = 1;
    // Every page costs memory beyond its bytes in the file; a stored page count beyond this is taken for damage.
    static constexpr int maxPages = 100000;
    // Print settings beyond these are taken for damage.
    static constexpr int maxCopies = 9999;
    static constexpr int maxPrintQuality = 100000;
    // Where a new page's paper starts on the canvas, before snapping to the grid.
    static constexpr double pageOriginX = 200.0;
    static constexpr double pageOriginY = 150.0;

    // Named from "project.new.name" and the next document number of the run; A4 portrait with 15 mm margins;
    // no pages; an empty history; not modified.
    XProject();
    XProject(const XProject&) = delete;
    XProject& operator=(const XProject&) = delete;
    // Releases the pages, then deletes the history with its commands (which release the pages they hold).
    // Listeners must have gone before.
    ~XProject();

    // A new document: one blank page, nothing to undo, not modified. The caller owns it.
    static XProject* NewDocument();

    const XString& GetName() const { return name; }
    // The name shown for the document; not an edit of the document.
    void SetName(const XString& text) { name = text; }
    const XString& GetPath() const { return path; }
    void SetPath(const XString& text) { path = text; }

    // Whether the history's state differs from the one last saved.
    bool IsModified() const { return history.IsModified(); }
    XCmdManager& GetHistory() { return history; }
    const XCmdManager& GetHistory() const { return history; }
    // The one way a change reaches the document: the history runs the command and keeps it.
    void Execute(XCommand* cmd) { history.Execute(cmd); }

    // The paper size of the page setup in millimetres, A4 when the stored size is not believable.
    wxSize GetPageSize() const;
    // The paper of `setup` in millimetres as it lies on a page: as GetPageSize, width and height swapped when
    // `print` says landscape.
    static wxSize PaperOf(const wxPrintData& print, const wxPageSetupDialogData& setup);
    // The geometry of a page whose paper is `paperMm` millimetres: its pixels at the screen's resolution
    // (A4 at the fallback resolution when that gives no usable size), the desk around it, the paper at the
    // snapped page origin and scrolled there.
    static XPage::Geometry PaperGeometry(const wxSize& paperMm);
    const wxPrintData& GetPrintData() const { return printData; }
    const wxPageSetupDialogData& GetPageSetupData() const { return pageSetupData; }

    int GetPageCount() const { return int(pages.size()); }
    // The page at `index` in document order, or null.
    XPage* GetPage(int index) const;
    // The index of `page`, or -1 when it is not a page of this document.
    int IndexOfPage(const XPage* page) const;
    // The index of the page shown, -1 without pages. Documents store it.
    int GetShownPage() const { return shownPage; }

    // The user's operations on pages and settings. Each is one step of the history, or nothing at all when it
    // would change nothing.
    // A blank page (MakeBlankPage) as the last page, shown.
    void AddPage();
    // Nothing while the document has one page only or for an index out of range.
    void DeletePage(int index);
    // Gives page `index` the name `newName` without its leading and trailing blanks. Nothing for an unknown page,
    // an unchanged name, a name that is blank or one another page of the document has: page names are never empty
    // and never repeat within a document.
    void RenamePage(int index, const XString& newName);
    // The name RenamePage would give page `index`, or an empty name when it would refuse `newName`.
    XString UsablePageName(int index, const XString& newName) const;
    // Shows page `index`; nothing when it is shown already or out of range.
    void SwitchPage(int index);
    // Puts the pages in a new order: `order` gives, for each new position, the page's present index. An order
    // that is not a rearrangement of every page, or that moves none, changes nothing.
    void ReorderPages(const XArray<int>& order);
    // New print settings and page setup; every page takes the new paper (its size, origin and rulers), each
    // keeping where it is scrolled to.
    void ChangePrintSetup(const wxPrintData& print, const wxPageSetupDialogData& setup);

    // A blank page for this document, not yet part of it: sized from the page setup at the screen's
    // resolution, its paper at the snapped page origin, named "page.new.name" with the page count + 1, or the
    // first number above that gives a name no page of the document has.
    XPage* MakeBlankPage() const;

    // Listeners are told in the order they were added. Each must remove itself before it dies.
    void AddListener(XProjectListener* listener);
    void RemoveListener(XProjectListener* listener);

    // The number the next project will take.
    static int GetNextNumber();

    // Writes the document file to `target` through a temporary file in the same folder that replaces `target`
    // only when every byte is on disk; a target that is no regular file (a folder, a device, a pipe, a socket) is
    // refused. On success the path becomes `target` and the history marks the state saved. On failure `error`
    // is the message for the user ("err.file.save" naming the file, then the reason), the file that was there
    // is untouched and the project is exactly as it was, modified state included.
    bool Save(const XString& target, XString& error);
    // Reads the document file `source` into this new, empty project; only a regular file (or a link to one) is
    // read, and reading never waits on a pipe. False on any failure, with `error` the message for the user:
    // "err.file.open" or, when the medium failed, "err.file.read", naming the file, then the reason
    // ("err.file.notregular", "err.file.format", "err.version.high" or the system's). The project then holds a
    // partial read and is to be discarded whole, and the process-wide layer counter is as it was. On success
    // the path is `source`, the stored page is shown and nothing counts as modified.
    bool Load(const XString& source, XString& error);

    // The stream form of the document: header, print settings, page setup, the pages in document order and the
    // index of the shown page. Marks nothing as saved. False when the stream failed.
    bool Write(XDataOutputStream& out) const;
    // Reads the stream form as Load does. The first damaged value (short data, an impossible count, length or
    // setting, an unknown member type, a damaged page, bytes after the end) stops the read.
    bool Read(XDataInputStream& in, XString& error);
    // The print settings and page setup records alone.
    static void WritePrintData(XDataOutputStream& out, const wxPrintData& data);
    static bool ReadPrintData(XDataInputStream& in, wxPrintData& data);
    static void WritePageSetupData(XDataOutputStream& out, const wxPageSetupDialogData& data);
    static bool ReadPageSetupData(XDataInputStream& in, wxPageSetupDialogData& data);

private:
    // The changes the commands make; each tells the listeners.
    friend class XCmdPageAdd;
    friend class XCmdPageDel;
    friend class XCmdPageRename;
    friend class XCmdPageSwitch;
    friend class XCmdPageReorder;
    friend class XCmdPrintSetup;

    // Puts `page` at `index` (clamped), takes a reference and shows it.
    void InsertPage(int index, XPage* page);
    // Takes `page` out and drops the project's reference; removing the shown page shows the page that takes its
    // place, or the one before when it was the last.
    void RemovePage(XPage* page);
    // `order` holds exactly the present pages; the shown page stays shown.
    void ArrangePages(const std::vector<XPage*>& order);
    void ShowPage(int index);
    void SetPageName(XPage* page, const XString& newName);
    void SetPrintSetup(const wxPrintData& print, const wxPageSetupDialogData& setup);
    // Gives a page of this document new geometry and tells the listeners.
    void SetPageGeometry(XPage* page, const XPage::Geometry& geometry);

    bool HasPageNamed(const XString& name) const;

    template <class Call>
    void Tell(Call call);

    std::vector<XPage*> pages;  // document order; one reference held on each
    int shownPage = -1;
    wxPrintData printData;
    wxPageSetupDialogData pageSetupData;
    XString name;
    XString path;
    std::vector<XProjectListener*> listeners;  // not owned; each removes itself before it dies
    XCmdManager history;
};

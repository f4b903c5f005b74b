/*
 * Holds a document's pages, shown page and print settings, and moves them to and from files.
 * Requests such as DeletePage or ReorderPages check their arguments and hand a command to Execute,
 * whereas InsertPage, RemovePage and ArrangePages change the state directly and then tell the
 * listeners. The page list owns one reference on each page in it. Write and Read go through the
 * same values in the same order, so a change to one needs the other; Read appends to the page list
 * and therefore expects a project without pages.
 */
#include "document/XProject.h"

#include "core/XAtomicFile.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XFile.h"
#include "core/XLegacyText.h"
#include "document/XCmdPageAdd.h"
#include "document/XCmdPageDel.h"
#include "document/XCmdPageRename.h"
#include "document/XCmdPageReorder.h"
#include "document/XCmdPageSwitch.h"
#include "document/XCmdPrintSetup.h"
#include "document/XFileError.h"
#include "document/XPage.h"
#include "document/XProjectListener.h"
#include "editing/XEditContext.h"
#include "figures/XFigLayer.h"
#include "text/XTextTable.h"

#include <wx/paper.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace
{
// Shared by the whole process and used up by each XProject constructed, including one that a file
// is then loaded into.
int nextProjectNumber = 1;

constexpr int marginMm = 15;

// The smallest page record a file can hold: member type, an empty name, four integers, six doubles, no layers
// and no current layer. A stored page count must be backed by at least this many bytes per page.
constexpr int64_t minPageBytes = 4 + 4 + 4 * 4 + 6 * 8 + 4 + 4;

bool IsBelievablePaper(const wxSize& size)
{
    return size.x > 0 && size.y > 0 && size.x <= XProject::maxPaperMm && size.y <= XProject::maxPaperMm;
}

bool IsWithin(int32_t value, int32_t low, int32_t high)
{
    return value >= low && value <= high;
}

bool IsMillimetres(const wxPoint& point)
{
    return IsWithin(point.x, 0, XProject::maxPaperMm) && IsWithin(point.y, 0, XProject::maxPaperMm);
}

// The page-name pattern from the text table, used only when it formats exactly one number: a text file could
// hold any pattern, and a stray conversion would read arguments that are not there.
const char* PageNamePattern()
{
    // An escaped percent sign is stepped over as a pair, so "100%% %d" counts one number but "%%d"
    // none. Widths such as "%5d", other conversions and a lone percent sign at the end all fall
    // back to "%d".
    const char* pattern = XTextTable::Gui("page.new.name");
    int numbers = 0;
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (*p != '%') {
            continue;
        }
        if (p[1] == '%') {
            ++p;
        } else if (p[1] == 'd') {
            ++numbers;
            ++p;
        } else {
            return "%d";
        }
    }
    return numbers == 1 ? pattern : "%d";
}

// `text` without the blanks (spaces, tabs, line breaks, ideographic spaces) at either end.
XString WithoutBlanks(const XString& text)
{
    // Works on wide characters so that an ideographic space is one character; the 0x80 limit keeps
    // the argument within what isspace accepts. A text of blanks alone comes out empty.
    const wxString wide = text.ToWx();
    auto blank = [](wxUniChar c) { return c == 0x3000 || (c < 0x80 && std::isspace(int(c.GetValue()))); };
    size_t first = 0;
    size_t end = wide.length();
    while (first < end && blank(wide[first])) {
        ++first;
    }
    while (end > first && blank(wide[end - 1])) {
        --end;
    }
    return first == 0 && end == wide.length() ? text : XString::FromWx(wide.substr(first, end - first));
}

// The geometry of a blank page whose paper is `paperMm` millimetres at `paper` screen pixels.
XPage::Geometry BlankGeometry(const wxSize& paperMm, const wxSize& paper)
{
    double originX = XProject::pageOriginX;
    double originY = XProject::pageOriginY;
    XEditContext::Get().Snap(originX, originY);

    XPage::Geometry g;
    g.virtualWidth = paper.x + XPage::scrollMarginX;
    g.virtualHeight = paper.y + XPage::scrollMarginY;
    g.pageWidth = paper.x;
    g.pageHeight = paper.y;
    g.originX = std::trunc(originX);
    g.originY = std::trunc(originY);
    // Derived from the rounded pixel size, not from the resolution, so the paper measures its full
    // millimetres on the ruler: 794 / 210 is about 3.781. The millimetres must not be 0, which
    // PaperOf ensures.
    g.scaleX = double(paper.x) / paperMm.x;
    g.scaleY = double(paper.y) / paperMm.y;
    g.scrollX = int(g.originX);
    g.scrollY = int(g.originY);
    return g;
}
} // namespace

XProject::XProject()
{
    name.Format("%s%d", XTextTable::Gui("project.new.name"), nextProjectNumber++);

    printData.SetPaperId(wxPAPER_A4);
    printData.SetOrientation(wxPORTRAIT);
    pageSetupData = wxPageSetupDialogData(printData);
    // The paper database exists only while the toolkit runs; without it the size is set by hand.
    if (!IsBelievablePaper(pageSetupData.GetPaperSize())) {
        pageSetupData.SetPaperSize(wxSize(a4WidthMm, a4HeightMm));
    }
    pageSetupData.SetMarginTopLeft(wxPoint(marginMm, marginMm));
    pageSetupData.SetMarginBottomRight(wxPoint(marginMm, marginMm));
}

XProject::~XProject()
{
    // Gives back the reference InsertPage or Read took; a page that a command also holds lives on
    // until that command lets go.
    for (XPage* page : pages) {
        page->Release();
    }
    pages.clear();
}

XProject* XProject::NewDocument()
{
    XProject* project = new XProject;
    // Inserted directly rather than through AddPage, so the first page is no step the user could
    // undo; a new project has no listeners yet to be told.
    project->InsertPage(0, project->MakeBlankPage());
    return project;
}

wxSize XProject::GetPageSize() const
{
    const wxSize size = pageSetupData.GetPaperSize();
    return IsBelievablePaper(size) ? size : wxSize(a4WidthMm, a4HeightMm);
}

wxSize XProject::PaperOf(const wxPrintData& print, const wxPageSetupDialogData& setup)
{
    wxSize size = setup.GetPaperSize();
    if (!IsBelievablePaper(size)) {
        size = wxSize(a4WidthMm, a4HeightMm);
    }
    // The page setup keeps the paper upright; the orientation says how it lies.
    if (print.GetOrientation() == wxLANDSCAPE) {
        size = wxSize(size.y, size.x);
    }
    return size;
}

XPage::Geometry XProject::PaperGeometry(const wxSize& paperMm)
{
    XPage::Geometry geometry = BlankGeometry(paperMm, XPage::MmToPixels(paperMm.x, paperMm.y));
    // A size that MmToPixels gave as 0 is caught here, since paper needs at least 1 pixel each
    // way.
    if (!XPage::IsUsable(geometry)) {
        // The page setup or the screen gave no usable size; A4 at the fallback resolution stands in.
        const double pixelsPerMm = XPage::fallbackDotsPerInch / 25.4;
        geometry = BlankGeometry(wxSize(a4WidthMm, a4HeightMm),
                                 wxSize(int(std::lround(a4WidthMm * pixelsPerMm)),
                                        int(std::lround(a4HeightMm * pixelsPerMm))));
    }
    return geometry;
}

XPage* XProject::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? pages[size_t(index)] : nullptr;
}

bool XProject::HasPageNamed(const XString& name) const
{
    return std::any_of(pages.begin(), pages.end(), [&](const XPage* page) { return page->GetName().IsEqual(name); });
}

int XProject::IndexOfPage(const XPage* page) const
{
    const auto found = std::find(pages.begin(), pages.end(), page);
    return found == pages.end() ? -1 : int(found - pages.begin());
}

void XProject::AddPage()
{
    Execute(new XCmdPageAdd(this, MakeBlankPage()));
}

void XProject::DeletePage(int index)
{
    // The last page stays: Read refuses a file with no pages, so an emptied document could not be
    // opened again.
    if (GetPageCount() > 1 && GetPage(index) != nullptr) {
        Execute(new XCmdPageDel(this, GetPage(index)));
    }
}

void XProject::RenamePage(int index, const XString& newName)
{
    const XString name = UsablePageName(index, newName);
    XPage* page = GetPage(index);
    // An empty name stands for every refusal of UsablePageName, be it a missing page, blanks alone
    // or a duplicate. An unchanged name records no command.
    if (page != nullptr && !name.IsEmpty() && !page->GetName().IsEqual(name)) {
        Execute(new XCmdPageRename(this, page, name));
    }
}

XString XProject::UsablePageName(int index, const XString& newName) const
{
    const XString name = WithoutBlanks(newName);
    if (GetPage(index) == nullptr || name.IsEmpty()) {
        return XString();
    }
    for (int i = 0; i < GetPageCount(); ++i) {
        if (i != index && pages[size_t(i)]->GetName().IsEqual(name)) {
            return XString();
        }
    }
    return name;
}

void XProject::SwitchPage(int index)
{
    // Asking for the page already shown would only execute a command that changes nothing.
    if (index != shownPage && GetPage(index) != nullptr) {
        Execute(new XCmdPageSwitch(this, shownPage, index));
    }
}

// Entry i of the order is the present index of the page that goes to position i: pages A, B, C
// with 2, 0, 1 become C, A, B. Equal length, valid indices and no repeats together make it a
// complete rearrangement, so no page is lost or listed twice; anything else is ignored, as is an
// order that moves nothing.
void XProject::ReorderPages(const XArray<int>& order)
{
    if (order.Count() != GetPageCount()) {
        return;
    }
    std::vector<XPage*> arranged;
    std::vector<bool> used(pages.size(), false);
    bool moved = false;
    for (int i = 0; i < order.Count(); ++i) {
        const int from = order[i];
        if (from < 0 || from >= GetPageCount() || used[size_t(from)]) {
            return;
        }
        used[size_t(from)] = true;
        moved = moved || from != i;
        arranged.push_back(pages[size_t(from)]);
    }
    if (moved) {
        Execute(new XCmdPageReorder(this, pages, arranged));
    }
}

void XProject::ChangePrintSetup(const wxPrintData& print, const wxPageSetupDialogData& setup)
{
    Execute(new XCmdPrintSetup(this, print, setup));
}

// The number starts one past the page count: with two pages left, numbered 1 and 3, it tries 3,
// finds it taken and settles on 4. The page comes back without a reference taken here, for the
// caller to take over.
XPage* XProject::MakeBlankPage() const
{
    XString pageName;
    // A name a page already has (a page renamed, or one before it deleted) moves the number on; the count of
    // pages bounds the loop, since each number names at most one page.
    for (int number = GetPageCount() + 1; pageName.IsEmpty() || HasPageNamed(pageName); ++number) {
        pageName.Format(PageNamePattern(), number);
    }
    return new XPage(pageName, PaperGeometry(PaperOf(printData, pageSetupData)));
}

void XProject::AddListener(XProjectListener* listener)
{
    // Null and repeated listeners are ignored, so each is told once per event.
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(listener);
    }
}

void XProject::RemoveListener(XProjectListener* listener)
{
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

template <class Call>
void XProject::Tell(Call call)
{
    // A copy: a listener may remove itself while it is told.
    const std::vector<XProjectListener*> told = listeners;
    for (XProjectListener* listener : told) {
        call(*listener);
    }
}

void XProject::InsertPage(int index, XPage* page)
{
    // With three pages, index 9 appends and -1 puts the page first.
    index = std::max(0, std::min(index, GetPageCount()));
    page->IncRef();
    pages.insert(pages.begin() + index, page);
    // List and shown page are both up to date before anyone is told, so a listener may query the
    // project from its callback.
    shownPage = index;
    Tell([&](XProjectListener& l) { l.OnPageInserted(*this, index); });
    Tell([&](XProjectListener& l) { l.OnPageShown(*this, index); });
}

void XProject::RemovePage(XPage* page)
{
    const int index = IndexOfPage(page);
    if (index < 0) {
        return;
    }
    pages.erase(pages.begin() + index);
    const int shownBefore = shownPage;
    // The shown index moves down when a page before it goes, or when it now points past the end.
    // Of A, B, C, D with C shown, removing A keeps C at 1, removing C shows D at 2; removing the
    // only page leaves -1.
    if (index < shownPage || shownPage >= GetPageCount()) {
        --shownPage;
    }
    Tell([&](XProjectListener& l) { l.OnPageRemoved(*this, index, page); });
    // Removing a page behind the shown one changes neither the shown page nor its index, so
    // OnPageShown is not sent.
    if (index <= shownBefore && shownPage >= 0) {
        Tell([&](XProjectListener& l) { l.OnPageShown(*this, shownPage); });
    }
    // Last, because OnPageRemoved still receives the page and this may be its final reference.
    page->Release();
}

void XProject::ArrangePages(const std::vector<XPage*>& order)
{
    // Remembered by pointer, as its index changes with the order. The new order must hold the same
    // pages, because no references are taken or dropped here.
    XPage* shown = GetPage(shownPage);
    pages = order;
    shownPage = IndexOfPage(shown);
    Tell([&](XProjectListener& l) { l.OnPagesReordered(*this); });
    Tell([&](XProjectListener& l) { l.OnPageShown(*this, shownPage); });
}

void XProject::ShowPage(int index)
{
    if (GetPage(index) == nullptr) {
        return;
    }
    shownPage = index;
    Tell([&](XProjectListener& l) { l.OnPageShown(*this, index); });
}

void XProject::SetPageName(XPage* page, const XString& newName)
{
    // A page outside the list, such as one a command holds, is renamed without notice to the
    // listeners.
    const int index = IndexOfPage(page);
    page->SetName(newName);
    if (index >= 0) {
        Tell([&](XProjectListener& l) { l.OnPageRenamed(*this, index); });
    }
}

void XProject::SetPrintSetup(const wxPrintData& print, const wxPageSetupDialogData& setup)
{
    // Stores the settings only: the pages keep their paper, and no listener is told, until
    // SetPageGeometry is called for them.
    printData = print;
    pageSetupData = setup;
}

void XProject::SetPageGeometry(XPage* page, const XPage::Geometry& geometry)
{
    const int index = IndexOfPage(page);
    if (page->SetGeometry(geometry) && index >= 0) {
        Tell([&](XProjectListener& l) { l.OnPageGeometryChanged(*this, index); });
    }
}

int XProject::GetNextNumber()
{
    return nextProjectNumber;
}

bool XProject::Save(const XString& target, XString& error)
{
    XAtomicFile file(target);
    if (!file.Open()) {
        error = XFileError::Message("err.file.save", target,
                                    file.IsTargetNotRegular() ? XFileError::NotRegularReason()
                                                              : XFileError::SystemReason(file.GetSystemError()));
        return false;
    }
    XDataOutputStream out(file.GetDevice());
    // Up to a successful Commit every way out leaves path and saved mark as they were.
    if (!Write(out)) {
        error = XFileError::Message("err.file.save", target,
                                    XFileError::SystemReason(file.GetDevice()->GetSystemError()));
        file.Discard();
        return false;
    }
    if (!file.Commit()) {
        error = XFileError::Message("err.file.save", target, XFileError::SystemReason(file.GetSystemError()));
        return false;
    }
    // Only now that the file is in place does the document count as saved.
    path = target;
    history.MarkSaved();
    return true;
}

bool XProject::Load(const XString& source, XString& error)
{
    XFile file(source);
    if (!file.OpenRegularForReading()) {
        error = XFileError::Message("err.file.open", source,
                                    file.IsNotRegularFile() ? XFileError::NotRegularReason()
                                                            : XFileError::SystemReason(file.GetSystemError()));
        return false;
    }
    XDataInputStream in(&file);
    XString reason;
    // Settings and pages read before a failure stay in the project; only the path waits for
    // success.
    const bool ok = Read(in, reason);
    file.Close();
    if (!ok) {
        // The medium failed, not the format: its own reason is the one to show.
        error = file.HasError()
                    ? XFileError::Message("err.file.read", source, XFileError::SystemReason(file.GetSystemError()))
                    : XFileError::Message("err.file.open", source, reason);
        return false;
    }
    path = source;
    return true;
}

bool XProject::Write(XDataOutputStream& out) const
{
    out.WriteInt32(fileMagic).WriteCString(fileTag).WriteInt32(fileVersion);
    WritePrintData(out, printData);
    WritePageSetupData(out, pageSetupData);
    out.WriteInt32(GetPageCount());
    for (const XPage* page : pages) {
        out.WriteInt32(XPage::memberType);
        page->Write(out);
    }
    // An index of -1, for no shown page, is written as 0 because Read refuses negative indices.
    out.WriteInt32(std::max(shownPage, 0));
    return !out.HasFailed();
}

bool XProject::Read(XDataInputStream& in, XString& error)
{
    // Set in advance, so each rejection below has a reason; only a version that is too high
    // replaces it.
    error = XTextTable::Gui("err.file.format");
    // Reading figure layers moves the process-wide layer counter; a file that is not read whole leaves it alone.
    const int layerCounter = XFigLayer::GetLayerCounter();
    auto reject = [&]() {
        XFigLayer::SetLayerCounter(layerCounter);
        return in.Reject();
    };

    int32_t magic = 0;
    XString tag;
    int32_t version = -1;
    in.ReadInt32(magic);
    // The tag is read only when the magic number is right, so that a foreign file costs no string allocation.
    if (in.HasFailed() || magic != fileMagic) {
        return reject();
    }
    in.ReadString(tag).ReadInt32(version);
    if (in.HasFailed() || tag != fileTag || version < 0) {
        return reject();
    }
    // Versions from 0 up to the present one are all read by the same steps below.
    if (version > fileVersion) {
        error = XTextTable::Gui("err.version.high");
        return reject();
    }

    wxPrintData print;
    wxPageSetupDialogData setup;
    // Read into locals, so the project's settings change only when both sections are valid.
    if (!ReadPrintData(in, print) || !ReadPageSetupData(in, setup)) {
        return reject();
    }
    printData = print;
    pageSetupData = setup;

    int32_t count = 0;
    in.ReadInt32(count);
    // The 80 bytes required per page, 80,000 for a count of 1000, are checked before memory is
    // reserved, so a damaged count cannot demand a huge list. The product is 64-bit and cannot
    // overflow.
    if (in.HasFailed() || count < 1 || count > maxPages || !in.RequireBytes(count * minPageBytes)) {
        return reject();
    }
    pages.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        int32_t type = -1;
        in.ReadInt32(type);
        if (in.HasFailed() || type != XPage::memberType) {
            return reject();
        }
        XPage* page = new XPage;
        // Referenced and listed before it is read, so that a page that fails halfway is released
        // with the project.
        page->IncRef();
        pages.push_back(page);
        if (!page->Read(in)) {
            return reject();
        }
    }

    int32_t current = -1;
    in.ReadInt32(current);
    // Bytes after the last value mean the counts were misread: the file is not what it claims.
    if (in.HasFailed() || current < 0 || current >= count || in.BytesAvailable() > 0) {
        return reject();
    }
    shownPage = current;
    error = XString();
    return true;
}

void XProject::WritePrintData(XDataOutputStream& out, const wxPrintData& data)
{
    out.WriteBool(data.GetCollate());
    out.WriteInt32(int32_t(data.GetBin()));
    out.WriteBool(data.GetColour());
    out.WriteInt32(int32_t(data.GetDuplex()));
    out.WriteInt32(data.GetNoCopies());
    out.WriteInt32(int32_t(data.GetOrientation()));
    out.WriteInt32(int32_t(data.GetPaperId()));
    out.WriteString(XString::FromWx(data.GetPrinterName()));
    out.WriteInt32(data.GetQuality());
}

bool XProject::ReadPrintData(XDataInputStream& in, wxPrintData& data)
{
    bool collate = false;
    int32_t bin = 0;
    bool colour = false;
    int32_t duplex = 0;
    int32_t copies = 0;
    int32_t orientation = 0;
    int32_t paper = 0;
    XString printer;
    int32_t quality = 0;
    in.ReadBool(collate).ReadInt32(bin).ReadBool(colour).ReadInt32(duplex).ReadInt32(copies);
    in.ReadInt32(orientation).ReadInt32(paper);
    XLegacyText::ReadText(in, printer);
    in.ReadInt32(quality);
    // Everything is checked before the first setter, so a refused record leaves the caller's data
    // untouched, and before the casts, so that no number outside these ranges reaches the toolkit.
    // Quality may be negative: the toolkit's named qualities are, while positive values are a
    // resolution.
    if (in.HasFailed() || !IsWithin(bin, wxPRINTBIN_DEFAULT, wxPRINTBIN_USER)
        || !IsWithin(duplex, wxDUPLEX_SIMPLEX, wxDUPLEX_VERTICAL) || !IsWithin(copies, 1, maxCopies)
        || !IsWithin(orientation, wxPORTRAIT, wxLANDSCAPE) || !IsWithin(paper, wxPAPER_NONE, wxPAPER_A1)
        || !IsWithin(quality, wxPRINT_QUALITY_DRAFT, maxPrintQuality)) {
        return in.Reject();
    }
    data.SetCollate(collate);
    data.SetBin(wxPrintBin(bin));
    data.SetColour(colour);
    data.SetDuplex(wxDuplexMode(duplex));
    data.SetNoCopies(copies);
    data.SetOrientation(wxPrintOrientation(orientation));
    data.SetPaperId(wxPaperSize(paper));
    data.SetPrinterName(printer.ToWx());
    data.SetQuality(quality);
    return true;
}

void XProject::WritePageSetupData(XDataOutputStream& out, const wxPageSetupDialogData& data)
{
    out.WriteBool(data.GetDefaultMinMargins());
    out.WriteBool(data.GetEnableMargins());
    out.WriteBool(data.GetEnableOrientation());
    out.WriteBool(data.GetEnablePaper());
    out.WriteBool(data.GetEnablePrinter());
    out.WriteBool(data.GetEnableHelp());
    out.WriteBool(data.GetDefaultInfo());
    // ReadPageSetupData relies on this order: top left, bottom right, then the two minimum
    // margins.
    for (const wxPoint& point : {data.GetMarginTopLeft(), data.GetMarginBottomRight(), data.GetMinMarginTopLeft(),
                                 data.GetMinMarginBottomRight()}) {
        out.WriteInt32(point.x).WriteInt32(point.y);
    }
    out.WriteInt32(int32_t(data.GetPaperId()));
    out.WriteInt32(data.GetPaperSize().x).WriteInt32(data.GetPaperSize().y);
}

bool XProject::ReadPageSetupData(XDataInputStream& in, wxPageSetupDialogData& data)
{
    // Filled in the order the seven flags are written, which the numbered setters below depend on.
    bool flags[7] = {};
    for (bool& flag : flags) {
        in.ReadBool(flag);
    }
    wxPoint margins[4];
    for (wxPoint& point : margins) {
        int32_t x = 0;
        int32_t y = 0;
        in.ReadInt32(x).ReadInt32(y);
        point = wxPoint(x, y);
    }
    int32_t paper = 0;
    int32_t width = 0;
    int32_t height = 0;
    in.ReadInt32(paper).ReadInt32(width).ReadInt32(height);
    // A paper size of 0 is accepted, unlike in IsBelievablePaper; GetPageSize and PaperOf then use
    // A4.
    if (in.HasFailed() || !IsWithin(paper, wxPAPER_NONE, wxPAPER_A1) || !IsWithin(width, 0, maxPaperMm)
        || !IsWithin(height, 0, maxPaperMm)) {
        return in.Reject();
    }
    for (const wxPoint& point : margins) {
        if (!IsMillimetres(point)) {
            return in.Reject();
        }
    }
    data.SetDefaultMinMargins(flags[0]);
    data.EnableMargins(flags[1]);
    data.EnableOrientation(flags[2]);
    data.EnablePaper(flags[3]);
    data.EnablePrinter(flags[4]);
    data.EnableHelp(flags[5]);
    data.SetDefaultInfo(flags[6]);
    data.SetMarginTopLeft(margins[0]);
    data.SetMarginBottomRight(margins[1]);
    data.SetMinMarginTopLeft(margins[2]);
    data.SetMinMarginBottomRight(margins[3]);
    // The id goes first: setting it makes the toolkit work out a size from its own tables, which
    // the stored size must then replace.
    data.SetPaperId(wxPaperSize(paper));
    // Sets the paper id too when the size is one the toolkit knows.
    data.SetPaperSize(wxSize(width, height));
    return true;
}

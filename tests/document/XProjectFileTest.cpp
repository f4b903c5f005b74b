// The document file: header, print settings, page setup, the pages and the shown page, written and read with no
// window; documents made, edited through commands, saved and read again.
#include "document/XProject.h"

#include "XSampleDocument.h"
#include "core/XBuffer.h"
#include "core/XByteArray.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFig.h"
#include "figures/XDrawing.h"
#include "figures/XFigLayer.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XRectFig.h"
#include "support/StreamTestSupport.h"
#include "text/XTextTable.h"

#include <gtest/gtest.h>
#include <wx/paper.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
// What a read left behind. The project is kept even after a refusal, so that a test can check that
// it has no pages. It sits behind a pointer, so the result can be returned by value without
// copying a project.
struct XReadResult
{
    bool ok = false;
    XString error;
    std::unique_ptr<XProject> project = std::make_unique<XProject>();
};

XReadResult ReadDocument(const XByteArray& bytes)
{
    XReadResult result;
    XBuffer buffer(bytes);
    EXPECT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    result.ok = result.project->Read(in, result.error);
    // A refusal must also mark the stream as failed and a success must not; this is checked on
    // each read, whichever test asks for it.
    EXPECT_EQ(result.ok, !in.HasFailed());
    return result;
}

// The message expected for damaged or foreign contents. A version that is too new has a message of
// its own.
const XString FormatError()
{
    return XString("无法识别的文件格式");
}

// Offsets in a document whose printer name is empty.
constexpr int headerBytes = 4 + 4 + 6 + 4;
// Print settings start at 18: magic number 4, tag length 4, tag with its zero byte 6, version 4.
constexpr int printAt = headerBytes;
// 31 bytes: collate flag, bin, colour flag, duplex mode, copies, orientation, paper id, printer
// name, quality. The empty name takes 4 length bytes and its zero byte; a longer one would shift
// what follows it.
constexpr int printBytes = 1 + 4 + 1 + 4 + 4 + 4 + 4 + (4 + 1) + 4;
constexpr int setupAt = printAt + printBytes;
// 51 bytes from offset 49: seven single bytes, eight margin values, the paper id, then the paper
// width and height. The page count therefore stands at 100.
constexpr int setupBytes = 7 + 8 * 4 + 4 + 8;
constexpr int countAt = setupAt + setupBytes;

// The magic number comes first, then the tag length 6, the tag's six bytes and version 1, with
// numbers stored high byte first. The offsets patched in the tests below rest on this layout.
TEST(ProjectFile, StartsWithMagicTagAndVersion)
{
    const XByteArray bytes = DocumentBytes(*SampleDocument({"one"}));
    EXPECT_EQ("E0 8F 92 4B 00 00 00 06 2E 58 46 44 2E 00 00 00 00 01", Hex(XByteArray(bytes.Data(), headerBytes)));
}

TEST(ProjectFile, WritesPagesInDocumentOrderAndTheShownPage)
{
    // Page b is shown and stands in the middle. After the delete and the undo it must be back
    // between a and c and shown again, and the file must follow that order.
    std::unique_ptr<XProject> document = SampleDocument({"a", "b", "c"}, 1);
    // A page deleted and brought back stands where it stood.
    document->DeletePage(1);
    document->GetHistory().Undo();

    XReadResult read = ReadDocument(DocumentBytes(*document));
    ASSERT_TRUE(read.ok);
    EXPECT_EQ("a [b] c", Pages(*read.project));
    // A document just read counts as saved and has no steps to undo.
    EXPECT_FALSE(read.project->IsModified());
    EXPECT_EQ(0, read.project->GetHistory().GetUndoCount());
}

TEST(ProjectFile, ReadsVersionsUpToItsOwnAndRefusesNewerOnes)
{
    const XByteArray bytes = DocumentBytes(*SampleDocument({"one"}));
    struct Case
    {
        int32_t version;
        bool ok;
        const char* error;
    };
    // Version 0 is still accepted. A number above 1 gets its own message, since such a file may be
    // sound but newer; a negative number is treated as damage.
    const Case cases[] = {
        {0, true, ""},
        {1, true, ""},
        {2, false, "文件版本太高，无法打开"},
        {1000, false, "文件版本太高，无法打开"},
        {-1, false, "无法识别的文件格式"},
    };
    for (const Case& c : cases) {
        // The version stands at 14, after 4 + 4 + 6 bytes.
        XReadResult read = ReadDocument(PatchedInt32(bytes, 14, c.version));
        EXPECT_EQ(c.ok, read.ok) << c.version;
        EXPECT_EQ(XString(c.error), read.error) << c.version;
        // The right side is true or false and compares as 1 or 0, so a refused document must have
        // no pages.
        EXPECT_EQ(c.ok ? 1 : 0, read.project->GetPageCount() > 0) << c.version;
    }
}

TEST(ProjectFile, RefusesAForeignMagicNumberOrTag)
{
    const XByteArray bytes = DocumentBytes(*SampleDocument({"one"}));
    struct Case
    {
        const char* what;
        XByteArray bytes;
    };
    XByteArray otherTag(bytes.Data(), bytes.Length());
    // Byte 11 is the fourth of the tag's six, which start at 8. The length stays right, so only
    // the tag's contents are wrong.
    otherTag.Replace(11, 1, "E", 1);
    // The magic row holds the proper four bytes in reverse order, as a writer with the other byte
    // order would store them. The rows at 4 change the tag's length field, where a huge or
    // negative value must end in a refusal.
    const Case cases[] = {
        {"magic", PatchedInt32(bytes, 0, 0x4B928FE0)},
        {"tag", otherTag},
        {"tag without its zero byte", PatchedInt32(bytes, 4, 5)},
        {"no tag", PatchedInt32(bytes, 4, 0)},
        {"tag longer than the file", PatchedInt32(bytes, 4, 0x7FFFFFFF)},
        {"negative tag length", PatchedInt32(bytes, 4, -6)},
        {"empty", XByteArray()},
    };
    for (const Case& c : cases) {
        XReadResult read = ReadDocument(c.bytes);
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_EQ(FormatError(), read.error) << c.what;
        EXPECT_EQ(0, read.project->GetPageCount()) << c.what;
    }
}

TEST(ProjectFile, PrintSettingsAndPageSetupSurviveARoundTripByteForByte)
{
    std::unique_ptr<XProject> document = SampleDocument({"one"});
    wxPrintData print = document->GetPrintData();
    print.SetCollate(true);
    print.SetBin(wxPRINTBIN_MANUAL);
    print.SetColour(false);
    print.SetDuplex(wxDUPLEX_VERTICAL);
    print.SetNoCopies(3);
    print.SetOrientation(wxLANDSCAPE);
    print.SetPaperId(wxPAPER_LETTER);
    // A name outside ASCII, so that its encoding has to survive as well.
    print.SetPrinterName(wxString::FromUTF8("办公室打印机"));
    print.SetQuality(wxPRINT_QUALITY_LOW);
    wxPageSetupDialogData setup = document->GetPageSetupData();
    // The eight margin values all differ, and the print data and the page setup carry different
    // paper ids, so a field stored in another's place shows up.
    setup.SetMarginTopLeft(wxPoint(10, 12));
    setup.SetMarginBottomRight(wxPoint(14, 16));
    setup.SetMinMarginTopLeft(wxPoint(3, 4));
    setup.SetMinMarginBottomRight(wxPoint(5, 6));
    setup.SetDefaultMinMargins(true);
    setup.EnableHelp(true);
    setup.EnablePrinter(false);
    setup.SetPaperId(wxPAPER_A3);
    setup.SetPaperSize(wxSize(297, 420));
    // Both structures were copies until here; this call puts the new values into the document.
    document->ChangePrintSetup(print, setup);
    const XByteArray bytes = DocumentBytes(*document);

    XReadResult read = ReadDocument(bytes);
    ASSERT_TRUE(read.ok);
    const wxPrintData& p = read.project->GetPrintData();
    EXPECT_TRUE(p.GetCollate());
    EXPECT_EQ(wxPRINTBIN_MANUAL, p.GetBin());
    EXPECT_FALSE(p.GetColour());
    EXPECT_EQ(wxDUPLEX_VERTICAL, p.GetDuplex());
    EXPECT_EQ(3, p.GetNoCopies());
    EXPECT_EQ(wxLANDSCAPE, p.GetOrientation());
    EXPECT_EQ(wxPAPER_LETTER, p.GetPaperId());
    EXPECT_EQ(wxString::FromUTF8("办公室打印机"), p.GetPrinterName());
    EXPECT_EQ(wxPRINT_QUALITY_LOW, p.GetQuality());
    const wxPageSetupDialogData& s = read.project->GetPageSetupData();
    EXPECT_EQ(wxPoint(10, 12), s.GetMarginTopLeft());
    EXPECT_EQ(wxPoint(14, 16), s.GetMarginBottomRight());
    EXPECT_EQ(wxPoint(3, 4), s.GetMinMarginTopLeft());
    EXPECT_EQ(wxPoint(5, 6), s.GetMinMarginBottomRight());
    EXPECT_TRUE(s.GetDefaultMinMargins());
    EXPECT_TRUE(s.GetEnableHelp());
    EXPECT_FALSE(s.GetEnablePrinter());
    EXPECT_EQ(wxPAPER_A3, s.GetPaperId());
    EXPECT_EQ(wxSize(297, 420), read.project->GetPageSize());
    EXPECT_FALSE(read.project->IsModified());

    // Writing the document again covers the fields not compared above. Ids are left out, as they
    // change on reading.
    EXPECT_TRUE(
        SameExceptIds(bytes, DocumentIds(*document), DocumentBytes(*read.project), DocumentIds(*read.project)));
}

TEST(ProjectFile, ReadsAPrinterNameStoredInTheChineseCodePage)
{
    const XByteArray bytes = DocumentBytes(*SampleDocument({"one"}));
    // The empty printer name (00 00 00 01 00) becomes 打印 in GBK: B4 F2 D3 A1.
    const int nameAt = printAt + 1 + 4 + 1 + 4 + 4 + 4 + 4;
    // The file is put together from three pieces: what stands before the name at offset 40, the
    // GBK name with length 5 (4 bytes and the zero byte), and what follows the 5 bytes of the
    // empty name.
    XByteArray legacy(bytes.Data(), nameAt);
    const char gbk[] = {0, 0, 0, 5, '\xB4', '\xF2', '\xD3', '\xA1', 0};
    legacy.Append(gbk, int(sizeof gbk));
    legacy.Append(bytes.Data() + nameAt + 5, bytes.Length() - nameAt - 5);

    XReadResult read = ReadDocument(legacy);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(wxString::FromUTF8("打印"), read.project->GetPrintData().GetPrinterName());
}

TEST(ProjectFile, RefusesImpossibleSettingsCountsAndIndexes)
{
    const XByteArray bytes = DocumentBytes(*SampleDocument({"one", "two"}));
    // The shown page is the last number in the file, 4 bytes long.
    const int afterPages = bytes.Length() - 4;
    // The offsets follow from the sizes added up above: in the print settings the duplex mode is
    // at 1 + 4 + 1 = 6 and the quality at 22 + 5 = 27. After the page count at 100 come the first
    // page's member type at 104 and the length of its name at 108.
    struct Case
    {
        const char* what;
        int at;
        int32_t value;
    };
    // Each row patches one 32-bit field of an otherwise sound document, often to a value just
    // outside its range. Duplex modes are 0 to 2, orientations 1 and 2, and the named qualities -1
    // to -4, so 3, 3 and -5 are the first beyond. With two pages in the file, a count of 3 is one
    // too many and a shown page of 2 is one past the last index.
    const Case cases[] = {
        {"paper bin", printAt + 1, 99},
        {"negative paper bin", printAt + 1, -1},
        {"duplex mode", printAt + 6, 3},
        {"no copies", printAt + 10, 0},
        {"too many copies", printAt + 10, XProject::maxCopies + 1},
        {"orientation", printAt + 14, 3},
        {"paper id", printAt + 18, 100000},
        {"printer name longer than the file", printAt + 22, 1 << 30},
        {"negative printer name length", printAt + 22, -2},
        {"print quality", printAt + 27, -5},
        {"negative margin", setupAt + 7, -1},
        {"huge margin", setupAt + 7 + 12, XProject::maxPaperMm + 1},
        {"page setup paper id", setupAt + 7 + 32, -1},
        {"negative paper width", setupAt + 7 + 36, -210},
        {"huge paper height", setupAt + 7 + 40, 1 << 30},
        {"no pages", countAt, 0},
        {"negative page count", countAt, -1},
        {"more pages than the file holds", countAt, 3},
        {"too many pages", countAt, XProject::maxPages + 1},
        {"huge page count", countAt, 0x7FFFFFFF},
        {"unknown member type", countAt + 4, 1},
        {"negative member type", countAt + 4, -1},
        {"page name longer than the file", countAt + 8, 1 << 30},
        {"shown page past the last", afterPages, 2},
        {"negative shown page", afterPages, -1},
    };
    for (const Case& c : cases) {
        XReadResult read = ReadDocument(PatchedInt32(bytes, c.at, c.value));
        EXPECT_FALSE(read.ok) << c.what;
        EXPECT_EQ(FormatError(), read.error) << c.what;
    }
}

TEST(ProjectFile, EveryTruncationIsRefused)
{
    const XByteArray bytes = DocumentBytes(*SampleDocument({"one", "two"}, 1));
    // The end may fall inside a number, a name or a drawing, or just before the shown page, and
    // the reader has to notice it in each place.
    for (int length = 0; length < bytes.Length(); ++length) {
        XReadResult read = ReadDocument(XByteArray(bytes.Data(), length));
        EXPECT_FALSE(read.ok) << length;
        EXPECT_EQ(FormatError(), read.error) << length;
    }
    // The whole file opens, so the refusals above come from the missing bytes alone.
    EXPECT_TRUE(ReadDocument(bytes).ok);
    XByteArray longer(bytes.Data(), bytes.Length());
    // The file must end right after the shown page; a byte left over is taken as damage.
    longer.Append("\0", 1);
    EXPECT_FALSE(ReadDocument(longer).ok) << "a byte after the end";
}

TEST(ProjectFile, DamagedBytesNeverCrashOrOpenHalfADocument)
{
    const XByteArray bytes = DocumentBytes(*SampleDocument({"one", "two"}, 1));
    // In the high byte of a number, 0x7F makes it huge and 0x80 or 0xFF makes it negative; 0x00
    // and 0x01 give small counts and short lengths.
    const unsigned char values[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
    for (int at = 0; at < bytes.Length(); ++at) {
        for (unsigned char value : values) {
            XByteArray damaged(bytes.Data(), bytes.Length());
            const char byte = char(value);
            damaged.Replace(at, 1, &byte, 1);
            XReadResult read = ReadDocument(damaged);
            // A read may succeed here, because some replacements put back the byte that was there
            // and others give another valid value. It must then deliver both pages: a count
            // changed from 2 to 1 leaves the second page's bytes over, which is refused.
            if (!read.ok) {
                EXPECT_FALSE(read.error.IsEmpty()) << at;
            } else {
                EXPECT_EQ(2, read.project->GetPageCount()) << at;
            }
        }
    }
}

TEST(ProjectFile, AFailedSaveKeepsPathAndModifiedState)
{
    std::unique_ptr<XProject> document = SampleDocument({"one"});
    document->SetPath("/kept/path.xfd");
    // Takes the document one step past its saved point, so that it counts as modified before the
    // save is tried.
    document->AddPage();
    XString error;
    EXPECT_FALSE(document->Save("/nonexistent-folder/sub/plan.xfd", error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_NE(std::string::npos, std::string(error.CStr()).find("/nonexistent-folder/sub/plan.xfd"));
    EXPECT_EQ(XString("/kept/path.xfd"), document->GetPath());
    EXPECT_TRUE(document->IsModified());
    // Steps back to the saved point. Had the failed save moved that point, the document would
    // count as modified here.
    document->GetHistory().Undo();
    EXPECT_FALSE(document->IsModified());  // the saved point did not move
}

// Gives each test a folder of its own, since GoogleTest builds a new fixture object for each test.
class ProjectFileOnDisk : public ::testing::Test
{
protected:
    // mkdtemp writes the real name over the six X in folder, so the array must be writable and
    // Path gives a usable name only after this.
    void SetUp() override { ASSERT_NE(nullptr, mkdtemp(folder)); }
    void TearDown() override
    {
        // This also takes the pipes, folders and links that tests leave behind. A link is removed
        // itself, not what it points to.
        const std::string command = std::string("rm -rf '") + folder + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
    }
    XString Path(const char* name) const { return (std::string(folder) + "/" + name).c_str(); }
    // Reads the raw bytes for comparison with what a document writes in memory. A file that cannot
    // be opened gives an empty array, so it shows up as a mismatch.
    static XByteArray FileBytes(const XString& path)
    {
        XByteArray bytes;
        if (FILE* file = std::fopen(path.CStr(), "rb")) {
            char chunk[4096];
            size_t got = 0;
            while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
                bytes.Append(chunk, int(got));
            }
            std::fclose(file);
        }
        return bytes;
    }

    // The name has 26 characters and a zero byte, and mkdtemp keeps its length, so 32 is enough.
    char folder[32] = "/tmp/quorel-project-XXXXXX";
};

TEST_F(ProjectFileOnDisk, ASavedFileLoadsAndTheSaveMarksTheDocumentSaved)
{
    std::unique_ptr<XProject> document = SampleDocument({"one", "two"}, 1);
    // Adds a third page and shows it, which is why the loaded document below opens at 第3页 and not
    // at "two".
    document->AddPage();
    XString error;
    ASSERT_TRUE(document->Save(Path("plan.xfd"), error)) << error.CStr();
    EXPECT_EQ(Path("plan.xfd"), document->GetPath());
    EXPECT_FALSE(document->IsModified());
    // The save marks a point in the history. One step back from it counts as modified, and the
    // redo that returns to it does not.
    document->GetHistory().Undo();
    EXPECT_TRUE(document->IsModified());
    document->GetHistory().Redo();
    EXPECT_FALSE(document->IsModified());

    XProject loaded;
    ASSERT_TRUE(loaded.Load(Path("plan.xfd"), error)) << error.CStr();
    EXPECT_EQ(Path("plan.xfd"), loaded.GetPath());
    EXPECT_EQ("one two [第3页]", Pages(loaded));
    EXPECT_FALSE(loaded.IsModified());

    // A failed load must not leave its path behind, or the project would claim a file that it
    // never read.
    XProject missing;
    EXPECT_FALSE(missing.Load(Path("gone.xfd"), error));
    EXPECT_NE(std::string::npos, std::string(error.CStr()).find("gone.xfd"));
    EXPECT_TRUE(missing.GetPath().IsEmpty());
}

// The layer counter is the process's, not the document's: it is put back before each write, so that the bytes
// compared are the document's alone.
TEST_F(ProjectFileOnDisk, EditedThroughCommandsSavedAndReadAgainGivesTheSameBytesAndUndoGivesTheOriginal)
{
    std::unique_ptr<XProject> document(XProject::NewDocument());
    // Added straight to the drawing and not through the history, and before the original bytes are
    // taken, so undoing the commands leaves it in place.
    document->GetPage(0)->GetDrawing()->AddFig(new XRectFig(10, 20, 30, 40));
    const int counter = XFigLayer::GetLayerCounter();
    const XByteArray original = DocumentBytes(*document);

    document->AddPage();
    document->AddPage();
    document->RenamePage(0, "平面图");
    XArray<int> order;
    for (int index : {2, 0, 1}) {
        order.Append(index);
    }
    // Each entry is the old index of the page that is to stand there: 2, 0, 1 puts 第3页 first, then
    // 平面图, then 第2页. Deleting index 0 removes 第3页 and leaves the two expected below.
    document->ReorderPages(order);
    document->DeletePage(0);
    document->SwitchPage(0);
    wxPageSetupDialogData setup = document->GetPageSetupData();
    setup.SetMarginTopLeft(wxPoint(20, 20));
    document->ChangePrintSetup(document->GetPrintData(), setup);
    EXPECT_EQ("[平面图] 第2页", Pages(*document));

    XString error;
    XFigLayer::SetLayerCounter(counter);
    ASSERT_TRUE(document->Save(Path("edited.xfd"), error)) << error.CStr();
    const XByteArray saved = FileBytes(Path("edited.xfd"));
    EXPECT_EQ(DocumentBytes(*document), saved);

    XProject loaded;
    ASSERT_TRUE(loaded.Load(Path("edited.xfd"), error)) << error.CStr();
    // Reading a document sets the counter, so it has to be put back before the loaded one is
    // written.
    XFigLayer::SetLayerCounter(counter);
    EXPECT_TRUE(SameExceptIds(saved, DocumentIds(*document), DocumentBytes(loaded), DocumentIds(loaded)));
    // The rectangle was added to the first page, later renamed 平面图, so finding it here shows that
    // the contents moved with the page.
    EXPECT_EQ(1, loaded.GetPage(0)->GetDrawing()->GetFigs().Count());

    while (document->GetHistory().GetUndoCount() > 0) {
        document->GetHistory().Undo();
    }
    EXPECT_TRUE(document->IsModified());  // the state saved was the edited one
    XFigLayer::SetLayerCounter(counter);
    // No ids are left out here: undo has to bring the document back to the same bytes. Hex text
    // makes a mismatch readable.
    EXPECT_EQ(Hex(original), Hex(DocumentBytes(*document)));
}

TEST_F(ProjectFileOnDisk, AFailedReadLeavesTheLayerCounterAsItWas)
{
    std::unique_ptr<XProject> document = SampleDocument({"one", "two"});
    // Written with 500 and read with 7 in force, so the value found after a read tells where it
    // came from.
    XFigLayer::SetLayerCounter(500);
    const XByteArray bytes = DocumentBytes(*document);
    XFigLayer::SetLayerCounter(7);
    // The second page's drawing is cut off: the first page's figure layer has set the counter by then.
    EXPECT_FALSE(ReadDocument(XByteArray(bytes.Data(), bytes.Length() - 30)).ok);
    EXPECT_EQ(7, XFigLayer::GetLayerCounter());
    // A read that succeeds does take over the counter stored in the file; the failed one had to
    // restore the 7.
    EXPECT_TRUE(ReadDocument(bytes).ok);
    EXPECT_EQ(500, XFigLayer::GetLayerCounter());
}
// Every message names the file and says what failed in the interface's language; the system's reason may
// follow. Nothing but a regular file is read, and a named pipe does not make the read wait.
TEST_F(ProjectFileOnDisk, LoadFailuresNameTheFileAndSayWhatFailed)
{
    std::unique_ptr<XProject> document = SampleDocument({"one"});
    XString error;
    ASSERT_TRUE(document->Save(Path("whole.xfd"), error)) << error.CStr();
    const XByteArray bytes = FileBytes(Path("whole.xfd"));
    {
        std::FILE* junk = std::fopen(Path("junk.xfd").CStr(), "wb");
        ASSERT_NE(nullptr, junk);
        std::fputs("not a drawing", junk);
        std::fclose(junk);
    }
    // Opening a pipe for reading normally waits for a writer, and there is none here, so the kind
    // of file has to be found out without waiting.
    ASSERT_EQ(0, mkfifo(Path("pipe.xfd").CStr(), 0600));
    ASSERT_EQ(0, mkdir(Path("folder.xfd").CStr(), 0700));

    struct Case
    {
        const char* name;
        const char* reason;  // the second line
    };
    // The reason for the missing file is taken from strerror, because its wording belongs to the C
    // library; the other reasons are the program's own text.
    const Case cases[] = {
        {"junk.xfd", "无法识别的文件格式"},
        {"pipe.xfd", "这不是普通文件：只能打开和保存普通文件"},
        {"folder.xfd", "这不是普通文件：只能打开和保存普通文件"},
        {"missing.xfd", std::strerror(ENOENT)},
    };
    alarm(10);  // a read that waited on the pipe would end the program rather than hang it
    for (const Case& c : cases) {
        XProject read;
        EXPECT_FALSE(read.Load(Path(c.name), error)) << c.name;
        // The whole message is compared: a first line with the full path in Chinese quotation
        // marks, then the reason on a second line.
        const std::string expected = std::string("无法打开文件“") + Path(c.name).CStr() + "”。\n" + c.reason;
        EXPECT_EQ(expected, error.CStr()) << c.name;
        EXPECT_TRUE(read.GetPath().IsEmpty()) << c.name;
    }
    // Cancels the alarm, which would otherwise end the program during a later test.
    alarm(0);
    // The refused loads must leave the pipe and the folder what they were.
    for (const char* name : {"pipe.xfd", "folder.xfd"}) {
        struct stat info;
        ASSERT_EQ(0, stat(Path(name).CStr(), &info));
        EXPECT_FALSE(S_ISREG(info.st_mode)) << name;
    }
}

TEST_F(ProjectFileOnDisk, SaveFailuresNameTheFileKeepTheOldOneAndSayWhatFailed)
{
    std::unique_ptr<XProject> document = SampleDocument({"one"});
    // Leaves something unsaved, so that a failed save which marked the document as saved would
    // show.
    document->AddPage();
    ASSERT_EQ(0, mkfifo(Path("pipe.xfd").CStr(), 0600));
    ASSERT_EQ(0, mkdir(Path("folder.xfd").CStr(), 0700));
    // The link leads to a device, so a save has to judge what the link points to and not just the
    // link.
    ASSERT_EQ(0, symlink("/dev/null", Path("device.xfd").CStr()));
    struct Case
    {
        XString path;
        const char* reason;
    };
    // The last row lies in a folder that does not exist, so the system's own reason is expected
    // after the first line.
    const Case cases[] = {
        {Path("pipe.xfd"), "这不是普通文件：只能打开和保存普通文件"},
        {Path("folder.xfd"), "这不是普通文件：只能打开和保存普通文件"},
        {Path("device.xfd"), "这不是普通文件：只能打开和保存普通文件"},
        {Path("missing/plan.xfd"), std::strerror(ENOENT)},
    };
    for (const Case& c : cases) {
        XString error;
        EXPECT_FALSE(document->Save(c.path, error)) << c.path.CStr();
        const std::string expected = std::string("无法保存文件“") + c.path.CStr() + "”。\n" + c.reason;
        EXPECT_EQ(expected, error.CStr());
        EXPECT_TRUE(document->IsModified());
    }
    struct stat info;
    ASSERT_EQ(0, stat(Path("pipe.xfd").CStr(), &info));
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    // lstat looks at the link itself, where stat would follow it to /dev/null. A save that put a
    // new file in place of the path would leave a regular file here.
    ASSERT_EQ(0, lstat(Path("device.xfd").CStr(), &info));
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}
} // namespace

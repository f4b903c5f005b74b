// The file commands on a real main frame: documents saved and opened again, damaged files refused without a
// trace, saves that fail keeping the old file and the modified state, the questions before closing, and the
// modified marks on the tabs. The dialogs are replaced by a script.
#include "app/XDocumentFiles.h"

#include "app/XMainFrame.h"
#include "core/XByteArray.h"
#include "document/XPage.h"
#include "document/XPageExporter.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XGridLayer.h"
#include "figures/XLayer.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XRectFig.h"
#include "text/XTextTable.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <dirent.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Answer = XDocumentFiles::Answer;

void Spill(const std::string& path, const std::string& contents)
{
    // Truncation matters because loops write one path again and again, and the tail of an earlier
    // file must not survive. The string carries its own length, so zero bytes are written like
    // others.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << contents;
}

bool Exists(const std::string& path)
{
    struct stat info;
    // stat follows links, and any failure of it counts as absent, including a missing parent
    // folder.
    return stat(path.c_str(), &info) == 0;
}

wxString Utf8(const char* text)
{
    // Names the encoding outright, since the plain conversion from char* goes through the current
    // locale and could spoil the Chinese texts.
    return wxString::FromUTF8(text);
}

// What the dialogs answer, and what they were asked.
struct XScript
{
    std::vector<Answer> answers;   // taken in order; cancel when used up
    std::vector<wxString> paths;   // taken in order; cancelled when used up
    int saveQuestions = 0;
    std::vector<wxString> askedNames;  // the documents the save questions named, in order
    std::vector<wxString> suggestedNames;
    std::vector<std::pair<wxString, wxString>> errors;  // message, caption

    // The closures keep a pointer to this script, so it must outlive their use and stay at its
    // address. Assigning a fresh XScript over it is fine: the closures then see the new answers
    // and the emptied records.
    XDocumentFiles::Prompts Prompts()
    {
        XDocumentFiles::Prompts prompts;
        prompts.askSave = [this](const wxString& name) {
            // Recorded before the answers are looked at, so a question that finds no scripted
            // answer is still counted and named.
            ++saveQuestions;
            askedNames.push_back(name);
            if (answers.empty()) {
                return Answer::cancel;
            }
            const Answer answer = answers.front();
            answers.erase(answers.begin());
            return answer;
        };
        // The unnamed bool is ignored, so every path question put through askPath draws on the
        // same queue, whatever its kind.
        prompts.askPath = [this](bool, const wxString& suggested) {
            // Noted even when the question is then cancelled; tests use the size of this list as
            // the number of path questions asked.
            suggestedNames.push_back(suggested);
            if (paths.empty()) {
                return wxString();
            }
            // An empty string queued here acts as a cancelled dialog, just as a used-up queue
            // does. The close and quit tests use that to cancel at a chosen point.
            const wxString path = paths.front();
            paths.erase(paths.begin());
            return path;
        };
        prompts.askExportPath = [this](const wxString& suggested) {
            // Exports share the path queue and the list of suggestions with the other path
            // questions, so a test that mixes them must queue its paths in the order they are
            // asked for.
            suggestedNames.push_back(suggested);
            if (paths.empty()) {
                return wxString();
            }
            const wxString path = paths.front();
            paths.erase(paths.begin());
            return path;
        };
        prompts.showError = [this](const wxString& message, const wxString& caption) {
            errors.emplace_back(message, caption);
        };
        return prompts;
    }
};

class DocumentFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Made with new and never deleted directly: a wxWidgets frame goes through Destroy, which
        // defers the deletion until idle processing.
        frame = new XMainFrame(nullptr, wxID_ANY, "Quorel", wxDefaultPosition, wxSize(1000, 800));
        frame->Show();
        notebook = frame->GetNotebook();
        files = &frame->GetDocumentFiles();
        // Done before any file command runs, because a real modal dialog would wait for a user and
        // hang the test.
        files->SetPrompts(script.Prompts());

        std::string pattern = ::testing::TempDir() + "quorel-files-XXXXXX";
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer that ends
        // in a zero byte. The unique folder keeps tests from seeing each other's files.
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        ASSERT_NE(nullptr, mkdtemp(name.data()));
        folder = name.data();
    }
    void TearDown() override
    {
        // A test may have closed the frame itself, which has then already been put on the list of
        // objects awaiting deletion.
        if (frame != nullptr && !wxPendingDelete.Member(frame)) {
            frame->Destroy();
        }
        // Idle processing deletes the pending frame now, so that it is gone before its folder is
        // removed and before the next test builds another.
        wxTheApp->ProcessIdle();
        const std::string command = "rm -rf '" + folder + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
    }

    std::string PathOf(const char* name) const { return folder + "/" + name; }

    // Closes every document without asking.
    void CloseEverything()
    {
        // Only askSave is filled in. Answering no means that no path is needed, so the other
        // callbacks stay empty.
        XDocumentFiles::Prompts discard;
        discard.askSave = [](const wxString&) { return Answer::no; };
        files->SetPrompts(discard);
        for (XFolderWindow* document : frame->GetDocuments()) {
            frame->CloseDocument(document);
        }
        // The script is put back here, so a test that installs callbacks of its own must do so
        // after calling this.
        files->SetPrompts(script.Prompts());
    }

    XFolderWindow* Document(size_t index) const
    {
        // Null for an index past the last tab, and also for a tab that is not a document window.
        return index < notebook->GetPageCount() ? dynamic_cast<XFolderWindow*>(notebook->GetPage(index)) : nullptr;
    }
    static XPage* PageOf(XFolderWindow* document, int index) { return document->GetProject()->GetPage(index); }
    static XCmdManager* History(XFolderWindow* document) { return &document->GetProject()->GetHistory(); }

    // A new document with `pages` pages, each added as the page command does (so it is modified when pages > 1).
    XFolderWindow* NewDocument(int pages = 1)
    {
        // A new document becomes the current one, which is how its window is found here. With
        // `pages` at 1 the loop does not run and the document stays unmodified.
        files->NewDocument();
        XFolderWindow* document = frame->GetCurrentDocument();
        for (int i = 1; i < pages; ++i) {
            document->GetProject()->AddPage();
        }
        return document;
    }

    // A document whose pages hold figures and layers of every kind; the second page is shown.
    XFolderWindow* RichDocument()
    {
        XFolderWindow* document = NewDocument(3);
        for (int i = 0; i < 3; ++i) {
            XDrawing* drawing = PageOf(document, i)->GetDrawing();
            // Page i gets i + 1 figures: one on the first page, two on the second at x 20 and 60,
            // three on the third. Together with the shifting y and the height 10 + i further down,
            // this makes each page different, so pages stored in the wrong order would show.
            for (int f = 0; f <= i; ++f) {
                auto* fig = new XRectFig(20 + 40 * f, 30 + 10 * i, 60, 40);
                fig->SetName("figure");
                fig->SetText("文字 text");
                drawing->AddFig(fig);
            }
            // The cast holds because a layer of GridType was asked for. A hidden grid puts a
            // setting other than plain visibility into the file.
            auto* grid = static_cast<XGridLayer*>(XFigFactory::Instance().CreateLayer(XLayer::GridType));
            grid->SetHidden(true);
            drawing->AddLayer(grid);
            XLayer* plain = XFigFactory::Instance().CreateLayer(XLayer::PlainType);
            // One ASCII name and otherwise a Chinese one, so that a length counted in characters
            // instead of bytes would upset the reading of the file.
            plain->SetName(i == 0 ? "notes" : "备注");
            drawing->AddLayer(plain);
            XLayer* upper = XFigFactory::Instance().CreateLayer(XLayer::FigType);
            drawing->AddLayer(upper);
            upper->AddFig(new XRectFig(100, 100, 10, 10 + i));
        }
        document->GetProject()->RenamePage(1, "Plan 平面图");
        // The second page is shown so that the stored page index is 1 and not a value a fresh
        // document would have anyway.
        document->GetProject()->SwitchPage(1);
        return document;
    }

    static std::vector<int32_t> Ids(XFolderWindow* document)
    {
        // Collected page after page, and within a page in write order, so two documents with the
        // same content give lists that correspond position by position. SameExceptIds takes such
        // lists beside the bytes of both files.
        std::vector<int32_t> ids;
        for (int i = 0; i < document->GetProject()->GetPageCount(); ++i) {
            const std::vector<int32_t> page = IdsInWriteOrder(*PageOf(document, i)->GetDrawing());
            ids.insert(ids.end(), page.begin(), page.end());
        }
        return ids;
    }

    // Layer names with their figure counts, bottom first.
    static std::string Shape(XPage* page)
    {
        // An empty layer called notes contributes "notes:0 ". Figure ids stay out of the text, so
        // a document and its reopened copy can be compared directly.
        std::string shape;
        for (const XLayer* layer : page->GetDrawing()->GetLayers()) {
            shape += std::string(layer->GetName().CStr()) + ":" + std::to_string(layer->GetFigs().Count()) + " ";
        }
        return shape;
    }

    static XByteArray Bytes(const std::string& path)
    {
        // Read through a string so that the length comes from the file and embedded zero bytes are
        // kept.
        const std::string text = Slurp(path);
        return XByteArray(text.data(), int(text.size()));
    }

    XMainFrame* frame = nullptr;     // destroyed by TearDown
    wxAuiNotebook* notebook = nullptr;
    XDocumentFiles* files = nullptr;  // the frame's
    XScript script;
    std::string folder;
};

TEST_F(DocumentFiles, SavingWhatWasOpenedWritesTheSameBytes)
{
    // The round trip runs from the rich document to a file, through a copy of that file into a
    // second document, and out again under a third name. What the reader drops or the writer
    // changes makes the first and last files differ.
    XFolderWindow* original = RichDocument();
    const std::string first = PathOf("first.xfd");
    script.paths = {first};
    ASSERT_TRUE(files->SaveDocument(original));
    EXPECT_EQ(Utf8("first.xfd"), notebook->GetPageText(0));

    // The file is open in the first tab; its copy opens as a document of its own.
    const std::string copy = PathOf("copy.xfd");
    Spill(copy, Slurp(first));
    ASSERT_TRUE(files->OpenPath(copy));
    ASSERT_EQ(2u, notebook->GetPageCount());
    XFolderWindow* opened = Document(1);
    EXPECT_EQ(opened, frame->GetCurrentDocument());
    EXPECT_EQ(Utf8("copy.xfd"), notebook->GetPageText(1));
    EXPECT_FALSE(opened->GetProject()->IsModified());
    ASSERT_EQ(3, opened->GetProject()->GetPageCount());
    EXPECT_EQ(1, opened->GetProject()->GetShownPage());
    EXPECT_EQ(XString("Plan 平面图"), PageOf(opened, 1)->GetName());
    // Opening must also move the edit context: the current controller has to be the one on the
    // canvas now shown, or commands would act on the page behind it.
    EXPECT_EQ(opened->GetShownPageWindow()->GetCanvas()->GetController(), XEditContext::Get().GetCurrentController());
    // Only the shown page has a window.
    EXPECT_EQ(nullptr, opened->GetPageWindow(0));
    EXPECT_EQ(nullptr, opened->GetPageWindow(2));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Shape(PageOf(original, i)), Shape(PageOf(opened, i))) << i;
    }

    const std::string second = PathOf("second.xfd");
    script.paths = {second};
    ASSERT_TRUE(files->SaveDocumentAs(opened));
    // Both documents are alive at once with ids of their own, so the comparison allows for the ids
    // and demands equality elsewhere.
    EXPECT_TRUE(SameExceptIds(Bytes(first), Ids(original), Bytes(second), Ids(opened)));

    // The shown page is scrolled as stored, and a page behind another tab is once it is shown.
    for (int index : {1, 0}) {
        const XPage::Geometry stored = PageOf(original, index)->GetGeometry();
        opened->GetProject()->SwitchPage(index);
        // Starting at -1 keeps the loop from ending before the window has been asked for its
        // position.
        int x = -1;
        int y = -1;
        // The toolkit sizes a newly shown window from its event loop.
        for (int i = 0; i < 200 && (x != stored.scrollX || y != stored.scrollY); ++i) {
            // Each round lets pending events run and waits 10 ms, so the limit of 200 rounds gives
            // the window at least two seconds. The loop ends early once both coordinates match.
            wxYield();
            wxMilliSleep(10);
            opened->GetShownPageWindow()->GetViewStart(&x, &y);
        }
        EXPECT_EQ(stored.scrollX, x) << index;
        EXPECT_EQ(stored.scrollY, y) << index;
        // Keeps the check above meaningful: with a stored value of 0, a window that was never
        // scrolled would pass as well.
        EXPECT_GT(stored.scrollY, 0);
    }
}

TEST_F(DocumentFiles, EveryTruncatedFileIsRefusedWithoutATrace)
{
    XFolderWindow* kept = NewDocument(2);
    const std::string whole = PathOf("whole.xfd");
    script.paths = {whole};
    ASSERT_TRUE(files->SaveDocument(kept));
    kept->GetProject()->AddPage();  // the open document is modified and must stay so
    const XByteArray bytes = Bytes(whole);
    // These three are taken before the first attempt and compared afterwards, so that a half-read
    // file cannot leave a changed current page, used-up layer numbers or stray child windows
    // behind.
    XCanvasController* current = XEditContext::Get().GetCurrentController();
    const int layerCounter = XFigLayer::GetLayerCounter();
    const size_t windows = notebook->GetChildren().GetCount();

    const std::string cut = PathOf("cut.xfd");
    const wxString message = Utf8(("无法打开文件“" + cut + "”。\n无法识别的文件格式").c_str());
    // The lengths run from 0, an empty file, to one byte short of the whole. Each cut must be
    // noticed, wherever in the structure it falls.
    for (int length = 0; length < bytes.Length(); ++length) {
        Spill(cut, std::string(bytes.Data(), size_t(length)));
        // Emptied for each attempt, so that exactly one message belongs to this length.
        script.errors.clear();
        EXPECT_FALSE(files->OpenPath(cut)) << length;
        ASSERT_EQ(1u, script.errors.size()) << length;
        EXPECT_EQ(message, script.errors[0].first) << length;
        EXPECT_EQ(Utf8("打开文件出错"), script.errors[0].second) << length;
        EXPECT_EQ(1u, notebook->GetPageCount()) << length;
        EXPECT_EQ(current, XEditContext::Get().GetCurrentController()) << length;
        EXPECT_EQ(layerCounter, XFigLayer::GetLayerCounter()) << length;
    }
    // The open document has three pages though its file has two, so this also shows that the
    // attempts did not replace it with what is on disk.
    EXPECT_EQ(3, kept->GetProject()->GetPageCount());
    EXPECT_TRUE(kept->GetProject()->IsModified());
    EXPECT_EQ(windows, notebook->GetChildren().GetCount()) << "no window of a refused file is left";
    EXPECT_TRUE(files->OpenPath(whole));
}

TEST_F(DocumentFiles, HostileCountsAndLengthsAreRefused)
{
    NewDocument();
    const std::string whole = PathOf("whole.xfd");
    script.paths = {whole};
    ASSERT_TRUE(files->SaveDocument(frame->GetCurrentDocument()));
    const XByteArray bytes = Bytes(whole);
    const size_t windows = notebook->GetChildren().GetCount();

    // Every four-byte field position, set to values no count or length may take.
    const int32_t values[] = {-1, 0x7FFFFFFF, int32_t(0x80000000), 0x00100000};
    const std::string spoilt = PathOf("spoilt.xfd");
    int refused = 0;
    // The position advances one byte at a time, not four, since fields need not be aligned. A file
    // of n bytes gives n - 3 positions with four attempts each.
    for (int at = 0; at + 4 <= bytes.Length(); ++at) {
        for (int32_t value : values) {
            // The patched array is a temporary that lives until the end of this statement, long
            // enough for its bytes to be copied into the string. Patching keeps the length, so
            // that of the original serves.
            Spill(spoilt, std::string(PatchedInt32(bytes, at, value).Data(), size_t(bytes.Length())));
            script.errors.clear();
            if (files->OpenPath(spoilt)) {
                // Some fields take any value (a coordinate, a flag); the document then opened whole.
                EXPECT_TRUE(frame->CloseDocument(Document(1))) << at;
            } else {
                ++refused;
                EXPECT_EQ(1u, script.errors.size()) << at;
            }
            EXPECT_EQ(1u, notebook->GetPageCount()) << at;
        }
    }
    // Guards against a loop that never met a refusal, in which case its checks of the error
    // messages would not have run at all.
    EXPECT_GT(refused, 0);
    // Closed documents may still await deletion, so their windows have to be cleared away before
    // the children are counted.
    wxTheApp->ProcessIdle();
    EXPECT_EQ(windows, notebook->GetChildren().GetCount());
}

// A figure whose geometry no document of the program holds (the transforms fuzzing found to hang or break the
// paint, with the dashed pen of the first) makes the whole file refused and opened nowhere; the same figure
// rotated and scaled at the far corner of the largest page opens.
TEST_F(DocumentFiles, AFigureOfImpossibleGeometryIsRefusedWithoutATrace)
{
    // This document stays in the first tab throughout, which is why a file that opens is found at
    // index 1.
    NewDocument();
    XCanvasController* current = XEditContext::Get().GetCurrentController();
    const size_t windows = notebook->GetChildren().GetCount();
    const double far = 2 * XPage::maxPageExtent;
    struct Case
    {
        const char* what;
        std::function<void(XFig&)> shape;
        bool opens;
    };
    const Case cases[] = {
        {"rotated and scaled up 20 times about the far corner",
         [&](XFig& fig) {
             fig.Rotate(150);
             // Scaling by 20 with an offset of -19 * far leaves the corner where it is, as 20 *
             // far - 19 * far = far, while a point 300 short of it ends up 6000 short. The figure
             // is thus large and far out but still has to be accepted.
             fig.SetTransform(fig.GetTransform().Multiply(XMatrix(20, 0, 0, 20, -19 * far, -19 * far)));
         },
         true},
        {"stretched until a dashed stroke never ends",
         [](XFig& fig) { fig.SetTransform(XMatrix(1, 1e10, 0, 1, 0, 0)); }, false},
        {"moved beyond the toolkit's range", [](XFig& fig) { fig.SetTransform(XMatrix(1, 0, 0, 1, 1e12, 0)); },
         false},
        {"scaled until the font size turns negative",
         [](XFig& fig) { fig.SetTransform(XMatrix(1, 0, 0, 262144, 0, 0)); }, false},
    };
    const std::string path = PathOf("figure.xfd");
    for (const Case& c : cases) {
        // Written with no window: painting the hostile figures is what must never happen.
        std::unique_ptr<XProject> written(XProject::NewDocument());
        auto* fig = new XRectFig(far - 300, far - 200, 300, 200);
        fig->SetPen(XPen(XColour::Black(), 2.0, XPen::Dash));
        fig->SetText("文字 text");
        c.shape(*fig);
        written->GetPage(0)->GetDrawing()->AddFig(fig);
        XString error;
        // Saving is expected to succeed for the hostile figures too; the refusal belongs to the
        // reading side.
        ASSERT_TRUE(written->Save(XString(path.c_str()), error)) << error.CStr();
        // Read after the written project was built, so that layers made for it do not count
        // against the attempt to open the file.
        const int layerCounter = XFigLayer::GetLayerCounter();

        script.errors.clear();
        if (c.opens) {
            ASSERT_TRUE(files->OpenPath(path)) << c.what;
            const XList<XFig*>& figs = PageOf(Document(1), 0)->GetDrawing()->GetFigs();
            ASSERT_EQ(1, figs.Count()) << c.what;
            // Compared for equality without a tolerance: the transform must survive the file
            // exactly.
            EXPECT_EQ(fig->GetTransform(), (*figs.begin())->GetTransform()) << c.what;
            // Closed because the next case saves to the same path and must have its file read
            // afresh.
            EXPECT_TRUE(frame->CloseDocument(Document(1))) << c.what;
            continue;
        }
        EXPECT_FALSE(files->OpenPath(path)) << c.what;
        ASSERT_EQ(1u, script.errors.size()) << c.what;
        EXPECT_EQ(Utf8(("无法打开文件“" + path + "”。\n无法识别的文件格式").c_str()), script.errors[0].first)
            << c.what;
        EXPECT_EQ(1u, notebook->GetPageCount()) << c.what;
        EXPECT_EQ(current, XEditContext::Get().GetCurrentController()) << c.what;
        EXPECT_EQ(layerCounter, XFigLayer::GetLayerCounter()) << c.what;
    }
    wxTheApp->ProcessIdle();
    EXPECT_EQ(windows, notebook->GetChildren().GetCount()) << "no window of a refused file is left";
}

TEST_F(DocumentFiles, OpeningReportsNewerVersionsAndMissingFiles)
{
    NewDocument();
    const std::string whole = PathOf("whole.xfd");
    script.paths = {whole};
    ASSERT_TRUE(files->SaveDocument(frame->GetCurrentDocument()));
    const std::string newer = PathOf("newer.xfd");
    // Putting 2 at offset 14 is what must bring the answer that the version is too high. The
    // offset is tied to the file's layout, so a change before that field has to be followed here.
    const XByteArray bytes = PatchedInt32(Bytes(whole), 14, 2);
    Spill(newer, std::string(bytes.Data(), size_t(bytes.Length())));

    // Opening a pipe for reading normally blocks until someone writes to it, so a loader that did
    // not recognise it in time would hang this test instead of failing it.
    ASSERT_EQ(0, mkfifo(PathOf("pipe.xfd").c_str(), 0600));
    struct Case
    {
        std::string path;
        std::string reason;  // after the line naming the file
    };
    // Each reason is expected word for word after the line naming the file. The one for the
    // missing file comes from strerror, so it follows the system's own wording.
    const Case cases[] = {
        {newer, "文件版本太高，无法打开"},
        {PathOf("missing.xfd"), std::strerror(ENOENT)},
        {folder, "这不是普通文件：只能打开和保存普通文件"},  // a folder is no document
        {PathOf("pipe.xfd"), "这不是普通文件：只能打开和保存普通文件"},  // nor is a pipe, which never ends
    };
    for (const Case& c : cases) {
        script.errors.clear();
        EXPECT_FALSE(files->OpenPath(c.path)) << c.path;
        ASSERT_EQ(1u, script.errors.size()) << c.path;
        EXPECT_EQ(Utf8("打开文件出错"), script.errors[0].second);
        EXPECT_EQ(Utf8(("无法打开文件“" + c.path + "”。\n" + c.reason).c_str()), script.errors[0].first);
        EXPECT_EQ(1u, notebook->GetPageCount());
    }
}

// Two documents of one file would each overwrite the other's saves: opening a file that is open already, by any
// path to it, selects its tab instead.
TEST_F(DocumentFiles, OpeningAFileThatIsOpenSelectsItsTab)
{
    NewDocument(2);
    const std::string path = PathOf("twice.xfd");
    script.paths = {path};
    ASSERT_TRUE(files->SaveDocument(frame->GetCurrentDocument()));
    // The saved document is in the first tab and a second, unsaved one is about to take the next,
    // so that there is another tab to be moved away from.
    XFolderWindow* saved = Document(0);
    NewDocument();
    // The target is relative, and a relative target is resolved from the link's own folder, so the
    // link works whatever the working directory is.
    ASSERT_EQ(0, symlink("twice.xfd", PathOf("link.xfd").c_str()));
    // The folder has to exist for a path through "sub/.." to resolve on disk.
    ASSERT_EQ(0, mkdir(PathOf("sub").c_str(), 0700));
    // The working directory belongs to the whole process, so it is remembered here and restored
    // once the relative paths have been tried.
    const std::string cwd = wxGetCwd().utf8_str().data();
    ASSERT_EQ(0, chdir(folder.c_str()));

    const std::string ways[] = {path, PathOf("link.xfd"), PathOf("sub/../twice.xfd"), PathOf("./twice.xfd"),
                                "twice.xfd", "sub/../link.xfd"};
    for (const std::string& way : ways) {
        // The other tab is brought forward before each attempt; otherwise the check of the current
        // document would pass even if OpenPath did nothing.
        notebook->SetSelection(1);
        EXPECT_TRUE(files->OpenPath(Utf8(way.c_str()))) << way;
        EXPECT_EQ(2u, notebook->GetPageCount()) << way;
        EXPECT_EQ(saved, frame->GetCurrentDocument()) << way;
        // The lookup by itself must agree with opening: it resolves the same spellings to the same
        // document.
        EXPECT_EQ(saved, files->FindOpenFile(Utf8(way.c_str()))) << way;
    }
    // File > Open goes the same way.
    notebook->SetSelection(1);
    script.paths = {PathOf("link.xfd")};
    files->OpenDocument();
    EXPECT_EQ(2u, notebook->GetPageCount());
    EXPECT_EQ(saved, frame->GetCurrentDocument());
    EXPECT_TRUE(script.errors.empty());
    // A path that no open document has gives null.
    EXPECT_EQ(nullptr, files->FindOpenFile(Utf8(PathOf("other.xfd").c_str())));
    EXPECT_EQ(0, chdir(cwd.c_str()));

    // A document saved under the name of another file is that file from then on.
    script.paths = {PathOf("second.xfd")};
    ASSERT_TRUE(files->SaveDocumentAs(Document(1)));
    EXPECT_TRUE(files->OpenPath(Utf8(PathOf("second.xfd").c_str())));
    EXPECT_EQ(Document(1), frame->GetCurrentDocument());
    EXPECT_EQ(2u, notebook->GetPageCount());

    // Nor can Save As make one file of two documents: the file of the other tab is refused, the file kept.
    const std::string before = Slurp(path);
    // Modified first, so that the refusal can be seen to keep the modified state as well as the
    // document's own path. The link leads to the file of the first tab, which must be recognised
    // through it.
    Document(1)->GetProject()->AddPage();
    script.paths = {PathOf("link.xfd")};
    EXPECT_FALSE(files->SaveDocumentAs(Document(1)));
    ASSERT_EQ(1u, script.errors.size());
    EXPECT_EQ(Utf8(("无法保存文件“" + PathOf("link.xfd") + "”。\n这个文件已在另一个标签页中打开").c_str()),
              script.errors[0].first);
    EXPECT_EQ(Utf8("保存文件出错"), script.errors[0].second);
    EXPECT_EQ(before, Slurp(path));
    EXPECT_TRUE(Document(1)->GetProject()->IsModified());
    EXPECT_EQ(XString(PathOf("second.xfd").c_str()), Document(1)->GetProject()->GetPath());
    // Its own file it may save to again.
    script.paths = {PathOf("second.xfd")};
    // The check for a file open elsewhere must leave out the document being saved, or Save As to
    // its present name would be refused.
    EXPECT_TRUE(files->SaveDocumentAs(Document(1)));
}

// The file size limit makes writes fail as a full disk does, for any user; a tiny tmpfs is the real thing where
// one can be mounted.
TEST_F(DocumentFiles, ASaveThatCannotBeWrittenKeepsTheOldFileAndTheModifiedState)
{
    const std::string tiny = PathOf("tiny");
    ASSERT_EQ(0, mkdir(tiny.c_str(), 0700));
    // Mounting needs privileges that a test run often lacks. When it fails, `tiny` remains an
    // ordinary folder and the second case is not added.
    const bool tmpfs = mount("tmpfs", tiny.c_str(), "tmpfs", 0, "size=64k") == 0;

    struct Case
    {
        const char* what;
        std::string path;
        std::function<void()> spoil;   // makes the next write fail
        std::function<void()> repair;
    };
    // Read before the cases are built, because their lambdas refer to it when they lower the limit
    // and when they put it back.
    struct rlimit before;
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &before));
    // Filled by the spoil step and read by the repair step, so the two must run in that order.
    struct sigaction previous;
    std::vector<Case> cases = {
        {"file size limit", PathOf("limited.xfd"),
         [&] {
             // Writing past the limit raises SIGXFSZ, which by default ends the process. With the
             // signal ignored the write returns an error instead, as it does on a full disk.
             struct sigaction ignore = {};
             ignore.sa_handler = SIG_IGN;
             sigaction(SIGXFSZ, &ignore, &previous);
             struct rlimit small = before;
             // Only the soft limit drops to 64 bytes. The hard limit is kept, and that is what
             // lets an ordinary user raise the soft one again.
             small.rlim_cur = 64;
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [&] {
             setrlimit(RLIMIT_FSIZE, &before);
             sigaction(SIGXFSZ, &previous, nullptr);
         }},
    };
    if (tmpfs) {
        cases.push_back({"full file system", tiny + "/full.xfd",
                         [&] {
                             // Fill what is left with one file.
                             std::ofstream filler(tiny + "/filler", std::ios::binary);
                             const std::string block(4096, 'f');
                             // At most 64 blocks of 4096 bytes are tried, 262144 in all and four
                             // times the 64k of the file system, so the space runs out first and
                             // ends the loop. Flushing each block makes the stream notice the
                             // failure at once.
                             for (int i = 0; i < 64 && filler.good(); ++i) {
                                 filler << block << std::flush;
                             }
                         },
                         [&] { std::remove((tiny + "/filler").c_str()); }});
    }

    for (const Case& c : cases) {
        XFolderWindow* document = NewDocument();
        const int index = notebook->GetPageIndex(document);
        script.paths = {c.path};
        // A first save that succeeds supplies the old file that the failing save must not damage.
        ASSERT_TRUE(files->SaveDocument(document)) << c.what;
        const std::string saved = Slurp(c.path);
        document->GetProject()->AddPage();
        ASSERT_TRUE(document->GetProject()->IsModified());

        script.errors.clear();
        c.spoil();
        const bool ok = files->SaveDocument(document);
        // Repaired before anything is checked: an assertion that returned early would otherwise
        // leave the limit in force for the tests that follow.
        c.repair();

        EXPECT_FALSE(ok) << c.what;
        ASSERT_EQ(1u, script.errors.size()) << c.what;
        EXPECT_EQ(Utf8("保存文件出错"), script.errors[0].second) << c.what;
        // Only the start of the message is compared, since the reason after it depends on how the
        // write failed. Find returns 0 when the text begins at the first character.
        EXPECT_EQ(0, script.errors[0].first.Find(Utf8(("无法保存文件“" + c.path + "”。\n").c_str())))
            << c.what << ": " << script.errors[0].first;
        EXPECT_EQ(saved, Slurp(c.path)) << c.what;
        EXPECT_TRUE(document->GetProject()->IsModified()) << c.what;
        EXPECT_EQ(wxFileName(c.path).GetFullName() + "*", notebook->GetPageText(index)) << c.what;
        // The saved state is still the one before the page was added.
        History(document)->Undo();
        // Had the failed save moved the history's saved mark, undoing the added page would leave
        // the document modified instead of bringing it back to the state on disk.
        EXPECT_FALSE(document->GetProject()->IsModified()) << c.what;
        // Nothing of the failed attempt is left beside the file.
        const std::string temporary = "." + std::string(wxFileName(c.path).GetFullName().utf8_str()) + ".";
        DIR* dir = opendir(wxFileName(c.path).GetPath().utf8_str());
        ASSERT_NE(nullptr, dir);
        while (dirent* entry = readdir(dir)) {
            // rfind with position 0 returns 0 only for a name that starts with the prefix, so the
            // saved file itself does not match.
            EXPECT_NE(0u, std::string(entry->d_name).rfind(temporary, 0)) << entry->d_name;
        }
        // An open directory handle would keep the small file system busy and make the later
        // unmount fail.
        closedir(dir);
    }
    if (tmpfs) {
        // Unmounted before TearDown, because a folder in use as a mount point cannot be removed
        // with the rest.
        umount(tiny.c_str());
    } else {
        std::printf("no tmpfs could be mounted: only the file size limit was tried\n");
    }
}

TEST_F(DocumentFiles, SaveAsTakesTheFileNameOnlyWhenTheSaveSucceeds)
{
    XFolderWindow* document = NewDocument(2);
    XProject* project = document->GetProject();
    const XString name = project->GetName();

    // The folder "missing" does not exist, so a path is chosen but the save to it fails. Name,
    // path and modified state must then all be as before.
    script.paths = {PathOf("missing/plan.xfd")};
    EXPECT_FALSE(files->SaveDocument(document));
    // A document that has no path yet is asked about even by a plain save, with its current name
    // as the suggestion.
    EXPECT_EQ(name.ToWx(), script.suggestedNames.at(0));
    EXPECT_EQ(name, project->GetName());
    EXPECT_TRUE(project->GetPath().IsEmpty());
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(1u, script.errors.size());

    script.paths = {PathOf("plan.xfd")};
    ASSERT_TRUE(files->SaveDocumentAs(document));
    EXPECT_EQ(XString("plan.xfd"), project->GetName());
    EXPECT_EQ(XString(PathOf("plan.xfd").c_str()), project->GetPath());
    EXPECT_FALSE(project->IsModified());
    EXPECT_EQ(Utf8("plan.xfd"), notebook->GetPageText(0));

    // A later save goes to the same file without asking.
    project->AddPage();
    ASSERT_TRUE(files->SaveDocument(document));
    // Two questions came from the failed save and the Save As; the third save must have added
    // none.
    EXPECT_EQ(2u, script.suggestedNames.size());
}

TEST_F(DocumentFiles, ExportWritesTheShownPageAndLeavesTheDocumentAsItWas)
{
    XFolderWindow* document = RichDocument();
    XProject* project = document->GetProject();
    // The rich document is already modified by its added pages, so what is checked later is that
    // exporting does not clear the mark, as a save would.
    const bool modified = project->IsModified();
    // The two paths serve the two exports below in turn, and the ending of each decides the
    // format: the first result is compared with a PNG, the second must begin as a PDF does.
    script.paths = {Utf8(PathOf("页.png").c_str()), Utf8(PathOf("页.pdf").c_str())};
    EXPECT_TRUE(files->ExportCurrentPage(document));
    EXPECT_TRUE(files->ExportCurrentPage(document));
    ASSERT_EQ(2u, script.suggestedNames.size());
    EXPECT_TRUE(script.suggestedNames[0].EndsWith(".png")) << script.suggestedNames[0];
    EXPECT_TRUE(script.errors.empty());
    EXPECT_EQ(modified, project->IsModified());
    EXPECT_TRUE(project->GetPath().IsEmpty());
    // The same image the exporter makes of the shown page.
    XString error;
    // The exporter is called directly for the same page, without the file command. Comparing bytes
    // works as long as the same page gives the same output each time.
    ASSERT_TRUE(XPageExporter().Export(*project, project->GetShownPage(), PathOf("shown.png").c_str(), error));
    EXPECT_EQ(Slurp(PathOf("shown.png")), Slurp(PathOf("页.png")));
    EXPECT_EQ("%PDF", Slurp(PathOf("页.pdf")).substr(0, 4));

    // Cancelled: nothing written, nothing shown.
    EXPECT_FALSE(files->ExportCurrentPage(document));
    EXPECT_TRUE(script.errors.empty());

    // A failure is shown as a failed save is, naming the file, and leaves nothing.
    script.paths = {Utf8(PathOf("none/页.png").c_str())};
    EXPECT_FALSE(files->ExportCurrentPage(document));
    ASSERT_EQ(1u, script.errors.size());
    EXPECT_EQ(XTextTable::GuiWx("err.savefile"), script.errors[0].second);
    EXPECT_TRUE(script.errors[0].first.Contains(Utf8(PathOf("none/页.png").c_str()))) << script.errors[0].first;
    // The missing folder must not be created on the way to the failure.
    EXPECT_FALSE(Exists(PathOf("none")));
    CloseEverything();
}

TEST_F(DocumentFiles, ModifiedMarksFollowSavesUndoAndRedo)
{
    XFolderWindow* document = NewDocument();
    // The name before the first save; the expected captions use it until the document takes the
    // name of its file.
    const wxString name = document->GetProject()->GetName().ToWx();
    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool modified;
        wxString caption;
    };
    script.paths = {PathOf("marks.xfd")};
    // The steps build on each other and cannot be reordered. Saving happens with the page redone,
    // which moves the saved state: undo, which led back to an unmodified document before, now
    // leads away from it, and redo returns to it.
    const Step steps[] = {
        {"new", [] {}, false, name},
        {"page added", [&] { document->GetProject()->AddPage(); }, true, name + "*"},
        {"undone", [&] { History(document)->Undo(); }, false, name},
        {"redone", [&] { History(document)->Redo(); }, true, name + "*"},
        {"saved", [&] { files->SaveDocument(document); }, false, "marks.xfd"},
        {"undone after the save", [&] { History(document)->Undo(); }, true, "marks.xfd*"},
        {"redone to the save", [&] { History(document)->Redo(); }, false, "marks.xfd"},
        {"page setup changed", [&] {
             XProject* project = document->GetProject();
             // The setup is handed back unchanged, and the call must still count as a
             // modification.
             project->ChangePrintSetup(project->GetPrintData(), project->GetPageSetupData());
         }, true, "marks.xfd*"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(step.modified, document->GetProject()->IsModified()) << step.what;
        // The caption follows the history at once.
        EXPECT_EQ(step.caption, notebook->GetPageText(0)) << step.what;
    }
}

TEST_F(DocumentFiles, SaveAllStopsAtTheFirstDocumentThatIsNotSaved)
{
    XFolderWindow* first = NewDocument(2);
    // One path for one question. The first document uses it up here, so the question about the
    // unsaved document later finds the queue empty and is cancelled.
    script.paths = {PathOf("first.xfd")};
    ASSERT_TRUE(files->SaveDocument(first));
    first->GetProject()->AddPage();
    XFolderWindow* unsaved = NewDocument(2);
    XFolderWindow* third = NewDocument(2);

    // The first document already has a path and is saved without a question. The cancelled
    // question for the second ends the run, which leaves the third untouched.
    EXPECT_FALSE(files->SaveAllModified());
    EXPECT_FALSE(first->GetProject()->IsModified());
    EXPECT_TRUE(unsaved->GetProject()->IsModified());
    EXPECT_TRUE(third->GetProject()->IsModified());
    // The first save, then the unsaved document; the third is not asked about.
    EXPECT_EQ(2u, script.suggestedNames.size());
}

// How the path question after a Yes turns out: a usable path, an empty one, or a path in a folder
// that does not exist. Describe uses the values as indexes, so its texts must keep this order.
enum class SaveAs
{
    ok,
    cancelled,
    failing,
};

struct XCloseCase
{
    // `saveAs` has an effect only when `answer` is yes; with the other answers no path is asked
    // for.
    Answer answer;
    SaveAs saveAs;
    bool closes;
    int pathQuestions;
    // Holds 0 or 1 and is looked at only when the tab stays open, since a closed document can no
    // longer be asked.
    int stillModified;
};

std::string Describe(const XCloseCase& c)
{
    // Indexed by the numeric value of the answer, so the texts depend on Answer declaring yes, no
    // and cancel in this order.
    const char* answers[] = {"yes", "no", "cancel"};
    const char* outcomes[] = {"saved", "cancelled", "failing"};
    return std::string(answers[int(c.answer)]) + ", Save As " + outcomes[int(c.saveAs)];
}

// The two last rows queue a usable path and still expect 0 path questions: No and Cancel must not
// reach Save As. In the third row the path is asked for once, the save fails, and the tab stays
// with its changes.
const XCloseCase closeCases[] = {
    {Answer::yes, SaveAs::ok, true, 1, 0},
    {Answer::yes, SaveAs::cancelled, false, 1, 1},
    {Answer::yes, SaveAs::failing, false, 1, 1},
    {Answer::no, SaveAs::ok, true, 0, 1},
    {Answer::cancel, SaveAs::ok, false, 0, 1},
};

// Quitting asks about each modified document by name, in tab order, its tab shown; No goes on to the next, and
// Cancel, a cancelled Save As or a failed save stops the quit.
TEST_F(DocumentFiles, QuittingAsksAboutEachModifiedDocumentInTabOrder)
{
    struct Case
    {
        const char* what;
        std::vector<Answer> answers;
        std::vector<SaveAs> saves;  // how the Save As of each Yes goes, in order
        bool quits;
        std::vector<int> asked;  // the modified documents asked about, by their order
        std::vector<bool> modified;  // afterwards
    };
    const Case cases[] = {
        {"yes, yes", {Answer::yes, Answer::yes}, {SaveAs::ok, SaveAs::ok}, true, {0, 1}, {false, false}},
        {"yes, no", {Answer::yes, Answer::no}, {SaveAs::ok}, true, {0, 1}, {false, true}},
        {"no, yes", {Answer::no, Answer::yes}, {SaveAs::ok}, true, {0, 1}, {true, false}},
        {"no, no", {Answer::no, Answer::no}, {}, true, {0, 1}, {true, true}},
        {"cancel", {Answer::cancel}, {}, false, {0}, {true, true}},
        {"no, cancel", {Answer::no, Answer::cancel}, {}, false, {0, 1}, {true, true}},
        {"yes, cancel", {Answer::yes, Answer::cancel}, {SaveAs::ok}, false, {0, 1}, {false, true}},
        {"yes, Save As cancelled", {Answer::yes}, {SaveAs::cancelled}, false, {0}, {true, true}},
        {"yes, save failing", {Answer::yes}, {SaveAs::failing}, false, {0}, {true, true}},
        {"no, yes, save failing", {Answer::no, Answer::yes}, {SaveAs::failing}, false, {0, 1}, {true, true}},
    };
    for (const Case& c : cases) {
        // Each round starts without tabs. This also reinstalls the plain script callbacks, so the
        // wrapped ones below have to be set afterwards.
        CloseEverything();
        // Modified documents between unmodified ones, which are never asked about.
        NewDocument();
        // The modified documents end up in tabs 1 and 3. The numbers in `asked` are indexes into
        // this vector, so {0, 1} stands for those two tabs.
        std::vector<XFolderWindow*> modified = {NewDocument(2)};
        NewDocument();
        modified.push_back(NewDocument(3));
        // Taken before the quit is tried, because a document that gets saved takes the name of its
        // file.
        std::vector<wxString> names;
        for (XFolderWindow* document : modified) {
            names.push_back(document->GetProject()->GetName().ToWx());
        }
        script = XScript();
        script.answers = c.answers;
        for (size_t i = 0; i < c.saves.size(); ++i) {
            const std::string name = "quit" + std::to_string(i) + ".xfd";
            // One path is queued for each Yes, not for each document. In "no, yes" the single path
            // quit0.xfd therefore goes to the second modified document.
            script.paths.push_back(c.saves[i] == SaveAs::ok        ? wxString(PathOf(name.c_str()))
                                   : c.saves[i] == SaveAs::failing ? wxString(PathOf(("missing/" + name).c_str()))
                                                                   : wxString());
        }
        XDocumentFiles::Prompts prompts = script.Prompts();
        std::vector<XFolderWindow*> shownWhenAsked;
        // `ask` copies the scripted callback before the assignment replaces it, so the wrapper can
        // note the tab in front at the moment of the question and then let the script answer.
        prompts.askSave = [&, ask = prompts.askSave](const wxString& name) {
            shownWhenAsked.push_back(frame->GetCurrentDocument());
            return ask(name);
        };
        files->SetPrompts(prompts);

        EXPECT_EQ(c.quits, files->ConfirmClose()) << c.what;
        std::vector<wxString> expectedNames;
        std::vector<XFolderWindow*> expectedShown;
        for (int index : c.asked) {
            expectedNames.push_back(names[size_t(index)]);
            expectedShown.push_back(modified[size_t(index)]);
        }
        EXPECT_EQ(expectedNames, script.askedNames) << c.what;
        EXPECT_EQ(expectedShown, shownWhenAsked) << c.what;
        for (size_t i = 0; i < modified.size(); ++i) {
            EXPECT_EQ(c.modified[i], modified[i]->GetProject()->IsModified()) << c.what << " " << i;
        }
        // Two modified and two unmodified tabs, all still there even when quitting was agreed to:
        // ConfirmClose saves and asks but leaves the closing to its caller.
        EXPECT_EQ(4u, notebook->GetPageCount()) << c.what << ": nothing closes while asking";
        // A failing save appears at most once in a case and stops the quit, so it accounts for
        // exactly one message. A cancelled Save As must show none.
        const bool failed = std::find(c.saves.begin(), c.saves.end(), SaveAs::failing) != c.saves.end();
        EXPECT_EQ(failed ? 1u : 0u, script.errors.size()) << c.what;
    }
}

// The real dialogs say everything in the interface's language, their buttons too, and name the document.
TEST_F(DocumentFiles, TheQuestionAndTheErrorMessageComeFromTheTextTable)
{
    // The toolkit writes a button's mnemonic in its own way.
    auto label = [](wxString text) {
        text.Replace("_", "&");
        return text;
    };
    // The dialog is built but never shown, so its texts can be read without anyone having to
    // answer it.
    const std::unique_ptr<wxMessageDialog> question = XDocumentFiles::MakeSaveQuestion(frame, Utf8("a.xfd"));
    EXPECT_EQ(Utf8("保存对“a.xfd”的修改吗？"), question->GetMessage());
    EXPECT_EQ(Utf8("提示"), question->GetTitle());
    EXPECT_EQ(Utf8("是(&Y)"), label(question->GetYesLabel()));
    EXPECT_EQ(Utf8("否(&N)"), label(question->GetNoLabel()));
    EXPECT_EQ(Utf8("取消(&C)"), label(question->GetCancelLabel()));
    EXPECT_EQ(frame, question->GetParent());
    // The mask leaves out unrelated style bits but includes wxOK, so the comparison also proves
    // that the question has no OK button.
    EXPECT_EQ(long(wxYES_NO | wxCANCEL | wxCENTRE),
              question->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL | wxOK | wxCENTRE));

    const std::unique_ptr<wxMessageDialog> error =
        XDocumentFiles::MakeErrorMessage(frame, Utf8("无法打开文件“/tmp/a.xfd”。"), Utf8("打开文件出错"));
    EXPECT_EQ(Utf8("打开文件出错"), error->GetTitle());
    EXPECT_EQ(Utf8("确定(&O)"), label(error->GetOKLabel()));
    EXPECT_EQ(frame, error->GetParent());
    // The same mask the other way round: an OK button, and neither Yes, No nor Cancel.
    EXPECT_EQ(long(wxOK | wxCENTRE), error->GetMessageDialogStyle() & (wxYES_NO | wxCANCEL | wxOK | wxCENTRE));
}

TEST_F(DocumentFiles, ClosingATabAsksAboutItsDocumentAndStaysWhenItWasNotSaved)
{
    for (const XCloseCase& c : closeCases) {
        CloseEverything();
        // The unmodified document in the first tab outlives the case and is used for the check at
        // the end of the round.
        NewDocument();
        XFolderWindow* document = NewDocument(2);
        script = XScript();
        script.answers = {c.answer};
        // A path is queued whatever the answer is, so a question that should not have been asked
        // would succeed and be noticed by the counts below.
        script.paths = {c.saveAs == SaveAs::ok        ? wxString(PathOf("tab.xfd"))
                        : c.saveAs == SaveAs::failing ? wxString(PathOf("missing/tab.xfd"))
                                                      : wxString()};
        files->SetPrompts(script.Prompts());

        // Read before closing: afterwards the document may be gone, or may have taken the name of
        // its file.
        const wxString name = document->GetProject()->GetName().ToWx();
        EXPECT_EQ(c.closes, frame->CloseDocument(document)) << Describe(c);
        EXPECT_EQ(c.closes ? 1u : 2u, notebook->GetPageCount()) << Describe(c);
        EXPECT_EQ(std::vector<wxString>{name}, script.askedNames) << Describe(c);
        EXPECT_EQ(size_t(c.pathQuestions), script.suggestedNames.size()) << Describe(c);
        // The file may appear only after Yes with a usable path. In particular, No must not save
        // on the way out.
        EXPECT_EQ(c.saveAs == SaveAs::ok && c.answer == Answer::yes, Exists(PathOf("tab.xfd"))) << Describe(c);
        if (!c.closes) {
            EXPECT_EQ(c.stillModified == 1, document->GetProject()->IsModified()) << Describe(c);
        }
        // Removed so that the next round's check for the file does not find this one; it does no
        // harm when nothing was written.
        std::remove(PathOf("tab.xfd").c_str());

        // An unmodified document closes without a question.
        script.saveQuestions = 0;
        EXPECT_TRUE(frame->CloseDocument(Document(0)));
        EXPECT_EQ(0, script.saveQuestions);
    }
}

TEST_F(DocumentFiles, TheFrameStaysOpenWhenClosingIsCancelledAndGoesOtherwise)
{
    EXPECT_TRUE(files->ConfirmClose()) << "nothing open, nothing to ask";
    NewDocument();
    EXPECT_TRUE(files->ConfirmClose()) << "nothing modified, nothing to ask";
    EXPECT_EQ(0, script.saveQuestions);
    NewDocument(2);
    // Taken one per attempt: the first Close meets Cancel and the second meets No. Only one of the
    // two documents is modified, so each attempt asks once.
    script.answers = {Answer::cancel, Answer::no};
    files->SetPrompts(script.Prompts());
    // Close returns false when the frame vetoes it, and the frame must then be neither hidden nor
    // scheduled for deletion.
    EXPECT_FALSE(frame->Close());
    EXPECT_FALSE(wxPendingDelete.Member(frame));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(2u, notebook->GetPageCount());

    EXPECT_TRUE(frame->Close());
    // The frame is only scheduled for deletion at this point, so the pointer is still valid.
    // TearDown finds it on the same list and does not destroy it a second time.
    EXPECT_TRUE(wxPendingDelete.Member(frame));
    EXPECT_EQ(2, script.saveQuestions);
}
} // namespace

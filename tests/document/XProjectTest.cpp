/*
 * Checks how a document keeps its pages, undo history, modified state, print setup and listeners
 * in step. Tests make a project, either bare with no pages or through NewDocument or
 * SampleDocument with pages, call its operations and then compare the line of names that Pages
 * builds, the shown page in brackets. Undo counts are compared with a count read beforehand, since
 * building a sample already runs commands. Two helpers report object lifetimes through counters
 * that the test owns, and a listener writes notifications down in order. The document number and
 * the grid size outlive a single project, so tests read the first before use and put the second
 * back.
 */
#include "document/XProject.h"

#include "XSampleDocument.h"
#include "document/XCmdPageAdd.h"
#include "document/XPage.h"
#include "document/XProjectListener.h"
#include "editing/XCommand.h"
#include "editing/XEditContext.h"
#include "figures/XDrawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes down what the project tells its listeners.
class XPageLog : public XProjectListener
{
public:
    void OnPageInserted(XProject& project, int index) override { Note("insert", index); }
    void OnPageRemoved(XProject& project, int index, XPage* page) override
    {
        // Reads the name during the call, so the page must still be alive when listeners hear of
        // its removal. Removing 第4页 from index 3 gives "remove 3 第4页".
        log.push_back("remove " + std::to_string(index) + " " + page->GetName().CStr());
    }
    void OnPagesReordered(XProject& project) override { log.push_back("reorder"); }
    void OnPageRenamed(XProject& project, int index) override { Note("rename", index); }
    void OnPageShown(XProject& project, int index) override { Note("show", index); }
    void OnPageGeometryChanged(XProject& project, int index) override { Note("geometry", index); }

    // Entries stand in the order the calls arrived, so comparing the whole vector checks order and
    // number of notifications as well as their content.
    std::vector<std::string> log;

private:
    void Note(const char* what, int index) { log.push_back(std::string(what) + " " + std::to_string(index)); }
};

// A page that counts its own destruction.
class XCountedPage : public XPage
{
public:
    XCountedPage(const char* name, int* deaths) : XPage(name, XPage::Geometry{0, 0, 100, 100, 50, 50, 0, 0, 1, 1}),
                                                   deaths(deaths)
    {
    }
    // Counts up instead of setting a flag, so a page deleted twice would show as 2. The counter
    // must outlive the page, which is why tests declare it outside the block that holds the
    // project.
    ~XCountedPage() override { ++*deaths; }

private:
    int* deaths;  // owned by the test
};

// A command that changes nothing and sets a flag when it is destroyed, so a test can tell that the
// history deletes the commands it was given.
class XNoteDeletion : public XCommand
{
public:
    explicit XNoteDeletion(bool* deleted) : XCommand("Note"), deleted(deleted) {}
    ~XNoteDeletion() override { *deleted = true; }
    void Redo() override {}
    void Undo() override {}

private:
    bool* deleted;  // owned by the test
};
} // namespace

TEST(Project, NamesFollowTheDocumentNumberOfTheRun)
{
    // Read before any project is made, because projects created by earlier tests in the same
    // process have already moved the number on. Reading must not use a number up: the first
    // project still gets this one.
    const int first = XProject::GetNextNumber();
    XProject one;
    XProject two;
    EXPECT_EQ(XString::FromWx(wxString::Format(wxString::FromUTF8("未命名%d"), first)), one.GetName());
    EXPECT_EQ(XString::FromWx(wxString::Format(wxString::FromUTF8("未命名%d"), first + 1)), two.GetName());
    EXPECT_EQ(first + 2, XProject::GetNextNumber());
}

TEST(Project, StartsAsAnUnmodifiedA4PortraitDocumentWithFifteenMillimetreMargins)
{
    XProject project;
    EXPECT_FALSE(project.IsModified());
    EXPECT_TRUE(project.GetPath().IsEmpty());
    EXPECT_EQ(wxSize(210, 297), project.GetPageSize());
    EXPECT_EQ(wxPAPER_A4, project.GetPrintData().GetPaperId());
    EXPECT_EQ(wxPORTRAIT, project.GetPrintData().GetOrientation());
    EXPECT_EQ(wxPoint(15, 15), project.GetPageSetupData().GetMarginTopLeft());
    EXPECT_EQ(wxPoint(15, 15), project.GetPageSetupData().GetMarginBottomRight());
    // The constructor alone makes no page, and -1 stands for no shown page. NewDocument is what
    // adds the first one.
    EXPECT_EQ(0, project.GetPageCount());
    EXPECT_EQ(-1, project.GetShownPage());
    EXPECT_EQ(0, project.GetHistory().GetUndoCount());
}

TEST(Project, ANewDocumentIsOneUnmodifiedBlankPageSizedFromItsPageSetup)
{
    XEditContext& context = XEditContext::Get();
    const double grid = context.GetGridSize();
    // A step of 19 divides neither 200 nor 150, so the snapping shows: 200 / 19 is about 10.5 and
    // goes to 11 * 19 = 209, 150 / 19 is about 7.9 and goes to 8 * 19 = 152.
    context.SetGridSize(19);
    std::unique_ptr<XProject> project(XProject::NewDocument());
    // The context is shared by the whole process, so the old grid returns before the first check,
    // where later tests will find it again.
    context.SetGridSize(grid);

    EXPECT_EQ("[第1页]", Pages(*project));
    EXPECT_FALSE(project->IsModified());
    EXPECT_EQ(0, project->GetHistory().GetUndoCount());

    const wxSize paper = XPage::MmToPixels(210, 297);
    const XPage::Geometry g = project->GetPage(0)->GetGeometry();
    EXPECT_EQ(paper.x, g.pageWidth);
    EXPECT_EQ(paper.y, g.pageHeight);
    EXPECT_EQ(paper.x + XPage::scrollMarginX, g.virtualWidth);
    EXPECT_EQ(paper.y + XPage::scrollMarginY, g.virtualHeight);
    // The origin (200, 150) snapped to a grid of 19.
    EXPECT_EQ(209, g.originX);
    EXPECT_EQ(152, g.originY);
    // The scale is pixels per millimetre, worked out for each axis from whole pixel sizes, so the
    // two may differ slightly.
    EXPECT_DOUBLE_EQ(paper.x / 210.0, g.scaleX);
    EXPECT_DOUBLE_EQ(paper.y / 297.0, g.scaleY);
    EXPECT_FALSE(project->GetPage(0)->HasScrollPosition());
}

TEST(Project, UnbelievablePaperSizesCountAsA4)
{
    // One bad side is enough to reject the size: zero, negative, one millimetre above the limit,
    // or huge beside a plausible 10.
    const wxSize sizes[] = {{0, 297}, {210, 0}, {-5, 100}, {XProject::maxPaperMm + 1, 10}, {10, 1 << 30}};
    for (const wxSize& size : sizes) {
        XProject project;
        wxPageSetupDialogData data = project.GetPageSetupData();
        data.SetPaperSize(size);
        project.ChangePrintSetup(project.GetPrintData(), data);
        EXPECT_EQ(wxSize(210, 297), project.GetPageSize()) << size.x << " x " << size.y;
    }
    XProject letter;
    wxPageSetupDialogData data = letter.GetPageSetupData();
    // A plausible size other than A4 must come through unchanged, otherwise a project that ignored
    // every paper size would pass the loop above.
    data.SetPaperSize(wxSize(216, 279));
    letter.ChangePrintSetup(letter.GetPrintData(), data);
    EXPECT_EQ(wxSize(216, 279), letter.GetPageSize());
}

TEST(Project, AddedPagesTakeTheNextNumberShowAndGoAgainWithUndo)
{
    std::unique_ptr<XProject> project(XProject::NewDocument());
    project->AddPage();
    project->AddPage();
    EXPECT_EQ("第1页 第2页 [第3页]", Pages(*project));
    EXPECT_TRUE(project->IsModified());

    project->GetHistory().Undo();
    EXPECT_EQ("第1页 [第2页]", Pages(*project));
    project->GetHistory().Undo();
    EXPECT_EQ("[第1页]", Pages(*project));
    // Undoing both adds leads back to the unmodified state, so being modified depends on where the
    // history stands and is not a flag that stays set.
    EXPECT_FALSE(project->IsModified());
    project->GetHistory().Redo();
    EXPECT_EQ("第1页 [第2页]", Pages(*project));
}

TEST(Project, DeletingAPageIsOneStepAndUndoPutsItBackWhereItStood)
{
    std::unique_ptr<XProject> project = SampleDocument({"a", "b", "c"}, 0);
    // The shown page itself goes. The next one, b, moves into index 0 and is shown.
    project->DeletePage(0);
    EXPECT_EQ("[b] c", Pages(*project));
    EXPECT_TRUE(project->IsModified());
    project->GetHistory().Undo();
    EXPECT_EQ("[a] b c", Pages(*project));
    EXPECT_FALSE(project->IsModified());

    project->SwitchPage(2);
    project->DeletePage(2);
    EXPECT_EQ("a [b]", Pages(*project));  // the last page gone: the one before is shown
    project->DeletePage(0);
    project->DeletePage(0);  // the last page stays
    // An index outside the document is ignored, just as deleting the only page is.
    project->DeletePage(7);
    EXPECT_EQ("[b]", Pages(*project));
}

TEST(Project, RenamingAndSwitchingRecordOnlyRealChanges)
{
    std::unique_ptr<XProject> project = SampleDocument({"a", "b"}, 0);
    // The baseline for the counts below. SampleDocument adds, renames and switches through
    // commands, so the count need not be zero here.
    const int steps = project->GetHistory().GetUndoCount();
    // None of these five calls changes anything: the name is the page's own, page 5 does not
    // exist, page 0 is already shown, and -1 and 2 lie just outside the two pages.
    project->RenamePage(0, "a");
    project->RenamePage(5, "x");
    project->SwitchPage(0);
    project->SwitchPage(-1);
    project->SwitchPage(2);
    EXPECT_EQ(steps, project->GetHistory().GetUndoCount());

    project->RenamePage(1, "平面图");
    project->SwitchPage(1);
    EXPECT_EQ("a [平面图]", Pages(*project));
    EXPECT_EQ(steps + 2, project->GetHistory().GetUndoCount());
    // The rename and the switch are separate steps, so the first undo only shows a again and the
    // new name stays until the second.
    project->GetHistory().Undo();
    EXPECT_EQ("[a] 平面图", Pages(*project));
    project->GetHistory().Undo();
    EXPECT_EQ("[a] b", Pages(*project));
}

// Looking is not editing: a document only viewed is not modified, though the switch is an undo step and the shown
// page is what a save stores.
TEST(Project, SwitchingPagesIsAnUndoStepThatModifiesNothing)
{
    std::unique_ptr<XProject> project = SampleDocument({"a", "b", "c"}, 0);
    const int steps = project->GetHistory().GetUndoCount();
    project->SwitchPage(2);
    project->SwitchPage(1);
    EXPECT_EQ("a [b] c", Pages(*project));
    EXPECT_EQ(steps + 2, project->GetHistory().GetUndoCount());
    EXPECT_FALSE(project->IsModified());
    project->GetHistory().Undo();
    EXPECT_EQ("a b [c]", Pages(*project));
    EXPECT_FALSE(project->IsModified());

    project->RenamePage(0, "x");
    EXPECT_TRUE(project->IsModified());
    project->SwitchPage(0);
    // The first undo takes back the switch, the second the rename. The earlier switch to c is
    // still in the history after the save point, yet the document counts as unmodified because
    // that step alters no content.
    project->GetHistory().Undo();
    project->GetHistory().Undo();
    EXPECT_EQ("a b [c]", Pages(*project));
    EXPECT_FALSE(project->IsModified());
}

// Page names are never empty and never repeat within a document.
TEST(Project, RenamingRefusesBlankAndRepeatedNames)
{
    struct Case
    {
        const char* what;
        int index;
        const char* name;
        const char* pages;  // afterwards
        // Whether the rename adds an undo step. The same value is expected of the modified state,
        // since a refused name must leave both alone.
        bool recorded;
    };
    // Page 1, called b, is renamed beside a and c. Blanks are dropped before the name is compared,
    // so " a " clashes with a, and " b " is no change at all. The comparison respects case, so C
    // is allowed next to c.
    const Case cases[] = {
        {"a new name", 1, "plan", "[a] plan c", true},
        {"blanks around it are dropped", 1, "  plan\t", "[a] plan c", true},
        {"ideographic spaces too", 1, "\xe3\x80\x80plan\xe3\x80\x80", "[a] plan c", true},
        {"blanks inside stay", 1, "floor plan", "[a] floor plan c", true},
        {"empty", 1, "", "[a] b c", false},
        {"blank", 1, " \t ", "[a] b c", false},
        {"ideographic blank", 1, "\xe3\x80\x80", "[a] b c", false},
        {"another page's name", 1, "c", "[a] b c", false},
        {"another page's name with blanks", 1, " a ", "[a] b c", false},
        {"its own name with blanks", 1, " b ", "[a] b c", false},
        {"a name differing in case", 1, "C", "[a] C c", true},
    };
    for (const Case& c : cases) {
        // A fresh document for each row, so an accepted name cannot clash with or hide the result
        // of a later row.
        std::unique_ptr<XProject> project = SampleDocument({"a", "b", "c"}, 0);
        const int steps = project->GetHistory().GetUndoCount();
        project->RenamePage(c.index, c.name);
        EXPECT_EQ(c.pages, Pages(*project)) << c.what;
        EXPECT_EQ(steps + (c.recorded ? 1 : 0), project->GetHistory().GetUndoCount()) << c.what;
        EXPECT_EQ(c.recorded, project->IsModified()) << c.what;
    }
}

TEST(Project, NewPagesTakeANameNoPageHas)
{
    std::unique_ptr<XProject> project(XProject::NewDocument());
    project->AddPage();
    project->DeletePage(0);
    // One page is left and it is called 第2页. Numbering by page count alone would give 2 again, so
    // the new page must move on to 3.
    project->AddPage();
    EXPECT_EQ("第2页 [第3页]", Pages(*project));
    // A name typed by the user also takes its number: with 4 and 3 in use, the next two pages
    // become 5 and 6.
    project->RenamePage(0, "第4页");
    project->AddPage();
    project->AddPage();
    EXPECT_EQ("第4页 第3页 第5页 [第6页]", Pages(*project));
}

TEST(Project, ReorderingIsOneStepThatKeepsTheShownPageShown)
{
    std::unique_ptr<XProject> project = SampleDocument({"a", "b", "c"}, 1);
    const int steps = project->GetHistory().GetUndoCount();
    // In turn: the order that changes nothing, too few entries, a repeated index, an index past
    // the end, a negative one, and too many entries.
    const std::vector<std::vector<int>> refused = {{0, 1, 2}, {0, 1}, {0, 0, 1}, {0, 1, 3}, {-1, 1, 2}, {2, 1, 0, 3}};
    for (const std::vector<int>& order : refused) {
        XArray<int> given;
        for (int index : order) {
            given.Append(index);
        }
        project->ReorderPages(given);
    }
    EXPECT_EQ(steps, project->GetHistory().GetUndoCount());

    XArray<int> order;
    // Each entry is the old index of the page that goes to that position. So 2, 0, 1 turns a b c
    // into c a b, and the shown b moves from index 1 to 2.
    order.Append(2);
    order.Append(0);
    order.Append(1);
    project->ReorderPages(order);
    EXPECT_EQ("c a [b]", Pages(*project));
    project->GetHistory().Undo();
    EXPECT_EQ("a [b] c", Pages(*project));
    project->GetHistory().Redo();
    EXPECT_EQ("c a [b]", Pages(*project));
}

TEST(Project, PrintSetupChangesAreUndoableSteps)
{
    XProject project;
    wxPrintData print = project.GetPrintData();
    print.SetOrientation(wxLANDSCAPE);
    wxPageSetupDialogData setup = project.GetPageSetupData();
    setup.SetMarginTopLeft(wxPoint(20, 25));
    project.ChangePrintSetup(print, setup);
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(wxLANDSCAPE, project.GetPrintData().GetOrientation());
    EXPECT_EQ(wxPoint(20, 25), project.GetPageSetupData().GetMarginTopLeft());
    // One undo restores both the orientation and the margins, because they were handed over in a
    // single call.
    project.GetHistory().Undo();
    EXPECT_FALSE(project.IsModified());
    EXPECT_EQ(wxPORTRAIT, project.GetPrintData().GetOrientation());
    EXPECT_EQ(wxPoint(15, 15), project.GetPageSetupData().GetMarginTopLeft());
}

TEST(Project, APageSetupGivesEveryPageTheNewPaperAndUndoPutsEachBack)
{
    std::unique_ptr<XProject> project = SampleDocument({"a", "b", "c"}, 0);
    std::vector<XPage::Geometry> before;
    for (int i = 0; i < project->GetPageCount(); ++i) {
        // Each page gets a different position, (0, 0), (10, 20) and (20, 40), so a setup change
        // that reset or mixed up the scrolling would be noticed.
        project->GetPage(i)->SetScrollPosition(10 * i, 20 * i);
        before.push_back(project->GetPage(i)->GetGeometry());
    }
    XPageLog log;
    project->AddListener(&log);
    const int steps = project->GetHistory().GetUndoCount();

    wxPrintData print = project->GetPrintData();
    print.SetOrientation(wxLANDSCAPE);
    wxPageSetupDialogData setup = project->GetPageSetupData();
    setup.SetPaperSize(wxSize(148, 210));  // A5, upright
    project->ChangePrintSetup(print, setup);

    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(steps + 1, project->GetHistory().GetUndoCount());
    // The setup keeps the paper upright and the print data holds the orientation. PaperOf combines
    // them, so 148 x 210 in landscape becomes 210 x 148.
    EXPECT_EQ(wxSize(210, 148), XProject::PaperOf(project->GetPrintData(), project->GetPageSetupData()));
    const XPage::Geometry paper = XProject::PaperGeometry(wxSize(210, 148));
    const wxSize pixels = XPage::MmToPixels(210, 148);
    for (int i = 0; i < project->GetPageCount(); ++i) {
        const XPage::Geometry g = project->GetPage(i)->GetGeometry();
        EXPECT_EQ(pixels.x, g.pageWidth) << i;
        EXPECT_EQ(pixels.y, g.pageHeight) << i;
        EXPECT_EQ(pixels.x + XPage::scrollMarginX, g.virtualWidth) << i;
        EXPECT_EQ(pixels.y + XPage::scrollMarginY, g.virtualHeight) << i;
        EXPECT_EQ(paper.originX, g.originX) << i;
        EXPECT_EQ(paper.originY, g.originY) << i;
        EXPECT_DOUBLE_EQ(pixels.x / 210.0, g.scaleX) << i;
        EXPECT_DOUBLE_EQ(pixels.y / 148.0, g.scaleY) << i;
        // Each page stays scrolled where it was.
        EXPECT_EQ(10 * i, g.scrollX) << i;
        EXPECT_EQ(20 * i, g.scrollY) << i;
    }
    // A new page takes the new paper too.
    project->AddPage();
    EXPECT_EQ(pixels.x, project->GetPage(3)->GetGeometry().pageWidth);
    // Takes the added page back first, so that the next undo reaches the page setup.
    project->GetHistory().Undo();

    project->GetHistory().Undo();
    EXPECT_FALSE(project->IsModified());
    EXPECT_EQ(wxSize(210, 297), XProject::PaperOf(project->GetPrintData(), project->GetPageSetupData()));
    for (int i = 0; i < project->GetPageCount(); ++i) {
        const XPage::Geometry g = project->GetPage(i)->GetGeometry();
        EXPECT_EQ(before[size_t(i)].pageWidth, g.pageWidth) << i;
        EXPECT_EQ(before[size_t(i)].pageHeight, g.pageHeight) << i;
        EXPECT_EQ(before[size_t(i)].virtualHeight, g.virtualHeight) << i;
        EXPECT_EQ(before[size_t(i)].scaleY, g.scaleY) << i;
    }
    // The log is declared after the project and is therefore destroyed before it. Removing it here
    // leaves the project no pointer to a dead listener.
    project->RemoveListener(&log);
    const std::vector<std::string> expected = {
        "geometry 0", "geometry 1", "geometry 2",  // the new setup
        "insert 3", "show 3", "remove 3 第4页", "show 2",  // the page added and taken back
        "geometry 0", "geometry 1", "geometry 2",  // the setup undone
    };
    EXPECT_EQ(expected, log.log);
}

TEST(Project, ListenersHearEveryChangeOfThePages)
{
    std::unique_ptr<XProject> project = SampleDocument({"a", "b", "c"}, 2);
    XPageLog log;
    project->AddListener(&log);
    project->AddPage();
    project->SwitchPage(0);
    project->RenamePage(1, "x");
    project->DeletePage(0);
    project->GetHistory().Undo();
    XArray<int> order;
    // The document is a x c 第4页 at this point with a shown, and this order makes it 第4页 a x c.
    for (int index : {3, 0, 1, 2}) {
        order.Append(index);
    }
    project->ReorderPages(order);
    project->DeletePage(0);  // removing a page before the shown one moves the shown index
    project->RemoveListener(&log);
    // Happens after the listener was removed, so it must leave no entry in the log.
    project->AddPage();

    const std::vector<std::string> expected = {
        "insert 3", "show 3",            // added as the last page and shown
        "show 0", "rename 1",            //
        "remove 0 a", "show 0",          // the shown page deleted: the next one takes its place
        "insert 0", "show 0",            // undone
        "reorder", "show 1",             // a moved from 0 to 1 and stays shown
        "remove 0 第4页", "show 0",      //
    };
    EXPECT_EQ(expected, log.log);
}

TEST(Project, APageOutOfTheDocumentLivesWhileACommandHoldsItAndDiesOnce)
{
    int deaths = 0;
    {
        std::unique_ptr<XProject> project(XProject::NewDocument());
        // The page is handed to the command and the command to the project, so the test deletes
        // neither. The page lands at index 1, after the blank first page.
        project->Execute(new XCmdPageAdd(project.get(), new XCountedPage("counted", &deaths)));
        project->DeletePage(1);
        EXPECT_EQ(0, deaths);  // the delete command holds it
        project->GetHistory().Undo();
        // The page is now out of the document, and both the add and the delete command wait in the
        // redo list. Neither may delete it yet, because a redo could still bring it back.
        project->GetHistory().Undo();  // the add undone: the add command holds it
        EXPECT_EQ(0, deaths);
        project->AddPage();  // the redo list goes, and with it both commands
        EXPECT_EQ(1, deaths);
    }
    // Still 1 after the project is gone: the page was deleted with the dropped commands and
    // nothing deletes it again.
    EXPECT_EQ(1, deaths);

    deaths = 0;
    {
        std::unique_ptr<XProject> project(XProject::NewDocument());
        project->Execute(new XCmdPageAdd(project.get(), new XCountedPage("counted", &deaths)));
        // This time the delete is not undone, so the page is held from the undo list when the
        // project is destroyed.
        project->DeletePage(1);
    }
    EXPECT_EQ(1, deaths);  // held by the project's history until the project went
}

TEST(Project, DeletesItsHistoryAndPagesWhenItGoes)
{
    int deaths = 0;
    bool deleted = false;
    {
        XProject project;
        // Here the page is still in the document when the project goes, while the add command that
        // brought it in is still in the history. It must be deleted once, not by both.
        project.Execute(new XCmdPageAdd(&project, new XCountedPage("a", &deaths)));
        project.Execute(new XNoteDeletion(&deleted));
    }
    EXPECT_TRUE(deleted);
    EXPECT_EQ(1, deaths);
}

// The two toolbars' structure: every tool in order with its kind, texts and images, the drawing-tool radio group,
// the zoom box, the font boxes and the drop-down tools.
#include "render/XFont.h"
#include "app/XCommandIds.h"
#include "app/XMainToolBar.h"
#include "app/XStyleToolBar.h"
#include "text/XTextTable.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/font.h>
#include <wx/frame.h>

#include <string>
#include <vector>

namespace
{
using Ids = XCommandIds;

// Marks a separator row; like the control marker below, it stands only in the expected table and
// is not compared with a tool's real id.
constexpr int separator = -1;
constexpr int control = -2;

// What one tool must look like. The last two fields have defaults, so an ordinary tool's row can
// stop after its kind. Separators and controls have no stem, and their kind is not looked at.
struct ExpectedTool
{
    int id;  // separator, or control with `controlId` for a control
    const char* stem;
    int kind;
    const char* tipKey = nullptr;  // the tip's key when it is not "<stem>.tips"
    int controlId = 0;
};

// Joins stem and ending to a text key; the stem must not be null, so separators and controls must
// not get this far.
wxString Text(const char* stem, const char* suffix)
{
    return XTextTable::GuiWx((std::string(stem) + suffix).c_str());
}

// Gives each test its own frame to put a toolbar in. The toolbars are created with new and never
// deleted by the tests, because a wxWidgets parent window deletes its children.
class ToolBars : public ::testing::Test
{
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "toolbars"); }
    void TearDown() override { frame->Destroy(); }

    // Compares a bar with its table tool by tool. It takes the base class wxAuiToolBar, so both
    // toolbars can use it. A failed ASSERT leaves only this function: the calling test is marked
    // as failed but carries on after the call.
    static void ExpectTools(wxAuiToolBar* bar, const std::vector<ExpectedTool>& expected)
    {
        // Separators and embedded controls count as tools as well, so they need rows of their own.
        // Stopping on a difference keeps the index valid for both the table and the bar.
        ASSERT_EQ(expected.size(), bar->GetToolCount());
        for (size_t i = 0; i < expected.size(); ++i) {
            const ExpectedTool& want = expected[i];
            wxAuiToolBarItem* item = bar->FindToolByIndex(int(i));
            // Names the position and stem in every failure of this round; rows without a stem show
            // only the position.
            SCOPED_TRACE(testing::Message() << "tool " << i << " " << (want.stem ? want.stem : ""));
            if (want.id == separator) {
                EXPECT_EQ(wxITEM_SEPARATOR, item->GetKind());
                continue;
            }
            if (want.id == control) {
                // The next lines use the window, so a tool that holds none has to stop the
                // comparison here.
                ASSERT_NE(nullptr, item->GetWindow());
                // For an embedded control the window's own id is compared, as this is what the box
                // is found by, and the tool's id is left unchecked.
                EXPECT_EQ(want.controlId, item->GetWindow()->GetId());
                // This is the name wxWidgets gives a combo box by default, so the check shows what
                // sort of control it is.
                EXPECT_EQ("comboBox", item->GetWindow()->GetName());
                continue;
            }
            EXPECT_EQ(want.id, item->GetId());
            EXPECT_EQ(want.kind, item->GetKind());
            EXPECT_EQ(Text(want.stem, ".name"), item->GetLabel());
            // The tip normally comes from the stem, as in "menu.copy.tips". The cut tool is the
            // exception: its row names "menu.redo.cut", which is looked up as a whole key.
            EXPECT_EQ(want.tipKey ? XTextTable::GuiWx(want.tipKey) : Text(want.stem, ".tips"), item->GetShortHelp());
            EXPECT_EQ(Text(want.stem, ".status"), item->GetLongHelp());
            EXPECT_EQ(wxSize(16, 16), item->GetBitmapBundle().GetDefaultSize());
            // Every button needs an image for its disabled state too, not just the normal one.
            EXPECT_TRUE(item->GetDisabledBitmapBundle().IsOk());
        }
    }

    wxFrame* frame = nullptr;
};

TEST_F(ToolBars, MainToolBarHoldsItsToolsInOrder)
{
    XMainToolBar* bar = new XMainToolBar(frame);
    EXPECT_EQ("toolbar", bar->GetName());
    const ExpectedTool separatorEntry = {separator, nullptr, 0};
    // The row for the zoom box has to spell out the null tip key, because the control id comes
    // after it in the struct.
    ExpectTools(bar, {
                         {Ids::idNew, "menu.new", wxITEM_NORMAL},
                         {Ids::idOpen, "menu.open", wxITEM_NORMAL},
                         {Ids::idSave, "menu.save", wxITEM_NORMAL},
                         {Ids::idSaveAll, "menu.saveall", wxITEM_NORMAL},
                         separatorEntry,
                         {Ids::idPrint, "menu.print", wxITEM_NORMAL},
                         {Ids::idPrintPreview, "menu.printpreview", wxITEM_NORMAL},
                         separatorEntry,
                         {Ids::idCut, "menu.cut", wxITEM_NORMAL, "menu.redo.cut"},
                         {Ids::idCopy, "menu.copy", wxITEM_NORMAL},
                         {Ids::idPaste, "menu.paste", wxITEM_NORMAL},
                         {Ids::idDelete, "menu.delete", wxITEM_NORMAL},
                         separatorEntry,
                         {Ids::idUndo, "menu.undo", wxITEM_NORMAL},
                         {Ids::idRedo, "menu.redo", wxITEM_NORMAL},
                         separatorEntry,
                         {Ids::idLock, "lock.add", wxITEM_CHECK},
                         {Ids::idShadow, "shadow.show", wxITEM_CHECK},
                         separatorEntry,
                         {Ids::idToolPointer, "tool.pointer", wxITEM_RADIO},
                         {Ids::idToolConnector, "tool.connector", wxITEM_RADIO},
                         {Ids::idToolText, "tool.text", wxITEM_RADIO},
                         {Ids::idToolRect, "tool.rect", wxITEM_RADIO},
                         {Ids::idToolEllipse, "tool.ellipse", wxITEM_RADIO},
                         {Ids::idToolLine, "tool.line", wxITEM_RADIO},
                         {Ids::idToolRotate, "menu.rotate", wxITEM_RADIO},
                         separatorEntry,
                         {control, nullptr, 0, nullptr, Ids::idZoom},
                         separatorEntry,
                         {Ids::idHelpContents, "help.contents", wxITEM_NORMAL},
                     });
}

// The loops step through the ids by number, so the tools from idToolPointer to idToolRotate must
// keep consecutive ids in the command list.
TEST_F(ToolBars, PointerIsTheInitialDrawingToolAndTheGroupTicksOneAtATime)
{
    XMainToolBar* bar = new XMainToolBar(frame);
    for (int id = Ids::idToolPointer; id <= Ids::idToolRotate; ++id) {
        EXPECT_EQ(id == Ids::idToolPointer, bar->GetToolToggled(id)) << id;
    }
    // Switching one radio tool on must switch the pointer off by itself; the second loop checks
    // the whole group, not just these two.
    bar->ToggleTool(Ids::idToolEllipse, true);
    for (int id = Ids::idToolPointer; id <= Ids::idToolRotate; ++id) {
        EXPECT_EQ(id == Ids::idToolEllipse, bar->GetToolToggled(id)) << id;
    }
    // Lock and Shadow are separate check tools, not part of the group.
    EXPECT_FALSE(bar->GetToolToggled(Ids::idLock));
    EXPECT_FALSE(bar->GetToolToggled(Ids::idShadow));
}

TEST_F(ToolBars, ZoomBoxListsTheZoomFactorsAndShowsOneHundredPercent)
{
    XMainToolBar* bar = new XMainToolBar(frame);
    wxComboBox* zoom = bar->GetZoomBox();
    ASSERT_NE(nullptr, zoom);
    EXPECT_EQ(Ids::idZoom, zoom->GetId());
    // The last three entries are words, so the text of this box cannot always be read as a
    // percentage.
    const char* entries[] = {"400%", "200%", "150%", "100%", "75%", "50%", "Last", "Width", "Page"};
    ASSERT_EQ(WXSIZEOF(entries), zoom->GetCount());
    for (unsigned i = 0; i < zoom->GetCount(); ++i) {
        EXPECT_EQ(entries[i], zoom->GetString(i));
    }
    EXPECT_EQ("100%", zoom->GetValue());
    // The width is a lower limit: the box may ask for more room, but not for less.
    EXPECT_GE(zoom->GetMinSize().x, XMainToolBar::zoomBoxWidth);
    // The box must stay editable, so that a factor outside the list can be typed in.
    EXPECT_FALSE(zoom->HasFlag(wxCB_READONLY));
}

TEST_F(ToolBars, StyleToolBarHoldsItsControlsInOrder)
{
    XStyleToolBar* bar = new XStyleToolBar(frame);
    const ExpectedTool separatorEntry = {separator, nullptr, 0};
    // The alignment tools are radio tools in two runs, and wxAuiToolBar groups radio tools that
    // stand next to each other. The separator between idAlignRight and idAlignTop is thus what
    // keeps the horizontal and vertical choices apart.
    ExpectTools(bar, {
                         {control, nullptr, 0, nullptr, Ids::idFontFace},
                         {control, nullptr, 0, nullptr, Ids::idFontSize},
                         separatorEntry,
                         {Ids::idBold, "font.bold", wxITEM_CHECK},
                         {Ids::idItalic, "font.italic", wxITEM_CHECK},
                         {Ids::idUnderline, "font.underline", wxITEM_CHECK},
                         separatorEntry,
                         {Ids::idAlignLeft, "align.left", wxITEM_RADIO},
                         {Ids::idAlignCenter, "align.center", wxITEM_RADIO},
                         {Ids::idAlignRight, "align.right", wxITEM_RADIO},
                         separatorEntry,
                         {Ids::idAlignTop, "align.top", wxITEM_RADIO},
                         {Ids::idAlignMiddle, "align.middle", wxITEM_RADIO},
                         {Ids::idAlignBottom, "align.bottom", wxITEM_RADIO},
                         separatorEntry,
                         {Ids::idTextColour, "text.color", wxITEM_NORMAL},
                         {Ids::idLineColour, "line.color", wxITEM_NORMAL},
                         {Ids::idFillColour, "fill.color", wxITEM_NORMAL},
                         separatorEntry,
                         {Ids::idLineWeight, "line.weight", wxITEM_NORMAL},
                         {Ids::idLinePattern, "line.pattern", wxITEM_NORMAL},
                         {Ids::idLineEnds, "line.ends", wxITEM_NORMAL},
                     });
    // Relies on the colour and line tools having consecutive ids in this order; an id put between
    // them would be tested as a drop-down tool too.
    for (int id = Ids::idTextColour; id <= Ids::idLineEnds; ++id) {
        EXPECT_TRUE(bar->GetToolDropDown(id)) << id;
    }
    EXPECT_FALSE(bar->GetToolDropDown(Ids::idBold));
    // The two alignment groups tick independently.
    bar->ToggleTool(Ids::idAlignRight, true);
    // With a single group, this call would switch idAlignRight off again and the next check would
    // fail.
    bar->ToggleTool(Ids::idAlignTop, true);
    EXPECT_TRUE(bar->GetToolToggled(Ids::idAlignRight));
    EXPECT_TRUE(bar->GetToolToggled(Ids::idAlignTop));
}

// The order matters beyond looks: SizeOfEntry goes by position, and the first entry of a size is
// the one chosen when a font is shown. The named sizes come first, then the plain numbers.
TEST_F(ToolBars, FontSizeBoxListsNamedAndNumberedSizes)
{
    XStyleToolBar* bar = new XStyleToolBar(frame);
    wxComboBox* sizes = bar->GetSizeBox();
    struct Entry
    {
        const char* text;
        int points;
    };
    // Several entries share a size: 12 points is both "小四" and "12", and 5 points has two names. A
    // size therefore does not identify one entry, though an entry always gives one size.
    const Entry expected[] = {
        {"初号", 42}, {"小初", 36}, {"一号", 26}, {"小一", 24}, {"二号", 22}, {"小二", 18}, {"三号", 16},
        {"小三", 15}, {"四号", 14}, {"小四", 12}, {"五号", 11}, {"小五", 9},  {"六号", 8},  {"小六", 7},
        {"七号", 5},  {"八号", 5},  {"6", 6},     {"8", 8},     {"9", 9},     {"10", 10},   {"11", 11},
        {"12", 12},   {"14", 14},   {"16", 16},   {"18", 18},   {"20", 20},   {"22", 22},   {"24", 24},
        {"26", 26},   {"28", 28},   {"36", 36},   {"48", 48},   {"72", 72},
    };
    ASSERT_EQ(WXSIZEOF(expected), sizes->GetCount());
    for (unsigned i = 0; i < WXSIZEOF(expected); ++i) {
        // The literals hold UTF-8 bytes, so they are converted explicitly and not through the
        // current locale.
        EXPECT_EQ(wxString::FromUTF8(expected[i].text), sizes->GetString(i)) << i;
        EXPECT_EQ(expected[i].points, bar->SizeOfEntry(int(i))) << i;
    }
    // No selection (-1) and the index just past the end both give 0, which is no entry's size, so
    // callers can tell them from a real one.
    EXPECT_EQ(0, bar->SizeOfEntry(-1));
    EXPECT_EQ(0, bar->SizeOfEntry(int(WXSIZEOF(expected))));
    EXPECT_FALSE(sizes->HasFlag(wxCB_READONLY));
    // A face can only be picked from the list, whereas a size may also be typed.
    EXPECT_TRUE(bar->GetFaceBox()->HasFlag(wxCB_READONLY));
    // The faces depend on the fonts installed, so only a list that is not empty can be expected.
    EXPECT_GT(bar->GetFaceBox()->GetCount(), 0u);
}

TEST_F(ToolBars, ShowFontSelectsTheFirstEntryOfThePointSize)
{
    XStyleToolBar* bar = new XStyleToolBar(frame);
    wxComboBox* sizes = bar->GetSizeBox();
    bar->ShowFont(XFont(XString("Sans 12")));
    EXPECT_EQ(9, sizes->GetSelection());  // "小四" comes before the plain "12"
    bar->ShowFont(XFont(XString("Sans 72")));
    // 72 points occurs once in the list, so here the plain number is shown.
    EXPECT_EQ("72", sizes->GetStringSelection());
    // A size that is not listed leaves the box as it was.
    bar->ShowFont(XFont(XString("Sans 13")));
    EXPECT_EQ("72", sizes->GetStringSelection());

    // The face is taken from the box itself, so the test does not depend on a certain font being
    // installed.
    const wxString face = bar->GetFaceBox()->GetString(0);
    bar->ShowFont(XFont(XString::FromWx(face + " 10")));
    EXPECT_EQ(face, bar->GetFaceBox()->GetStringSelection());
}

// A point size and the entry expected for it.
struct SizeNameCase
{
    int points;
    const char* name;  // the entry the size box shows for the font, UTF-8; null when it keeps its entry
};

// ToolBars is a plain fixture without a parameter, so the parameter interface is added beside it.
// Each case gets a new frame through the inherited SetUp.
class SizeBoxNames : public ToolBars, public ::testing::WithParamInterface<SizeNameCase>
{
};

TEST_P(SizeBoxNames, PointSizeShowsItsFirstNameAndTheNameGivesTheSizeBack)
{
    const SizeNameCase& c = GetParam();
    XStyleToolBar* bar = new XStyleToolBar(frame);
    wxComboBox* sizes = bar->GetSizeBox();
    // Starts from a known entry, so that a size without an entry can be seen to leave the
    // selection alone.
    sizes->SetSelection(sizes->FindString("72"));
    bar->ShowFont(XFont(XString::FromWx(wxString::Format("Sans %d", c.points))));
    // For 13 points there is no entry, so the box must still show the "72" set above.
    const wxString expected = c.name != nullptr ? wxString::FromUTF8(c.name) : wxString("72");
    EXPECT_EQ(expected, sizes->GetStringSelection());
    if (c.name != nullptr) {
        // The way back: 5 points selects "七号", the first of its two names, and that entry must
        // give 5 again.
        EXPECT_EQ(c.points, bar->SizeOfEntry(sizes->GetSelection()));
    }
}

// The cases cover a name that stands before an equal number (9 and 12), two names for one size
// (5), sizes with only one entry (42, 6 and 72) and a size that is not listed (13).
INSTANTIATE_TEST_SUITE_P(Names, SizeBoxNames,
                         ::testing::Values(SizeNameCase{9, "小五"}, SizeNameCase{5, "七号"},
                                           SizeNameCase{42, "初号"}, SizeNameCase{12, "小四"},
                                           SizeNameCase{6, "6"}, SizeNameCase{13, nullptr},
                                           SizeNameCase{72, "72"}));
} // namespace

// The in-place text edit without a window: where the editor lies and how many lines it shows (the figure's own
// layout decides), how typed line ends compare, and what an edit records, on which history, and when it records
// nothing.
#include <gtest/gtest.h>

#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XEditContext.h"
#include "editing/XTextEditGeometry.h"
#include "editing/XTextEditView.h"
#include "core/XMatrix.h"
#include "figures/XDrawing.h"
#include "figures/XFigLayer.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XRectFig.h"
#include "figures/kinds/XTextFig.h"
#include "render/XTextLayout.h"
#include "XFakeView.h"

namespace {

// Each flag is a bit of its own, so a horizontal and a vertical one can be joined with |, as the
// cases further down do. With neither alignBottom nor alignMiddle set, the text is expected at the
// top.
constexpr int alignCentre = 0x100;
constexpr int alignRight = 0x200;
constexpr int alignBottom = 0x400;
constexpr int alignMiddle = 0x800;

// Holds what the test "types" and counts how often it was opened and closed.
class XFakeTextEditor : public XTextEditView
{
public:
    // Copies the figure's text, so an edit ended without typing hands back the very text it
    // started with. It takes no reference, so the reference counts checked in the tests come from
    // the page and the edit alone.
    void Open(XFig& edited) override
    {
        fig = &edited;
        typed = edited.GetText();
        ++opens;
    }
    XString GetEditedText() const override { return typed; }
    // Leaves typed as it is, so GetEditedText still answers after the editor has closed.
    void Close() override
    {
        fig = nullptr;
        ++closes;
    }

    XFig* fig = nullptr;  // the figure while open, not owned
    XString typed;
    int opens = 0;
    int closes = 0;
};

class XEditorView : public XFakeView
{
public:
    XTextEditView* GetTextEditView() override { return &editor; }
    XFakeTextEditor editor;
};

// One page with one rectangle, its history and a view with an editor.
struct XEditedPage
{
    // The rectangle covers x 100 to 300 and y 50 to 150. The tests rely on this: a click at (150,
    // 80) hits it and one at (5, 5) misses. Its text is set directly on the figure, so the history
    // starts empty.
    XEditedPage()
    {
        controller.GetDrawing()->AddLayer(new XFigLayer(nullptr));
        rect = new XRectFig(100, 50, 200, 100);
        rect->SetText("old");
        controller.GetDrawing()->AddFig(rect);
    }

    // The view and the history must stay declared before the controller, which is given their
    // addresses: members are built in this order and destroyed in reverse, so both outlive the
    // controller.
    XEditorView view;
    XCmdManager history;
    XCanvasController controller{&view, new XDrawing, &history};
    XRectFig* rect = nullptr;  // held by the page's layer
};

class XTextEditTest : public ::testing::Test
{
protected:
    // The edit context is shared and outlives the test. The body of a destructor runs before the
    // members go, so the page still exists when the context lets go of its controller.
    ~XTextEditTest() override { XEditContext::Get().SetCurrentController(nullptr); }

    // Goes through the controller's mouse handler, so finding the figure at (x, y) is tested too,
    // which a direct BeginTextEdit would skip.
    void DoubleClick(XCanvasController& controller, double x, double y)
    {
        XMouseEvent click(XMouseEvent::DoubleClick, x, y);
        controller.OnMouseDoubleClick(click);
    }

    XEditedPage page;
};

// Measures the height of one line with the figure's own font instead of writing a number down,
// since font metrics differ between machines.
double LineHeight(const XFig& fig)
{
    XTextLayout layout;
    layout.Update("W", fig.GetFont(), 1000, 0, false);
    return layout.GetHeight();
}

}  // namespace

TEST(XTextEditGeometry, AlignmentPlacesTheEditorInTheTextRectangleLessTheScrollPosition)
{
    struct Case
    {
        int align;
        double share;  // of the free height above the editor
    };
    const Case cases[] = {
        {0, 0.0},
        {alignCentre, 0.0},
        {alignRight, 0.0},
        {alignMiddle, 0.5},
        {alignMiddle | alignCentre, 0.5},
        {alignBottom, 1.0},
        {alignBottom | alignRight, 1.0},
    };
    for (const Case& c : cases) {
        XRectFig fig(100, 50, 200, 100);
        fig.SetText("Hi");
        fig.SetTextAlign(c.align);
        const XRect box = XTextEditGeometry::Place(fig, fig.GetText(), XViewTransform(1.0, 30, 20));
        const double height = LineHeight(fig);
        EXPECT_DOUBLE_EQ(100 - 30, box.x) << c.align;
        EXPECT_DOUBLE_EQ(200, box.width) << c.align;
        EXPECT_NEAR(height, box.height, 0.01) << c.align;
        EXPECT_NEAR(50 - 20 + c.share * (100 - height), box.y, 0.01) << c.align;
    }
}

// The matrix only moves the figure by (15, -5), so its corner (100, 50) appears at (115, 45).
// Alignment 0 puts the editor at the top, so the expected y needs no line height.
TEST(XTextEditGeometry, TheEditorFollowsTheFiguresTranslation)
{
    XRectFig fig(100, 50, 200, 100);
    fig.SetText("Hi");
    fig.SetTextAlign(0);
    fig.SetTransform(XMatrix(1, 0, 0, 1, 15, -5));
    const XRect box = XTextEditGeometry::Place(fig, fig.GetText(), XViewTransform());
    EXPECT_DOUBLE_EQ(115, box.x);
    EXPECT_DOUBLE_EQ(45, box.y);
}

TEST(XTextEditGeometry, LinesAreCountedAsTheFigureWrapsThem)
{
    XTextFig wrapped("", 0, 0, 10, 10, XColour::Black());
    wrapped.SetRect(0, 0, 90, 40);  // sized by the user: wrapped from now on
    const XString text("one two three four five six seven eight");
    wrapped.SetText(text);
    // Guards the comparison below: if the font let the whole text fit on one line, equal counts
    // would say nothing about wrapping.
    ASSERT_GT(wrapped.GetLines().size(), 1u);
    EXPECT_EQ(int(wrapped.GetLines().size()), XTextEditGeometry::LineCount(wrapped, text));
    EXPECT_TRUE(XTextEditGeometry::Wraps(wrapped));

    // This figure keeps the box from its constructor and never gets a SetRect, so the same long
    // text stays on one line.
    XTextFig fitting("x", 0, 0, 10, 10, XColour::Black());
    EXPECT_FALSE(XTextEditGeometry::Wraps(fitting));
    EXPECT_EQ(1, XTextEditGeometry::LineCount(fitting, text));
    // Not wrapped, the editor is as wide as the text, not as the box.
    EXPECT_GT(XTextEditGeometry::Place(fitting, text, XViewTransform()).width, fitting.GetRect().width + 50);

    XRectFig rect(0, 0, 300, 100);
    EXPECT_EQ(1, XTextEditGeometry::LineCount(rect, ""));
    EXPECT_EQ(2, XTextEditGeometry::LineCount(rect, "a\nb"));
}

TEST(XTextEditGeometry, EveryLineMakesTheEditorOneLineTallerAndAMiddleTextStaysCentred)
{
    XRectFig fig(0, 0, 300, 200);
    fig.SetTextAlign(alignMiddle);
    const XRect one = XTextEditGeometry::Place(fig, "a", XViewTransform());
    const XRect two = XTextEditGeometry::Place(fig, "a\nb", XViewTransform());
    EXPECT_NEAR(2 * one.height, two.height, 1.0);
    EXPECT_NEAR(100, one.y + one.height / 2, 0.01);
    EXPECT_NEAR(100, two.y + two.height / 2, 0.01);
    // An empty text still has a line for the caret.
    EXPECT_NEAR(one.height, XTextEditGeometry::Place(fig, "", XViewTransform()).height, 0.01);
}

TEST(XTextEditGeometry, PortsCarryNoText)
{
    XRectFig rect(0, 0, 10, 10);
    XPortFig port(0, 0);
    EXPECT_TRUE(XTextEditGeometry::CarriesText(rect));
    EXPECT_FALSE(XTextEditGeometry::CarriesText(port));
}

// A carriage return followed by a line feed counts as one line end, and a lone one as a line end
// too. In "\r\r\n" the first \r gives one \n and the pair \r\n the second, so the result has two,
// not three.
TEST(XTextEditGeometry, LineEndsBecomeLineFeeds)
{
    const struct
    {
        const char* typed;
        const char* normal;
    } cases[] = {
        {"", ""}, {"a", "a"}, {"a\nb", "a\nb"}, {"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\r", "a\n"},
        {"\r\n\r\n", "\n\n"}, {"\r\r\n", "\n\n"}, {"中文\r\n", "中文\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XString(c.normal), XTextEditGeometry::NormaliseLineEnds(c.typed)) << c.typed;
    }
}

TEST_F(XTextEditTest, DoubleClickOpensTheEditorAndHidesTheFiguresText)
{
    DoubleClick(page.controller, 150, 80);
    EXPECT_EQ(page.rect, page.controller.GetTextEditFig());
    EXPECT_EQ(page.rect, page.view.editor.fig);
    EXPECT_FALSE(page.rect->IsTextVisible());
    // One reference is the page's, the other is held by the running edit.
    EXPECT_EQ(2, page.rect->GetRefCount());
}

TEST_F(XTextEditTest, AChangedTextIsOneUndoableStepAndAnUnchangedOneRecordsNothing)
{
    ASSERT_TRUE(page.controller.BeginTextEdit(page.rect));
    // True says that an edit was open and has been ended, not that something was recorded. The
    // last call of EndTextEdit in this test returns false because no edit is running any more.
    EXPECT_TRUE(page.controller.EndTextEdit());
    EXPECT_EQ(0, page.history.GetUndoCount());
    EXPECT_TRUE(page.rect->IsTextVisible());
    EXPECT_EQ(1, page.view.editor.closes);

    // The same text with other line ends is no change either.
    page.rect->SetText("a\nb");
    ASSERT_TRUE(page.controller.BeginTextEdit(page.rect));
    page.view.editor.typed = "a\r\nb";
    page.controller.EndTextEdit();
    EXPECT_EQ(0, page.history.GetUndoCount());

    ASSERT_TRUE(page.controller.BeginTextEdit(page.rect));
    page.view.editor.typed = "new 中文";
    EXPECT_TRUE(page.controller.EndTextEdit());
    EXPECT_EQ(XString("new 中文"), page.rect->GetText());
    EXPECT_EQ(1, page.history.GetUndoCount());
    EXPECT_FALSE(page.controller.IsTextEditing());
    EXPECT_FALSE(page.controller.EndTextEdit());
    // The text "a\nb" was set on the figure without a command, so the single undo step leads back
    // to it and not to "old".
    page.history.Undo();
    EXPECT_EQ(XString("a\nb"), page.rect->GetText());
    page.history.Redo();
    EXPECT_EQ(XString("new 中文"), page.rect->GetText());
}

TEST_F(XTextEditTest, CancelKeepsTheOldText)
{
    ASSERT_TRUE(page.controller.BeginTextEdit(page.rect));
    page.view.editor.typed = "typed";
    page.controller.CancelTextEdit();
    EXPECT_EQ(XString("old"), page.rect->GetText());
    EXPECT_TRUE(page.rect->IsTextVisible());
    EXPECT_EQ(0, page.history.GetUndoCount());
    // Only the page's reference is left, so cancelling gives back the edit's own.
    EXPECT_EQ(1, page.rect->GetRefCount());
}

// The point (5, 5) is outside the rectangle, and the test never calls EndTextEdit: the controller
// must end the edit by itself and take over what was typed.
TEST_F(XTextEditTest, APressOnTheCanvasEndsTheEdit)
{
    ASSERT_TRUE(page.controller.BeginTextEdit(page.rect));
    page.view.editor.typed = "pressed";
    XMouseEvent press(XMouseEvent::Down, 5, 5);
    page.controller.OnMouseDown(press);
    XMouseEvent release(XMouseEvent::Up, 5, 5);
    page.controller.OnMouseUp(release);
    EXPECT_FALSE(page.controller.IsTextEditing());
    EXPECT_EQ(XString("pressed"), page.rect->GetText());
    EXPECT_EQ(1, page.history.GetUndoCount());
}

TEST_F(XTextEditTest, TheEditLandsInTheEditedPagesHistoryWhenAnotherPageBecomesCurrent)
{
    XEditedPage other;
    XEditContext::Get().SetCurrentController(&page.controller);
    ASSERT_TRUE(page.controller.BeginTextEdit(page.rect));
    page.view.editor.typed = "first page";
    // Changing the current controller ends the edit on the old page. The command must go to the
    // history of the page that was edited, although the other one is current by then.
    XEditContext::Get().SetCurrentController(&other.controller);
    EXPECT_FALSE(page.controller.IsTextEditing());
    EXPECT_EQ(1, page.history.GetUndoCount());
    EXPECT_EQ(0, other.history.GetUndoCount());
    EXPECT_EQ(XString("first page"), page.rect->GetText());
    EXPECT_EQ(XString("old"), other.rect->GetText());
}

TEST_F(XTextEditTest, AFigureDeletedDuringTheEditRecordsNothingAndStaysIntact)
{
    ASSERT_TRUE(page.controller.BeginTextEdit(page.rect));
    page.view.editor.typed = "lost";
    // What a delete command does: it keeps the figure, the page lets go of it.
    XRectFig* kept = page.rect;
    // Must come before RemoveFig. Without this reference the figure would live only as long as the
    // edit holds it, and the checks after EndTextEdit would read a deleted object.
    kept->IncRef();
    page.controller.RemoveFig(kept);
    EXPECT_TRUE(page.controller.EndTextEdit());
    EXPECT_EQ(0, page.history.GetUndoCount());
    EXPECT_EQ(XString("old"), kept->GetText());
    // Brought back by the history, it shows its text.
    EXPECT_TRUE(kept->IsTextVisible());
    // Of the three references, RemoveFig dropped the page's and EndTextEdit the edit's; the one
    // taken above remains and is released last.
    EXPECT_EQ(1, kept->GetRefCount());
    kept->Release();
}

TEST_F(XTextEditTest, LockedFiguresPortsAndViewsWithoutEditorOpenNothing)
{
    page.rect->SetLocked(true);
    EXPECT_FALSE(page.controller.BeginTextEdit(page.rect));
    // Unlocked again, so the lock cannot be the reason why the later attempts are refused.
    page.rect->SetLocked(false);
    XPortFig port(10, 10);
    EXPECT_FALSE(page.controller.BeginTextEdit(&port));
    EXPECT_FALSE(page.controller.BeginTextEdit(nullptr));
    DoubleClick(page.controller, 5, 5);
    EXPECT_FALSE(page.controller.IsTextEditing());

    XFakeView plain;
    XCanvasController bare(&plain, new XDrawing, nullptr);
    EXPECT_FALSE(bare.BeginTextEdit(page.rect));
    // Covers the refusals on the page together: the editor must not have been opened even briefly.
    EXPECT_EQ(0, page.view.editor.opens);
}

TEST_F(XTextEditTest, AControllerGoneWhileEditingLetsGoOfTheFigure)
{
    XRectFig* rect = nullptr;
    {
        XEditedPage gone;
        rect = gone.rect;
        // Keeps the figure readable after its page is gone. With the page's layer and the running
        // edit that makes three references; leaving the block must give back the other two and
        // show the text again.
        rect->IncRef();
        ASSERT_TRUE(gone.controller.BeginTextEdit(rect));
        EXPECT_EQ(3, rect->GetRefCount());
    }
    EXPECT_EQ(1, rect->GetRefCount());
    EXPECT_TRUE(rect->IsTextVisible());
    rect->Release();
}

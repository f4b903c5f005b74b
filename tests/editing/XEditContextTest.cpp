/*
 * Checks the process-wide edit context: snapping arithmetic, grid size, default styles, the shared
 * default tool, the current controller and the status sink. Since there is one context for the
 * whole run, what a test changes must be put back, partly by the fixture and partly by the test
 * itself. Grid size and default styles are also read through XFigDefaults, to show that both see
 * one value. Controllers and sinks are locals of the tests, so the context has to let go of them
 * before they are destroyed.
 */
#include "render/XFont.h"
#include "editing/XEditContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editing/XCanvasController.h"
#include "figures/XDrawing.h"
#include "editing/XStatusHandler.h"
#include "editing/XTool.h"
#include "editing/XToolStack.h"
#include "figures/XFig.h"
#include "figures/XFigDefaults.h"
#include "text/XTextTable.h"
#include "XTestTool.h"

namespace {

// Keeps the process-wide settings a test changes and puts them back afterwards.
class XEditContextTest : public ::testing::Test
{
protected:
    // Runs even when an assertion ended the test early, so the next test doesn't inherit its grid,
    // controller or sink.
    void TearDown() override
    {
        context.SetGridSize(gridSize);
        context.SetSnapToGrid(snap);
        context.SetCurrentController(nullptr);
        context.SetStatusSink(nullptr);
    }

    // Must stay above the two saved values: members are initialised in the order of declaration,
    // and both read through this reference. They are read afresh for every test, before its body
    // runs.
    XEditContext& context = XEditContext::Get();
    double gridSize = context.GetGridSize();
    bool snap = context.IsSnapToGrid();
};

class XRecordingSink : public XStatusHandler
{
public:
    // Stores its own copy of the characters, so the record outlives the string passed in.
    void ShowStatus(const XString& text) override { texts.push_back(text.CStr()); }

    std::vector<std::string> texts;
};

}  // namespace

TEST_F(XEditContextTest, SnapRoundsHalfAStepUpAndTruncatesTowardZero)
{
    struct Case
    {
        bool snap;
        double grid;
        double v;
        double expected;
    };
    // The expected value is v / step + 0.5, cut toward zero, times the step. With 28.5 on a grid
    // of 19 that is 1.5 + 0.5 = 2, so 38; with -25 on 16 it is -1.5625 + 0.5 = -1.0625, cut to -1,
    // so -16. With snapping off the step is 2 whatever the grid size: 7.2 gives 3.6 + 0.5 = 4.1,
    // cut to 4, so 8.
    const Case cases[] = {
        {true, 19, 9.4, 0},      {true, 19, 9.5, 19},     {true, 19, 28.4, 19},   {true, 19, 28.5, 38},
        {true, 16, 23.9, 16},    {true, 16, 24, 32},      {true, 16, -9, 0},      {true, 16, -24, -16},
        {true, 16, -25, -16},    {true, 16, 0, 0},        {false, 16, 3.0, 4},    {false, 16, 2.9, 2},
        {false, 19, 7.2, 8},     {false, 19, -3.1, -2},   {false, 16, -0.5, 0},   {false, 16, 1.0, 2},
    };
    for (const Case& c : cases) {
        context.SetGridSize(c.grid);
        context.SetSnapToGrid(c.snap);
        double x = c.v;
        double y = c.v;
        context.Snap(x, y);
        EXPECT_DOUBLE_EQ(x, c.expected) << "snap " << c.snap << " grid " << c.grid << " v " << c.v;
        EXPECT_DOUBLE_EQ(y, c.expected) << "snap " << c.snap << " grid " << c.grid << " v " << c.v;
        // The comparison above treats 0 and -0 as equal, so the sign needs a check of its own.
        // Cutting -0.0625, as for -9 on a grid of 16, yields -0 in floating point.
        if (c.expected == 0) {
            EXPECT_FALSE(std::signbit(x)) << "no negative zero for v " << c.v;
        }
    }
}

TEST_F(XEditContextTest, GridSizeIsTheStepPagesDrawAndRefusesUnusableValues)
{
    context.SetGridSize(18.9);
    EXPECT_DOUBLE_EQ(XFigDefaults::Instance().GetGridStep(), 18.9);
    // Zero, a negative number, NaN and infinity: each is ignored and the last usable size stays.
    for (double bad : {0.0, -4.0, std::nan(""), HUGE_VAL}) {
        context.SetGridSize(bad);
        EXPECT_DOUBLE_EQ(context.GetGridSize(), 18.9) << bad;
    }
}

// Reads the shared context as it stands, so it holds only if the tests that ran earlier in the
// process put back what they changed.
TEST_F(XEditContextTest, StartsWithTheBuiltInSettings)
{
    EXPECT_TRUE(context.IsAutoConnect());
    EXPECT_EQ(context.GetHandleMode(), 0);
    EXPECT_EQ(context.GetRenderMode(), XEditContext::RenderCairo);
    EXPECT_EQ(context.GetDefaultStartArrow(), 0);
    EXPECT_EQ(context.GetDefaultEndArrow(), 0);
    EXPECT_EQ(context.GetDefaultTextAlign(), 0x900);
    EXPECT_EQ(context.GetDefaultTextColour(), XColour(0, 0, 0));
    EXPECT_EQ(context.GetDefaultAntialias(), 0);
    EXPECT_EQ(XString("Sans"), context.GetDefaultFont().GetFaceName());
    EXPECT_NE(context.GetTool(), nullptr);
}

TEST_F(XEditContextTest, GetToolAndNextToolAreTheSharedDefaultTool)
{
    XTool* tool = context.GetTool();
    // Asked for twice, to show that repeated calls don't move on to another tool.
    EXPECT_EQ(context.NextTool(), tool);
    EXPECT_EQ(context.NextTool(), tool);
    EXPECT_EQ(context.GetTool(), tool);
}

TEST_F(XEditContextTest, DefaultStylesAreTheOnesNewFiguresTake)
{
    // The fixture doesn't save the default styles, so they are kept here and put back at the end.
    // The checks in between don't stop the test, so the restoring lines are reached.
    const XPen pen = context.GetDefaultPen();
    const XFill fill = context.GetDefaultFill();
    const XFont font = context.GetDefaultFont();
    const XColour textColour = context.GetDefaultTextColour();
    const int align = context.GetDefaultTextAlign();
    const int antialias = context.GetDefaultAntialias();

    XPen red = pen;
    red.SetColour(XColour(255, 0, 0));
    XFill green(XColour(0, 255, 0));
    const XFont big(XString("Sans Bold 31"));
    context.SetDefaultPen(red);
    context.SetDefaultFill(green);
    context.SetDefaultFont(big);
    context.SetDefaultTextColour(XColour(1, 2, 3));
    context.SetDefaultTextAlign(0x200 | 0x400);
    context.SetDefaultAntialias(2);

    // One copy: what the context holds is what the figure model reads.
    EXPECT_EQ(XFigDefaults::Instance().GetPen(), red);
    EXPECT_EQ(XFigDefaults::Instance().GetFill(), green);

    XFig fig(0, 0, 10, 10);
    context.ApplyDefaults(&fig);
    // A null figure must be accepted and do nothing.
    context.ApplyDefaults(nullptr);
    EXPECT_EQ(fig.GetPen(), red);
    EXPECT_EQ(fig.GetFill(), green);
    EXPECT_EQ(fig.GetFont().GetPointSize(), 31);
    EXPECT_EQ(fig.GetTextColour(), XColour(1, 2, 3));
    EXPECT_EQ(fig.GetTextAlign(), 0x600);
    EXPECT_EQ(fig.GetAntialias(), 2);

    context.SetDefaultPen(pen);
    context.SetDefaultFill(fill);
    context.SetDefaultFont(font);
    context.SetDefaultTextColour(textColour);
    context.SetDefaultTextAlign(align);
    context.SetDefaultAntialias(antialias);
}

TEST_F(XEditContextTest, MakingTheCurrentControllerCurrentAgainKeepsItsTool)
{
    // Declared before the controllers so that it outlives the tools that hold a pointer to it.
    XTestTool::Log log;
    XCanvasController first(nullptr, new XDrawing, nullptr);
    XCanvasController second(nullptr, new XDrawing, nullptr);
    auto* tool = new XTestTool("finished", &log);
    tool->finished = true;
    first.SetTool(tool);

    context.SetCurrentController(&first);
    // The repeated call must change nothing. If it were treated as a switch, it would reset the
    // controller's tool, as the real switch further down does.
    context.SetCurrentController(&first);
    EXPECT_EQ(context.GetCurrentController(), &first);
    EXPECT_TRUE(first.GetTools()->Contains(tool));
    EXPECT_EQ(context.GetTool()->GetController(), &first);

    // Switching away resets the old controller's tool and hands the default tool to the new one.
    tool->IncRef();
    context.SetCurrentController(&second);
    EXPECT_EQ(context.GetCurrentController(), &second);
    EXPECT_FALSE(first.GetTools()->Contains(tool));
    // The default tool stays in the first controller's stack although its own controller is now
    // the second: one tool object serves both.
    EXPECT_TRUE(first.GetTools()->Contains(context.GetTool()));
    EXPECT_EQ(context.GetTool()->GetController(), &second);
    EXPECT_EQ(tool->GetRefCount(), 1);
    tool->Release();

    context.SetCurrentController(nullptr);
    EXPECT_EQ(context.GetCurrentController(), nullptr);
    EXPECT_EQ(context.GetTool()->GetController(), nullptr);
}

TEST_F(XEditContextTest, DestroyingTheCurrentControllerLeavesNoneCurrent)
{
    {
        // Destroyed at the end of the block while still current. The controller must take itself
        // out of both the context and the default tool, or they would keep a pointer to a dead
        // object.
        XCanvasController controller(nullptr, new XDrawing, nullptr);
        context.SetCurrentController(&controller);
    }
    EXPECT_EQ(context.GetCurrentController(), nullptr);
    EXPECT_EQ(context.GetTool()->GetController(), nullptr);
}

TEST_F(XEditContextTest, StatusTextsGoToTheRegisteredSinkOnly)
{
    // No sink is registered yet, so this text is dropped. It must not turn up later either: the
    // first text recorded is "first".
    context.ShowStatus("lost");
    XRecordingSink sink;
    context.SetStatusSink(&sink);
    EXPECT_EQ(context.GetStatusSink(), &sink);
    context.ShowStatus("first");

    // The controller reports through the context: the tool's own text after SetTool, the ready text after
    // ResetTool.
    XTestTool::Log log;
    XCanvasController controller(nullptr, new XDrawing, nullptr);
    auto* tool = new XTestTool("tool", &log);
    tool->statusText = "drawing";
    controller.SetTool(tool);
    controller.ResetTool();

    // Unregistered before the sink goes out of scope; the text after it must not reach the sink,
    // or it would be the last one recorded.
    context.SetStatusSink(nullptr);
    context.ShowStatus("lost too");
    const std::string ready = XTextTable::Core("sta.def.text");
    EXPECT_EQ(ready, "就绪");
    // Stops the test if there are too few texts, because stepping back three from the end below
    // needs at least three. It allows more than four, as only the first text and the last three
    // are fixed.
    ASSERT_GE(sink.texts.size(), 4u);
    EXPECT_EQ(sink.texts.front(), "first");
    // SetTool(tool), then ResetTool: the default tool's text (the selecting half's single space) and the ready
    // text.
    const std::vector<std::string> tail(sink.texts.end() - 3, sink.texts.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"drawing", " ", ready}));
}

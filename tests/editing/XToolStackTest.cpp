/*
 * Stacks logging tools and checks which of them get an event, in what order they paint, and who
 * holds a reference to them. The dispatch and painting tests feed a bare XToolStack without a
 * controller and compare the shared log. The tests on finishing during an event and on detaching
 * go through an XCanvasController, whose SetTool puts the tools on its stack. In each test the log
 * is declared before the stack or controller, so it outlives the tools that write to it.
 */
#include "editing/XToolStack.h"

#include <gtest/gtest.h>

#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "editing/XCanvasController.h"
#include "figures/XDrawing.h"
#include "editing/XEditContext.h"
#include "figures/XMouseEvent.h"
#include "render/XPainter.h"
#include "XTestTool.h"

namespace {

// Turns each entry into a string such as "top move" and drops the coordinates, so a test compares
// receivers and their order in one go.
std::vector<std::string> Receivers(const XTestTool::Log& log)
{
    std::vector<std::string> names;
    for (const XTestTool::Entry& entry : log) {
        names.push_back(entry.tool + " " + entry.what);
    }
    return names;
}

}  // namespace

// No tool consumes here, so each event runs through the whole stack from the last one pushed. The
// tools are never released by the test, as Push hands them to the stack.
TEST(XToolStack, EventsGoFromTheNewestToolToTheOldest)
{
    XTestTool::Log log;
    XToolStack stack(nullptr);
    XTestTool* tools[] = {new XTestTool("old", &log), new XTestTool("mid", &log), new XTestTool("new", &log)};
    for (XTestTool* tool : tools) {
        stack.Push(tool);
    }
    XMouseEvent down(XMouseEvent::Down, 1, 2);
    stack.OnMouseDown(down);
    XMouseEvent click(XMouseEvent::DoubleClick, 1, 2);
    stack.OnMouseDoubleClick(click);
    EXPECT_EQ(Receivers(log), (std::vector<std::string>{"new down", "mid down", "old down", "new dclick",
                                                          "mid dclick", "old dclick"}));
}

// The top tool sees both events first and lets them pass, the consuming one logs and takes them,
// and the old one logs nothing. The flag stays set on the event, so whoever sent it can tell that
// it was used.
TEST(XToolStack, AConsumingToolKeepsTheEventFromOlderTools)
{
    XTestTool::Log log;
    XToolStack stack(nullptr);
    auto* old = new XTestTool("old", &log);
    auto* consuming = new XTestTool("consuming", &log);
    consuming->consume = true;
    auto* top = new XTestTool("top", &log);
    stack.Push(old);
    stack.Push(consuming);
    stack.Push(top);

    XMouseEvent move(XMouseEvent::Move, 5, 6);
    stack.OnMouseMove(move);
    XMouseEvent up(XMouseEvent::Up, 5, 6);
    stack.OnMouseUp(up);
    EXPECT_TRUE(up.consumed);
    EXPECT_EQ(Receivers(log), (std::vector<std::string>{"top move", "consuming move", "top up", "consuming up"}));
}

// The event is of kind Move, yet the called method decides: entering and leaving stop at the
// stack.
TEST(XToolStack, HoverNotificationsNeverReachTools)
{
    XTestTool::Log log;
    XToolStack stack(nullptr);
    stack.Push(new XTestTool("tool", &log));
    XMouseEvent event(XMouseEvent::Move, 0, 0);
    stack.OnMouseEnter(event);
    stack.OnMouseLeave(event);
    EXPECT_TRUE(log.empty());
}

TEST(XToolStack, PushHoldsOneReferencePerToolAndPopsOnlyAFinishedTop)
{
    XTestTool::Log log;
    int deaths = 0;
    auto* bottom = new XTestTool("bottom", &log, &deaths);
    auto* top = new XTestTool("top", &log, &deaths);
    {
        XToolStack stack(nullptr);
        EXPECT_EQ(stack.Top(), nullptr);
        EXPECT_EQ(stack.PopIfFinished(), nullptr);
        EXPECT_FALSE(stack.Push(nullptr));
        EXPECT_TRUE(stack.Push(bottom));
        EXPECT_TRUE(stack.Push(top));
        // A tool already on the stack is refused, and the refusal must not take a second
        // reference: the count stays at 1 and the stack at two tools.
        EXPECT_FALSE(stack.Push(bottom));
        EXPECT_EQ(bottom->GetRefCount(), 1);
        EXPECT_EQ(stack.GetTools().Count(), 2);
        EXPECT_EQ(stack.Top(), top);

        // An unfinished top yields null and stays where it is. Once finished it is handed over
        // together with the stack's reference, so the caller has to release it.
        EXPECT_EQ(stack.PopIfFinished(), nullptr);
        top->finished = true;
        EXPECT_EQ(stack.PopIfFinished(), top);
        EXPECT_EQ(stack.Top(), bottom);
        EXPECT_EQ(top->GetRefCount(), 1);  // the caller holds the stack's reference now
        top->Release();
        EXPECT_EQ(deaths, 1);
    }
    // The stack released the tool it still held.
    EXPECT_EQ(deaths, 2);
}

// Painting runs opposite to the events, so the newest tool, first to get the mouse, also draws
// over the others. The small image only provides a painter.
TEST(XToolStack, ToolsPaintFromTheOldestToTheNewest)
{
    XTestTool::Log log;
    XToolStack stack(nullptr);
    stack.Push(new XTestTool("old", &log));
    stack.Push(new XTestTool("new", &log));
    XCairoImage image(4, 4);
    XCairoPainter painter(image.GetContext(), false);
    stack.Paint(painter);
    EXPECT_EQ(Receivers(log), (std::vector<std::string>{"old paint", "new paint"}));
}

// A tool that finishes inside its own handler drops its last reference there; it must stay alive until the
// handler has returned, and the tools below it must still see the event.
TEST(XToolStack, AToolFinishingInItsHandlerLivesUntilTheHandlerReturns)
{
    XTestTool::Log log;
    int deaths = 0;
    XCanvasController controller(nullptr, new XDrawing, nullptr);
    auto* tool = new XTestTool("drag", &log, &deaths);
    // Has to be set beforehand: XTestTool never changes this flag itself, and the stack pops only
    // a tool that says it is finished.
    tool->finished = true;
    tool->finishOnUp = true;
    controller.SetTool(tool);
    // The stack holds the only reference, so the pop during the release would delete the tool
    // while its handler still writes to it, unless the dispatch keeps it alive.
    ASSERT_EQ(tool->GetRefCount(), 1);

    XMouseEvent up(XMouseEvent::Up, 3, 4);
    controller.OnMouseUp(up);

    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].what, "up");
    EXPECT_EQ(log[1].what, "after-finish");
    EXPECT_EQ(controller.GetTools()->Top(), XEditContext::Get().GetTool());
    // The edit context outlives the test, so it must let go of the controller before that is
    // destroyed at the end of the scope.
    XEditContext::Get().SetCurrentController(nullptr);
}

TEST(XToolStack, AToolTakenOffDuringDispatchGetsNoMoreOfTheEvent)
{
    XTestTool::Log log;
    XCanvasController controller(nullptr, new XDrawing, nullptr);
    auto* lower = new XTestTool("lower", &log);
    // The lower tool counts as finished as well, so the test would notice a pop that clears every
    // finished tool instead of the top one alone.
    lower->finished = true;
    auto* upper = new XTestTool("upper", &log);
    upper->finished = true;
    upper->finishOnUp = true;
    controller.SetTool(lower);
    controller.SetTool(upper);

    // Finishing pops only the top (upper); lower stays and still receives the release.
    XMouseEvent up(XMouseEvent::Up, 0, 0);
    controller.OnMouseUp(up);
    EXPECT_EQ(Receivers(log), (std::vector<std::string>{"upper up", "upper after-finish", "lower up"}));
    XEditContext::Get().SetCurrentController(nullptr);
}

TEST(XToolStack, DestroyingTheStackDetachesToolsFromItsController)
{
    XTestTool::Log log;
    auto* tool = new XTestTool("kept", &log);
    // This extra reference keeps the tool alive beyond the controller, so that its controller
    // pointer can be read afterwards and must then be null. Together with the stack's reference
    // the count is 2 inside the block.
    tool->IncRef();
    {
        XCanvasController controller(nullptr, new XDrawing, nullptr);
        controller.SetTool(tool);
        EXPECT_EQ(tool->GetController(), &controller);
        EXPECT_EQ(tool->GetRefCount(), 2);
    }
    EXPECT_EQ(tool->GetController(), nullptr);
    EXPECT_EQ(tool->GetRefCount(), 1);
    tool->Release();
}

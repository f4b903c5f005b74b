// Every membership or order edit undone leaves the document byte for byte as it was: delete, cut, paste, group,
// ungroup and restacking on a page with shapes, a connector and a nested group, the document written into memory
// before and after; every property change likewise.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <wx/clipbrd.h>

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XCmdCreate.h"
#include "editing/XCmdManager.h"
#include "editing/XEditActions.h"
#include "editing/XSelection.h"
#include "editing/XFakeView.h"
#include "figures/XDrawing.h"
#include "figures/XFigFactory.h"
#include "figures/XLayer.h"
#include "figures/XGeomState.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XTextFig.h"

namespace {

// Equal documents, or the first offset where they differ.
::testing::AssertionResult SameBytes(const std::string& a, const std::string& b)
{
    if (a == b) {
        return ::testing::AssertionSuccess();
    }
    // The scan ends at the shorter length, so if one text is the beginning of the other, the
    // offset is that length: "abc" and "abcd" give 3.
    size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) {
        ++at;
    }
    return ::testing::AssertionFailure() << "lengths " << a.size() << " and " << b.size() << ", first difference at "
                                         << at;
}

// Stores the whole project in memory and returns the bytes as a snapshot for the tests to compare.
// The check is an EXPECT because the ASSERT macros return without a value and cannot be used in a
// function that returns one.
std::string Written(const XProject& project)
{
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    EXPECT_TRUE(project.Write(out));
    // The length is passed along because the stored form is binary, and a zero byte would end a C
    // string early.
    return std::string(buffer.GetBuffer().Data(), size_t(buffer.GetBuffer().Length()));
}

// Whether the stored form reads again as a document.
bool Reads(const std::string& bytes)
{
    // Reads from a copy of the bytes into a separate project, so the live document is not touched.
    XBuffer buffer(XByteArray(bytes.data(), int(bytes.size())));
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    XProject read;
    XString error;
    return read.Read(in, error);
}

// Sets up a new document whose page has four rectangles, a connector from the first to the second,
// a nested group and one more shape on top. The raw pointers let a test name a figure directly;
// they stay usable as long as the figure is held by the layer or by a command in the history.
class EditUndo : public ::testing::Test
{
protected:
    EditUndo()
    {
        controller = std::make_unique<XCanvasController>(&view, project->GetPage(0)->GetDrawing(),
                                                         &project->GetHistory());
        XFigFactory& factory = XFigFactory::Instance();
        for (int i = 0; i < 4; ++i) {
            // The rectangles step right and down without overlapping: (40, 40), (140, 60), (240,
            // 80) and (340, 100), each 60 by 40.
            XFig* fig = factory.CreateFig(XFig::rectType, 40 + 100 * i, 40 + 20 * i, 60, 40, true);
            // Figures added this way must leave no step in the history: one test undoes until the
            // history is empty and still needs them on the page.
            controller->AddFig(fig);
            shapes.push_back(static_cast<XNodeFig*>(fig));
        }
        auto* edge = static_cast<XEdgeFig*>(factory.CreateFig(32, 0, 0, 10, 10, true));
        // The connector runs from the last port of the first shape to the first port of the
        // second. Both the port and the shape are set at each end, and UpdateEnds follows when
        // both ends are attached, because the edge was made with coordinates that have nothing to
        // do with the shapes.
        edge->SetStartPort(shapes[0]->GetPorts().GetTail()->item);
        edge->SetStartFig(shapes[0]);
        edge->SetEndPort(shapes[1]->GetPorts().GetHead()->item);
        edge->SetEndFig(shapes[1]);
        edge->UpdateEnds();
        controller->AddFig(edge);
        connector = edge;
        // A nested group read from nowhere: built directly, as a document would bring it.
        auto* inner = new XGroupFig();
        inner->AddChild(factory.CreateFig(XFig::rectType, 500, 300, 30, 30, true));
        inner->AddChild(factory.CreateFig(2, 540, 300, 30, 30, true));
        auto* outer = new XGroupFig();
        outer->AddChild(inner);
        outer->AddChild(factory.CreateFig(XFig::rectType, 500, 360, 80, 20, true));
        controller->AddFig(outer);
        group = outer;
        // One more on top, so that the group is not the top figure.
        XFig* top = factory.CreateFig(22, 300, 300, 50, 50, true);
        // This shape becomes shapes[4], after the four rectangles.
        controller->AddFig(top);
        shapes.push_back(static_cast<XNodeFig*>(top));
    }
    ~EditUndo() override { controller.reset(); }

    // Replaces the selection and adds the figures in the given order, which matters to the cases
    // that select a higher figure before a lower one.
    void Select(std::initializer_list<XFig*> figs)
    {
        controller->GetSelection()->Clear();
        for (XFig* fig : figs) {
            controller->GetSelection()->Select(fig, false);
        }
    }

    // Declared first and so destroyed last: the controller was given pointers to this project's
    // drawing and history, and to the view declared next.
    std::unique_ptr<XProject> project{XProject::NewDocument()};
    XFakeView view;
    std::unique_ptr<XCanvasController> controller;
    std::vector<XNodeFig*> shapes;  // held by the layer
    XGroupFig* group = nullptr;     // held by the layer
    XEdgeFig* connector = nullptr;  // held by the layer
};

}  // namespace

// Runs each edit through the cycle of edit, undo, redo and undo on one and the same page. A case
// relies on the one before it having put the page back, so after a failure the later cases may
// fail as well.
TEST_F(EditUndo, EveryMembershipAndOrderEditUndoesToTheSameBytes)
{
    // The selection is a function so that it runs when its turn comes, not while the table is
    // built. The paste case also fills the clipboard there, just before its edit.
    const struct
    {
        const char* label;
        std::function<void()> select;
        bool (*run)(XCanvasController&);
    } cases[] = {
        {"delete two shapes selected top first", [this] { Select({shapes[3], shapes[1]}); },
         &XEditActions::Delete},
        {"delete a shape a connector holds", [this] { Select({shapes[0]}); }, &XEditActions::Delete},
        {"delete a nested group through a member",
         [this] {
             // The head of the outer group is the inner group, and the head of that is a
             // rectangle, so the selection starts from a figure two levels below the page.
             XFig* inner = group->GetChildren().GetHead()->item;
             Select({static_cast<XGroupFig*>(inner)->GetChildren().GetHead()->item});
         },
         &XEditActions::Delete},
        {"cut", [this] { Select({shapes[2], group, shapes[0]}); }, &XEditActions::Cut},
        {"group", [this] { Select({shapes[4], shapes[0], shapes[2]}); }, &XEditActions::Group},
        {"ungroup", [this] { Select({group}); }, &XEditActions::Ungroup},
        {"paste", [this] { Select({shapes[0], shapes[1]}); XEditActions::Copy(*controller); },
         &XEditActions::Paste},
        {"bring a group and a shape to the front", [this] { Select({group, shapes[1]}); },
         [](XCanvasController& c) { return XEditActions::Order(c, XCmdOrder::toFront); }},
        {"send a connector and a shape backward", [this] { Select({connector, shapes[2]}); },
         [](XCanvasController& c) { return XEditActions::Order(c, XCmdOrder::backward); }},
    };
    for (const auto& c : cases) {
        c.select();
        // Taken after the selection is made, so only the edit itself lies between the two
        // snapshots.
        const std::string before = Written(*project);
        const int undoCount = project->GetHistory().GetUndoCount();
        ASSERT_TRUE(c.run(*controller)) << c.label;
        // The edit must be exactly one step, or the single Undo below would not take all of it
        // back.
        ASSERT_EQ(project->GetHistory().GetUndoCount(), undoCount + 1) << c.label;
        const std::string after = Written(*project);
        // Without this check an edit that did nothing would pass, since its undo trivially gives
        // the same bytes.
        EXPECT_NE(after, before) << c.label;
        EXPECT_TRUE(Reads(after)) << c.label << ": the document stored after the edit does not read";
        project->GetHistory().Undo();
        EXPECT_TRUE(SameBytes(Written(*project), before)) << c.label;
        project->GetHistory().Redo();
        EXPECT_TRUE(SameBytes(Written(*project), after)) << c.label;
        // A second undo shows that redo left the command able to go back again, and it returns the
        // page to its first state for the next case.
        project->GetHistory().Undo();
        EXPECT_TRUE(SameBytes(Written(*project), before)) << c.label;
    }
}

// A connector left on the page attached to a shape that went would keep the shape alive off the page, and the
// page stored so would not read again.
TEST_F(EditUndo, AConnectorGoesWithEitherOfItsShapes)
{
    // The connector runs from shapes[0] to shapes[1], and the cases remove its start, its end,
    // both, or the start inside a group.
    const struct
    {
        const char* label;
        std::function<void()> select;
        bool (*run)(XCanvasController&);
    } cases[] = {
        {"delete the start shape", [this] { Select({shapes[0]}); }, &XEditActions::Delete},
        {"delete the end shape", [this] { Select({shapes[1]}); }, &XEditActions::Delete},
        {"cut both shapes", [this] { Select({shapes[1], shapes[0]}); }, &XEditActions::Cut},
        {"delete the group holding the start shape",
         [this] {
             // Grouping is a step of its own in the history, and it leaves the new group as the
             // first selected figure, which is then selected alone for the delete. A failing
             // ASSERT in here leaves only this lambda, not the test.
             Select({shapes[0], shapes[2]});
             ASSERT_TRUE(XEditActions::Group(*controller));
             Select({controller->GetSelection()->GetFirstFig()});
         },
         &XEditActions::Delete},
    };
    for (const auto& c : cases) {
        c.select();
        // Read after the selection function, so the grouping done by the last case is not counted
        // as part of the delete.
        const int undoCount = project->GetHistory().GetUndoCount();
        ASSERT_TRUE(c.run(*controller)) << c.label;
        EXPECT_EQ(project->GetHistory().GetUndoCount(), undoCount + 1) << c.label << ": one step";
        // The connector was not selected, yet it must leave the page within the same step as the
        // shape.
        EXPECT_FALSE(controller->GetFigs().Contains(connector)) << c.label;
        project->GetHistory().Undo();
        EXPECT_TRUE(controller->GetFigs().Contains(connector)) << c.label;
        // It is not enough that the connector is back on the page: undo must attach both ends to
        // the same shapes as before.
        EXPECT_EQ(connector->GetStartFig(), shapes[0]) << c.label;
        EXPECT_EQ(connector->GetEndFig(), shapes[1]) << c.label;
        // Undoes whatever is left, which in the last case is the grouping, so that a new case
        // finds the shapes directly on the page.
        while (project->GetHistory().GetUndoCount() > 0) {
            project->GetHistory().Undo();
        }
    }
}

TEST_F(EditUndo, AGroupedConnectorLetsGoOfAShapeThatGoesAndUndoAttachesItAgain)
{
    // The connector is grouped with shapes[2], a shape at neither of its ends. When shapes[1] is
    // deleted, the connector therefore stays within its group and loses only that end, while the
    // start remains attached to shapes[0].
    Select({connector, shapes[2]});
    ASSERT_TRUE(XEditActions::Group(*controller));
    const std::string before = Written(*project);
    Select({shapes[1]});
    ASSERT_TRUE(XEditActions::Delete(*controller));
    EXPECT_EQ(connector->GetStartFig(), shapes[0]);
    EXPECT_EQ(connector->GetEndFig(), nullptr);
    // An end still pointing at a shape that is off the page would make the stored document
    // unreadable.
    EXPECT_TRUE(Reads(Written(*project))) << "the document stored after the delete does not read";
    project->GetHistory().Undo();
    EXPECT_EQ(connector->GetEndFig(), shapes[1]);
    EXPECT_TRUE(SameBytes(Written(*project), before));
}

// An undone connection left attached to its shapes was still re-routed by them, and came back somewhere else.
TEST_F(EditUndo, AnUndoneConnectionLetsGoOfItsShapesAndRedoAttachesItAsItWas)
{
    // Built like the connector of the fixture but between shapes[2] and shapes[3], and attached
    // before the command is made, so that redo has these attachments to bring back.
    auto* edge = static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(32, 0, 0, 10, 10, true));
    edge->SetStartPort(shapes[2]->GetPorts().GetTail()->item);
    edge->SetStartFig(shapes[2]);
    edge->SetEndPort(shapes[3]->GetPorts().GetHead()->item);
    edge->SetEndFig(shapes[3]);
    edge->UpdateEnds();
    XCmdManager& history = project->GetHistory();
    history.Execute(new XCmdCreate(project->GetPage(0)->GetDrawing()->GetCurrentLayer(), edge));
    // The snapshot is taken once the command has run; redo must arrive at the same bytes, the
    // route of the edge included.
    const std::string after = Written(*project);
    history.Undo();
    EXPECT_EQ(edge->GetStartFig(), nullptr);
    EXPECT_EQ(edge->GetEndFig(), nullptr);
    // The link has two sides, the edge's pointer to its shape and the shape's list of edges, and
    // undo must clear both.
    EXPECT_FALSE(shapes[2]->GetEdges().Contains(edge));
    EXPECT_FALSE(shapes[3]->GetEdges().Contains(edge));
    history.Redo();
    EXPECT_EQ(edge->GetStartFig(), shapes[2]);
    EXPECT_EQ(edge->GetEndFig(), shapes[3]);
    EXPECT_TRUE(shapes[2]->GetEdges().Contains(edge));
    EXPECT_TRUE(SameBytes(Written(*project), after));
}

TEST_F(EditUndo, TheStoredDocumentKeepsTheNewStackingOrder)
{
    Select({shapes[0]});
    ASSERT_TRUE(XEditActions::Order(*controller, XCmdOrder::toFront));
    const std::string bytes = Written(*project);
    // The bytes are read into a second project, so the order checked below comes from the stored
    // form and not from the live figures.
    XBuffer buffer(XByteArray(bytes.data(), int(bytes.size())));
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    XProject read;
    XString error;
    ASSERT_TRUE(read.Read(in, error));
    const XList<XFig*>& figs = read.GetPage(0)->GetDrawing()->GetCurrentLayer()->GetFigs();
    ASSERT_EQ(figs.Count(), controller->GetFigs().Count());
    // The tail of the list is the top of the stack. shapes[0] was added first and began at the
    // bottom.
    const XFig* top = figs.GetTail()->item;
    // The figures read back are new objects, so they are recognised by their values. The type
    // alone would not do, as the other rectangles share it; the place tells them apart.
    EXPECT_EQ(top->GetType(), shapes[0]->GetType());
    EXPECT_EQ(top->GetRect(), shapes[0]->GetRect());
}

TEST_F(EditUndo, EveryPropertyChangeUndoesToTheSameBytes)
{
    using Value = XCmdPropModify::Value;
    // The fixture has no text figure, so one is added for the properties of text, with its text
    // set before the first snapshot.
    XFig* text = XFigFactory::Instance().CreateFig(XTextFig::textType, 300, 400, 10, 10, true);
    text->SetText(XString("a text that fits its box"));
    controller->AddFig(text);
    // The values have to differ from what the figures already have, or the check that the bytes
    // changed fails.
    const struct
    {
        XCmdPropModify::Kind kind;
        Value value;
    } cases[] = {
        {XCmdPropModify::pen, Value::Of(XPen(XColour(10, 20, 30), 3.5, XPen::DashDot))},
        {XCmdPropModify::fill, Value::Of(XFill(XColour(40, 50, 60), XColour::Red(), XFill::VerticalHatch))},
        {XCmdPropModify::font, Value::Of(XFont(XString("Serif Bold Italic 17")))},
        {XCmdPropModify::fontAndTextColour, Value::Of(XFont(XString("underlined Mono 7")), XColour(1, 2, 3))},
        {XCmdPropModify::pointSize, Value::Number(31)},
        {XCmdPropModify::fontWeight, Value::Number(XFont::boldWeight)},
        {XCmdPropModify::fontStyle, Value::Number(XFont::italic)},
        {XCmdPropModify::underline, Value::Flag(true)},
        {XCmdPropModify::faceName, Value::Of(XString("Monospace"))},
        {XCmdPropModify::text, Value::Of(XString("a much longer text than any figure had before"))},
        {XCmdPropModify::textColour, Value::Of(XColour(200, 100, 0))},
        {XCmdPropModify::textAlign, Value::Number(0x200 | 0x400)},
        {XCmdPropModify::lineColour, Value::Of(XColour(9, 8, 7))},
        {XCmdPropModify::fillColour, Value::Of(XColour(7, 8, 9))},
        {XCmdPropModify::lineStyle, Value::Number(XPen::NoLine)},
        {XCmdPropModify::lineWidth, Value::Width(6.25)},
        {XCmdPropModify::fillType, Value::Number(XFill::None)},
        {XCmdPropModify::arrowEnds, Value::Arrows(XArrowHead::notched, XArrowHead::filledCircle)},
        {XCmdPropModify::shadow, Value::Flag(true)},
        {XCmdPropModify::locked, Value::Flag(true)},
    };
    // The selection mixes a text, a rectangle, the connector, the group and another kind of shape,
    // so that each property finds at least one figure it can change; arrow ends, for example,
    // belong to the connector. It is made once, and the loop relies on it lasting through the
    // changes and their undos.
    Select({text, shapes[0], connector, group, shapes[4]});
    for (const auto& c : cases) {
        // A plain number for the failure messages, which identify the case by it.
        const int kind = c.kind;
        const std::string before = Written(*project);
        ASSERT_TRUE(XEditActions::ModifyProperty(*controller, c.kind, c.value)) << "kind " << kind;
        const std::string after = Written(*project);
        EXPECT_NE(after, before) << "kind " << kind;
        project->GetHistory().Undo();
        EXPECT_TRUE(SameBytes(Written(*project), before)) << "kind " << kind;
        project->GetHistory().Redo();
        EXPECT_TRUE(SameBytes(Written(*project), after)) << "kind " << kind;
        project->GetHistory().Undo();
        EXPECT_TRUE(SameBytes(Written(*project), before)) << "kind " << kind;
    }
}

TEST_F(EditUndo, UndoingAGroupResizeIsExact)
{
    Select({group});
    const std::string before = Written(*project);
    // The state is saved before the resize, as it has to hold the sizes from before. The test owns
    // a reference on it and gives it back with Release after the restore.
    XGeomState* state = group->SaveGeometry();
    const XRect r = group->GetRect();
    // Moves the group and scales it unevenly, by 1.7 and 0.6. Dividing by such factors does not in
    // general give back the exact doubles, so equal bytes call for the saved values of the group
    // and its children, not for scaling back.
    group->SetRect(r.x - 13, r.y + 7, r.width * 1.7, r.height * 0.6);
    EXPECT_NE(Written(*project), before);
    group->RestoreGeometry(state);
    state->Release();
    EXPECT_TRUE(SameBytes(Written(*project), before));
}

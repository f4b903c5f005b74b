// Property changes on a page through the one entry point the style controls use: every kind on a rectangle, a
// text, a line, a connector and a group, redone and undone; the rules that make an invisible line or fill
// visible; each figure's own old value back on undo; nothing recorded when nothing would change; the figures
// kept alive by the command.
#include "editing/XCmdPropModify.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "editing/XEditActions.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XLineFig.h"
#include "figures/kinds/XTextFig.h"
#include "XToolFixture.h"

namespace {

using Kind = XCmdPropModify::Kind;
using Value = XCmdPropModify::Value;

// The casts make the stream write numbers even where a component is a character type.
std::string Colour(const XColour& c)
{
    std::ostringstream out;
    out << int(c.GetRed()) << ',' << int(c.GetGreen()) << ',' << int(c.GetBlue());
    return out.str();
}

// A stream writes 1.0 as "1" and 4.5 as "4.5", which is the form the expected strings use;
// std::to_string would add trailing zeros to the width.
std::string PenOf(const XFig* fig)
{
    std::ostringstream out;
    const XPen& pen = fig->GetPen();
    out << "style " << pen.GetStyle() << " width " << pen.GetWidth() << " colour " << Colour(pen.GetColour());
    return out.str();
}

std::string FillOf(const XFig* fig)
{
    return "type " + std::to_string(fig->GetFill().GetType()) + " colour " + Colour(fig->GetFill().GetColour());
}

std::string FontOf(const XFig* fig)
{
    return fig->GetFont().GetDescription().CStr();
}

// Gives a fixed text for other figures instead of failing, so the same reader can run over a mixed
// list and show that they did not change.
std::string ArrowsOf(const XFig* fig)
{
    if (!fig->IsKindOf(XEdgeFig::ClassInfo())) {
        return "not a connector";
    }
    auto* edge = static_cast<const XEdgeFig*>(fig);
    // A missing head reads as 0, the same number Value::Arrows takes for no head.
    const auto kindOf = [](const XArrowHead* head) { return head != nullptr ? head->GetKind() : 0; };
    return std::to_string(kindOf(edge->GetStartArrow())) + " " + std::to_string(kindOf(edge->GetEndArrow()));
}

// Adds a known set of figures to the tool fixture, which supplies the controller, the history and
// the selection. Tests name the figures by their index, so the order in which AddMix creates them
// matters.
class PropModify : public XToolFixture
{
protected:
    // A rectangle, a text, a line, a free connector and a group of two rectangles, in that order, all with the
    // same known styles.
    void AddMix()
    {
        figs.push_back(Add(XFig::rectType, 20, 20, 40, 30));
        figs.push_back(Add(XTextFig::textType, 80, 20, 60, 20));
        figs.push_back(Add(XLineFig::lineType, 20, 80, 60, 30));
        figs.push_back(Add(32, 100, 80, 60, 30));
        auto* group = new XGroupFig();
        group->AddChild(XFigFactory::Instance().CreateFig(XFig::rectType, 200, 20, 30, 30, true));
        group->AddChild(XFigFactory::Instance().CreateFig(XFig::rectType, 240, 20, 30, 30, true));
        controller.AddFig(group);
        figs.push_back(group);
        for (XFig* fig : figs) {
            // Set directly on the figures and not through commands, so the history is still empty
            // when a test begins. The cases below rely on these values, both as the state to
            // return to and as the ones that count as no change.
            fig->SetPen(XPen(XColour::Black(), 1.0, XPen::SolidLine));
            fig->SetFill(XFill(XColour::White()));
            fig->SetFont(XFont(XString("Sans 10")));
            fig->SetTextColour(XColour::Black());
            fig->SetText(XString("old"));
            fig->SetTextAlign(0x900);
            fig->SetShadow(false);
            fig->SetLocked(false);
        }
        auto* edge = static_cast<XEdgeFig*>(figs[3]);
        edge->SetStartArrow(nullptr);
        // One end without a head and one with, so undo is tested for bringing back a missing head
        // as well as an existing one.
        edge->SetEndArrow(XArrowHead::CreateArrowHead(XArrowHead::openV));
    }

    // Replaces the selection and adds the figures one by one in the given order, which may differ
    // from their order on the layer.
    void SelectAllOf(const std::vector<XFig*>& which)
    {
        selection().Clear();
        for (XFig* fig : which) {
            selection().Select(fig, false);
        }
    }

    std::vector<XFig*> figs;  // held by the layer
};

}  // namespace

TEST_F(PropModify, EveryKindRedoesAndUndoesOnEveryKindOfFigure)
{
    AddMix();
    const auto textColourOf = [](const XFig* fig) { return Colour(fig->GetTextColour()); };
    // One row per property kind: the new value, a reader that turns the property into text, and
    // the text expected afterwards. The expected text also names parts the kind must leave alone,
    // such as the width when the line colour changes.
    const struct
    {
        Kind kind;
        Value value;
        std::function<std::string(const XFig*)> read;
        const char* after;
        bool connectorsOnly;
    } cases[] = {
        {XCmdPropModify::pen, Value::Of(XPen(XColour::Red(), 3.0, XPen::Dash)), PenOf, "style 1 width 3 colour 255,0,0",
         false},
        {XCmdPropModify::fill, Value::Of(XFill(XColour::Blue(), XColour::Black(), XFill::CrossHatch)), FillOf,
         "type 3 colour 0,0,255", false},
        {XCmdPropModify::font, Value::Of(XFont(XString("Serif Bold 14"))), FontOf, "Serif Bold 14", false},
        {XCmdPropModify::fontAndTextColour, Value::Of(XFont(XString("Serif 9")), XColour::Red()),
         [](const XFig* fig) { return FontOf(fig) + " / " + Colour(fig->GetTextColour()); }, "Serif 9 / 255,0,0",
         false},
        {XCmdPropModify::pointSize, Value::Number(12), FontOf, "Sans 12", false},
        {XCmdPropModify::fontWeight, Value::Number(XFont::boldWeight), FontOf, "Sans Bold 10", false},
        {XCmdPropModify::fontStyle, Value::Number(XFont::italic), FontOf, "Sans Italic 10", false},
        {XCmdPropModify::underline, Value::Flag(true), FontOf, "underlined Sans 10", false},
        {XCmdPropModify::faceName, Value::Of(XString("Serif")), FontOf, "Serif 10", false},
        {XCmdPropModify::text, Value::Of(XString("new text")),
         [](const XFig* fig) { return std::string(fig->GetText().CStr()); }, "new text", false},
        {XCmdPropModify::textColour, Value::Of(XColour::Green()), textColourOf, "0,255,0", false},
        {XCmdPropModify::textAlign, Value::Number(0x600),
         [](const XFig* fig) { return std::to_string(fig->GetTextAlign()); }, "1536", false},
        {XCmdPropModify::lineColour, Value::Of(XColour::Red()), PenOf, "style 0 width 1 colour 255,0,0", false},
        {XCmdPropModify::fillColour, Value::Of(XColour::Yellow()), FillOf, "type 1 colour 255,255,0", false},
        {XCmdPropModify::lineStyle, Value::Number(XPen::NoLine), PenOf, "style 5 width 1 colour 0,0,0", false},
        {XCmdPropModify::lineWidth, Value::Width(4.5), PenOf, "style 0 width 4.5 colour 0,0,0", false},
        {XCmdPropModify::fillType, Value::Number(XFill::None), FillOf, "type 0 colour 255,255,255", false},
        {XCmdPropModify::arrowEnds, Value::Arrows(XArrowHead::filledTriangle, XArrowHead::notched), ArrowsOf, "1 5",
         true},
        {XCmdPropModify::shadow, Value::Flag(true), [](const XFig* fig) { return std::to_string(fig->HasShadow()); },
         "1", false},
        {XCmdPropModify::locked, Value::Flag(true), [](const XFig* fig) { return std::to_string(fig->IsLocked()); },
         "1", false},
    };
    // Makes the test fail when a kind is added without a row here.
    ASSERT_EQ(std::size(cases), size_t(XCmdPropModify::kindCount));
    SelectAllOf(figs);
    for (const auto& c : cases) {
        const int kind = c.kind;
        std::vector<std::string> before;
        std::vector<std::string> expected;
        for (XFig* fig : figs) {
            before.push_back(c.read(fig));
            // Arrow heads apply to the connector alone; for the other four figures the old text is
            // also the expected one.
            const bool changes = !c.connectorsOnly || fig->IsKindOf(XEdgeFig::ClassInfo());
            expected.push_back(changes ? c.after : before.back());
            if (changes) {
                // If the old value already equalled the new one, the comparisons below could not
                // tell a working command from one that does nothing.
                EXPECT_NE(before.back(), c.after) << "kind " << kind << " already set before";
            }
        }
        const int undoCount = history.GetUndoCount();
        ASSERT_TRUE(XEditActions::ModifyProperty(controller, c.kind, c.value)) << "kind " << kind;
        EXPECT_EQ(history.GetUndoCount(), undoCount + 1) << "kind " << kind;
        // Step 0 looks at the first run and then undoes it, step 1 looks at the old values and
        // then redoes, step 2 looks at the result of the redo.
        for (int step = 0; step < 3; ++step) {
            const std::vector<std::string>& want = step == 1 ? before : expected;
            for (size_t i = 0; i < figs.size(); ++i) {
                EXPECT_EQ(c.read(figs[i]), want[i]) << "kind " << kind << ", figure " << i << ", step " << step;
            }
            if (step == 0) {
                history.Undo();
            } else if (step == 1) {
                history.Redo();
            }
        }
        // Returns the figures to the known styles for the next kind. The undone command stays in
        // the redo list until the next change drops it.
        history.Undo();
    }
}

TEST_F(PropModify, ColourOrWidthMakesAnInvisibleLineOrFillVisibleAndUndoHidesItAgain)
{
    AddMix();
    XFig* fig = figs[0];
    // A new colour turns no line (style 5) into a solid one (style 0) and no fill (type 0) into a
    // solid one (type 1), but keeps a dash or hatch that is already visible. A new width shows the
    // line too, except width 0, which leaves style 5 as it is.
    const struct
    {
        const char* label;
        XPen pen;
        XFill fill;
        Kind kind;
        Value value;
        const char* after;  // pen or fill, as the kind changes one of them
    } cases[] = {
        {"line colour on no line", XPen(XColour::Blue(), 2.0, XPen::NoLine), XFill(), XCmdPropModify::lineColour,
         Value::Of(XColour::Red()), "style 0 width 2 colour 255,0,0"},
        {"line colour on a dashed line", XPen(XColour::Blue(), 2.0, XPen::Dash), XFill(), XCmdPropModify::lineColour,
         Value::Of(XColour::Red()), "style 1 width 2 colour 255,0,0"},
        {"line width on no line", XPen(XColour::Blue(), 2.0, XPen::NoLine), XFill(), XCmdPropModify::lineWidth,
         Value::Width(3.0), "style 0 width 3 colour 0,0,255"},
        {"width 0 on no line", XPen(XColour::Blue(), 2.0, XPen::NoLine), XFill(), XCmdPropModify::lineWidth,
         Value::Width(0.0), "style 5 width 0 colour 0,0,255"},
        {"fill colour on no fill", XPen(), XFill(XColour::Blue(), XColour::Black(), XFill::None),
         XCmdPropModify::fillColour, Value::Of(XColour::Red()), "type 1 colour 255,0,0"},
        {"fill colour on a hatch", XPen(), XFill(XColour::Blue(), XColour::Black(), XFill::CrossHatch),
         XCmdPropModify::fillColour, Value::Of(XColour::Red()), "type 3 colour 255,0,0"},
    };
    for (const auto& c : cases) {
        // Written straight to the figure, so the history holds just the change under test and undo
        // must come back to exactly these values.
        fig->SetPen(c.pen);
        fig->SetFill(c.fill);
        const bool penKind = c.kind != XCmdPropModify::fillColour;
        // Reads the figure anew at each call, so the same expression serves before the change,
        // after it, and after undo and redo.
        const auto read = [&] { return penKind ? PenOf(fig) : FillOf(fig); };
        const std::string before = read();
        SelectAllOf({fig});
        ASSERT_TRUE(XEditActions::ModifyProperty(controller, c.kind, c.value)) << c.label;
        EXPECT_EQ(read(), c.after) << c.label;
        history.Undo();
        EXPECT_EQ(read(), before) << c.label;
        // The text shows style or type, width and colour only, so the pen or fill is also compared
        // as a whole with the one set at the start.
        EXPECT_TRUE(penKind ? fig->GetPen() == c.pen : fig->GetFill() == c.fill) << c.label;
        history.Redo();
        EXPECT_EQ(read(), c.after) << c.label;
        history.Undo();
    }
}

TEST_F(PropModify, ArrowEndsChangeConnectorsOnly)
{
    AddMix();
    // A rectangle, a text and a group: with no connector among them the call must report no change
    // and record nothing.
    SelectAllOf({figs[0], figs[1], figs[4]});
    EXPECT_FALSE(XEditActions::ModifyProperty(controller, XCmdPropModify::arrowEnds, Value::Arrows(1, 1)));
    EXPECT_EQ(history.GetUndoCount(), 0);

    auto* edge = static_cast<XEdgeFig*>(figs[3]);
    // Keeps the old head alive while the connector uses another one. Without this reference a
    // freed head's address could be reused, and the pointer comparison after the undo would prove
    // nothing.
    edge->GetEndArrow()->IncRef();
    XArrowHead* oldEnd = edge->GetEndArrow();
    SelectAllOf({figs[0], edge});
    ASSERT_TRUE(XEditActions::ModifyProperty(controller, XCmdPropModify::arrowEnds, Value::Arrows(0, 3)));
    EXPECT_EQ(ArrowsOf(edge), "0 3");
    // The cast on the next line is valid for this class alone, so a different command has to stop
    // the test here.
    ASSERT_EQ(history.GetLastCommand()->GetClassInfo(), XCmdPropModify::ClassInfo());
    // The rectangle was selected too, but a figure the change cannot apply to is not taken into
    // the command.
    EXPECT_EQ(static_cast<XCmdPropModify*>(history.GetLastCommand())->GetFigs().Count(), 1);
    history.Undo();
    EXPECT_EQ(edge->GetEndArrow(), oldEnd) << "the very head comes back, with its own size";
    EXPECT_EQ(edge->GetStartArrow(), nullptr);
    oldEnd->Release();
}

TEST_F(PropModify, UndoGivesEachFigureItsOwnOldValue)
{
    AddMix();
    // Five different pens, none of them black, so the colour change affects all the figures. The
    // first has no line, so its undo must restore the style as well as the colour.
    const XPen pens[] = {
        XPen(XColour::Red(), 1.0, XPen::NoLine), XPen(XColour::Green(), 2.0, XPen::Dash),
        XPen(XColour::Blue(), 3.0, XPen::SolidLine), XPen(XColour::Yellow(), 4.0, XPen::LongDash),
        XPen(XColour::White(), 5.0, XPen::Dot),
    };
    const char* const texts[] = {"one", "two", "three", "four", "five"};
    for (size_t i = 0; i < figs.size(); ++i) {
        figs[i]->SetPen(pens[i]);
        figs[i]->SetText(XString(texts[i]));
    }
    // Selection order differs from layer order.
    SelectAllOf({figs[4], figs[1], figs[3], figs[0], figs[2]});
    ASSERT_TRUE(XEditActions::ModifyProperty(controller, XCmdPropModify::lineColour, Value::Of(XColour::Black())));
    ASSERT_TRUE(XEditActions::ModifyProperty(controller, XCmdPropModify::text, Value::Of(XString("same"))));
    for (XFig* fig : figs) {
        EXPECT_EQ(fig->GetPen().GetColour(), XColour::Black());
        // The figure that had no line became visible through its new colour.
        EXPECT_NE(fig->GetPen().GetStyle(), XPen::NoLine);
        EXPECT_EQ(fig->GetText(), XString("same"));
    }
    // Two commands were recorded, so this takes back the text and the next line the colour.
    history.Undo();
    history.Undo();
    for (size_t i = 0; i < figs.size(); ++i) {
        // Compares by figure, so an old value handed back in the order of selection instead of to
        // its owner would show here.
        EXPECT_TRUE(figs[i]->GetPen() == pens[i]) << i << ": " << PenOf(figs[i]);
        EXPECT_EQ(figs[i]->GetText(), XString(texts[i])) << i;
    }
}

TEST_F(PropModify, NothingIsRecordedWhenNothingWouldChange)
{
    AddMix();
    SelectAllOf({figs[0], figs[2]});
    // Puts one undone command into the redo list. A new command would delete it, so the redo count
    // at the end reveals a recording that the undo count alone might not explain.
    ASSERT_TRUE(XEditActions::ModifyProperty(controller, XCmdPropModify::shadow, Value::Flag(true)));
    history.Undo();
    ASSERT_EQ(history.GetRedoCount(), 1);
    // Three reasons for doing nothing: the figures already have the value, the value is not a
    // possible one (size -4, weight 5000), or no selected figure has the property, as with arrows
    // on a rectangle and a line.
    const struct
    {
        const char* label;
        Kind kind;
        Value value;
    } cases[] = {
        {"the same pen", XCmdPropModify::pen, Value::Of(XPen(XColour::Black(), 1.0, XPen::SolidLine))},
        {"the same line colour", XCmdPropModify::lineColour, Value::Of(XColour::Black())},
        {"the same fill colour", XCmdPropModify::fillColour, Value::Of(XColour::White())},
        {"the same size", XCmdPropModify::pointSize, Value::Number(10)},
        {"a size no font has", XCmdPropModify::pointSize, Value::Number(-4)},
        {"a weight no font has", XCmdPropModify::fontWeight, Value::Number(5000)},
        {"not underlined", XCmdPropModify::underline, Value::Flag(false)},
        {"the same text", XCmdPropModify::text, Value::Of(XString("old"))},
        {"the same alignment", XCmdPropModify::textAlign, Value::Number(0x900)},
        {"arrows on no connector", XCmdPropModify::arrowEnds, Value::Arrows(1, 2)},
        {"no shadow", XCmdPropModify::shadow, Value::Flag(false)},
        {"not locked", XCmdPropModify::locked, Value::Flag(false)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(XEditActions::ModifyProperty(controller, c.kind, c.value)) << c.label;
    }
    // Red would be a real change, so the empty selection is the reason for this refusal.
    selection().Clear();
    EXPECT_FALSE(XEditActions::ModifyProperty(controller, XCmdPropModify::lineColour, Value::Of(XColour::Red())))
        << "nothing selected";
    EXPECT_EQ(history.GetUndoCount(), 0);
    // The undone shadow command is still waiting, so none of the refused calls reached the
    // history.
    EXPECT_EQ(history.GetRedoCount(), 1);
    EXPECT_FALSE(history.IsModified());
}

TEST_F(PropModify, OnlyTheFiguresThatChangeAreTakenEachOnce)
{
    AddMix();
    // Already has the value the command is about to set, so it must be left out.
    figs[1]->SetShadow(true);
    XList<XFig*> given;
    // One figure is given twice. If it were taken twice, the second entry could store the new
    // value as the old one, and undo might not get back to the start.
    for (XFig* fig : {figs[2], figs[1], figs[2], figs[0]}) {
        given.Append(fig);
    }
    // Used directly and never given to a history, so it lives on the stack and the test calls Redo
    // and Undo itself.
    XCmdPropModify cmd(given, XCmdPropModify::shadow, Value::Flag(true));
    const XList<XFig*> taken = cmd.GetFigs();
    ASSERT_EQ(taken.Count(), 2);
    // The figures keep the order in which they were first given: 2, then 0, with 1 dropped for
    // having a shadow and the second 2 as a repeat.
    EXPECT_EQ(taken.GetHead()->item, figs[2]);
    EXPECT_EQ(taken.GetTail()->item, figs[0]);
    EXPECT_FALSE(figs[2]->HasShadow()) << "made, not run";
    cmd.Redo();
    EXPECT_TRUE(figs[2]->HasShadow());
    cmd.Undo();
    EXPECT_FALSE(figs[2]->HasShadow());
    // Its shadow was there before the command, so undo must not take it away.
    EXPECT_TRUE(figs[1]->HasShadow());
}

TEST_F(PropModify, TheCommandKeepsItsFiguresAliveOnceThePageLetsThemGo)
{
    AddMix();
    XFig* fig = figs[0];
    SelectAllOf({fig});
    ASSERT_TRUE(XEditActions::ModifyProperty(controller, XCmdPropModify::lineWidth, Value::Width(7.0)));
    // Counted while both the page and the command hold the figure, so the difference after the
    // page lets go can be compared.
    const int held = fig->GetRefCount();
    Discard(fig);
    // Just one reference fewer: the command's remains, and it is what keeps the pointer valid for
    // the rest of the test.
    EXPECT_EQ(fig->GetRefCount(), held - 1);
    // The command works on the figure it holds, whether or not that figure is still on the page.
    history.Undo();
    EXPECT_EQ(fig->GetPen().GetWidth(), 1.0);
    history.Redo();
    EXPECT_EQ(fig->GetPen().GetWidth(), 7.0);
}

TEST_F(PropModify, OneFigureCommandChangesThatFigureAlone)
{
    AddMix();
    // Selects everything on purpose: the command made for a single figure must ignore the
    // selection, so the other texts stay as they were.
    SelectAllOf(figs);
    history.Execute(new XCmdPropModify(figs[1], XCmdPropModify::text, Value::Of(XString("edited"))));
    EXPECT_EQ(figs[1]->GetText(), XString("edited"));
    EXPECT_EQ(figs[0]->GetText(), XString("old"));
    history.Undo();
    EXPECT_EQ(figs[1]->GetText(), XString("old"));
}

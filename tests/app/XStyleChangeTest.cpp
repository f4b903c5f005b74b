// What each style choice means: the property change for the selection and the defaults new figures then take,
// as one table per kind of control.
#include "app/XStyleChange.h"

#include "app/XCommandIds.h"
#include "app/XCommandRules.h"
#include "editing/XEditContext.h"
#include "render/XFill.h"
#include "render/XPen.h"

#include <gtest/gtest.h>

namespace
{
using Ids = XCommandIds;
using Cmd = XCmdPropModify;
using Rules = XCommandRules;

// Puts the edit context's defaults back after each case.
class StyleChange : public ::testing::Test
{
protected:
    // The edit context is one object shared by the tests of the process, so a default changed in
    // one case would leak into the next. The members hold copies taken before the test body runs.
    void SetUp() override
    {
        XEditContext& context = XEditContext::Get();
        pen = context.GetDefaultPen();
        fill = context.GetDefaultFill();
        font = context.GetDefaultFont();
        textColour = context.GetDefaultTextColour();
        align = context.GetDefaultTextAlign();
        start = context.GetDefaultStartArrow();
        end = context.GetDefaultEndArrow();
    }
    void TearDown() override
    {
        XEditContext& context = XEditContext::Get();
        context.SetDefaultPen(pen);
        context.SetDefaultFill(fill);
        context.SetDefaultFont(font);
        context.SetDefaultTextColour(textColour);
        context.SetDefaultTextAlign(align);
        // Both arrow ends are set in one call, so both saved values are needed here.
        context.SetDefaultArrows(start, end);
    }

    XPen pen;
    XFill fill;
    XFont font;
    XColour textColour;
    int align = 0;
    int start = 0;
    int end = 0;
};

// A row reads in three parts: the choice and the defaults before it, the change expected for the
// selection, and the defaults expected afterwards. Every case begins with a black pen, white fill
// and black text, so black, white and black in the last columns mean that the colour was left
// alone.
struct ColourCase
{
    const char* name;
    int tool;
    // True for the choice that names no colour. The colour passed along with it is then ignored:
    // the TextAutomatic row passes custom and expects black.
    bool none;
    XColour colour;
    // The defaults before the choice.
    int penStyle;
    int fillType;
    // What the choice means.
    Cmd::Kind kind;
    // The kind decides which of the two values is compared; the other is filler in that row.
    XColour valueColour;  // for colour kinds
    int valueNumber;      // for style and type kinds
    // The defaults after it.
    int newPenStyle;
    XColour newPenColour;
    int newFillType;
    XColour newFillColour;
    XColour newTextColour;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name where it would
// otherwise dump the bytes of the struct. It has to stay in the namespace of ColourCase.
void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

class ColourChoice : public StyleChange, public ::testing::WithParamInterface<ColourCase>
{
};

TEST_P(ColourChoice, ChangesTheSelectionAndTheDefaults)
{
    const ColourCase& c = GetParam();
    XEditContext& context = XEditContext::Get();
    // Pen style and fill type come from the row; the colours and the width are the same for every
    // row, which is what the expected values rely on.
    context.SetDefaultPen(XPen(XColour::Black(), 1.0, int16_t(c.penStyle)));
    context.SetDefaultFill(XFill(XColour::White(), XColour::Black(), int16_t(c.fillType)));
    context.SetDefaultTextColour(XColour::Black());

    const XStyleChange change = XStyleChange::Colour(c.tool, c.none, c.colour);
    EXPECT_EQ(c.kind, change.GetKind());
    // The choices without a line or a fill change a style or type number instead of a colour, so
    // the value is read from a different member.
    if (c.kind == Cmd::lineStyle || c.kind == Cmd::fillType) {
        EXPECT_EQ(c.valueNumber, change.GetValue().number);
    } else {
        EXPECT_EQ(c.valueColour, change.GetValue().colour);
    }
    EXPECT_TRUE(change.SetsDefaults());
    // Building the change does not count as applying it: the defaults are read after this call,
    // and all of them are checked, so a choice that touches a default of another tool fails too.
    change.ApplyToDefaults(context);
    XPen newPen = context.GetDefaultPen();
    EXPECT_EQ(c.newPenStyle, newPen.GetStyle());
    EXPECT_EQ(c.newPenColour, newPen.GetColour());
    EXPECT_EQ(c.newFillType, context.GetDefaultFill().GetType());
    EXPECT_EQ(c.newFillColour, context.GetDefaultFill().GetColour());
    EXPECT_EQ(c.newTextColour, context.GetDefaultTextColour());
}

const XColour red(255, 0, 0);
const XColour black(0, 0, 0);
const XColour white(255, 255, 255);
const XColour custom(1, 2, 3);

// A colour chosen while there is no line or fill also brings it back: from XPen::NoLine, red gives
// a lineColour change and a default pen that is red and solid. A style that already draws is kept,
// so XPen::Dash stays dashed. The reverse choice changes the style alone: after NoLine the default
// pen is still black, and after NoFill the default fill is still white.
INSTANTIATE_TEST_SUITE_P(
    Tools, ColourChoice,
    ::testing::Values(
        ColourCase{"TextRed", Ids::idTextColour, false, red, 0, 1, Cmd::textColour, red, 0, 0, black, 1, white, red},
        ColourCase{"TextAutomatic", Ids::idTextColour, true, custom, 0, 1, Cmd::textColour, black, 0, 0, black, 1,
                   white, black},
        ColourCase{"LineRed", Ids::idLineColour, false, red, 0, 1, Cmd::lineColour, red, 0, 0, red, 1, white, black},
        ColourCase{"LineRedOnNoLineMakesItSolid", Ids::idLineColour, false, red, XPen::NoLine, 1, Cmd::lineColour,
                   red, 0, XPen::SolidLine, red, 1, white, black},
        ColourCase{"LineRedKeepsDashes", Ids::idLineColour, false, red, XPen::Dash, 1, Cmd::lineColour, red, 0,
                   XPen::Dash, red, 1, white, black},
        ColourCase{"NoLine", Ids::idLineColour, true, black, 0, 1, Cmd::lineStyle, black, XPen::NoLine,
                   XPen::NoLine, black, 1, white, black},
        ColourCase{"FillCustom", Ids::idFillColour, false, custom, 0, 1, Cmd::fillColour, custom, 0, 0, black, 1,
                   custom, black},
        ColourCase{"FillOnNoFillMakesItSolid", Ids::idFillColour, false, red, 0, XFill::None, Cmd::fillColour, red,
                   0, 0, black, XFill::Solid, red, black},
        ColourCase{"NoFill", Ids::idFillColour, true, black, 0, 1, Cmd::fillType, black, XFill::None, 0, black,
                   XFill::None, white, black}));

// An alignment is one number made of a horizontal and a vertical half. Left and top have no bit of
// their own: they are the absence of the others, so left over centre and middle leaves just
// middle.
struct AlignCase
{
    int tool;
    int shown;
    int result;
};

class AlignChoice : public ::testing::TestWithParam<AlignCase>
{
};

// The change is built but not applied, so the edit context stays untouched and the fixture needs
// no saving and restoring.
TEST_P(AlignChoice, TakesItsHalfAndKeepsTheOther)
{
    const AlignCase& c = GetParam();
    const XStyleChange change = XStyleChange::Align(c.tool, c.shown);
    EXPECT_EQ(Cmd::textAlign, change.GetKind());
    // The tool and the shown alignment are added to the message because AlignCase has no printer
    // of its own to identify the row.
    EXPECT_EQ(c.result, change.GetValue().number) << "tool " << c.tool << " over " << c.shown;
    EXPECT_TRUE(change.SetsDefaults());
}

constexpr int centre = Rules::alignCenter;
constexpr int right = Rules::alignRight;
constexpr int middle = Rules::alignMiddle;
constexpr int bottom = Rules::alignBottom;

// The tool clears its own half before setting its bit: right over centre and middle drops centre,
// keeps middle and gives right and middle. Choosing what is already set is no toggle, as centre
// over centre and middle shows.
INSTANTIATE_TEST_SUITE_P(
    Halves, AlignChoice,
    ::testing::Values(AlignCase{Ids::idAlignLeft, centre | middle, middle},
                      AlignCase{Ids::idAlignCenter, 0, centre}, AlignCase{Ids::idAlignRight, bottom, right | bottom},
                      AlignCase{Ids::idAlignRight, centre | middle, right | middle},
                      AlignCase{Ids::idAlignTop, right | bottom, right},
                      AlignCase{Ids::idAlignMiddle, centre, centre | middle},
                      AlignCase{Ids::idAlignBottom, right | middle, right | bottom},
                      AlignCase{Ids::idAlignCenter, centre | middle, centre | middle},
                      // Both bits of one half set: right wins over centre, bottom over middle.
                      AlignCase{Ids::idAlignTop, centre | right, right},
                      AlignCase{Ids::idAlignLeft, middle | bottom, bottom}));

// The defaults let a row stop after isItem when the id is no item. In the other rows kind selects
// the member that is compared, and the zeros before it merely fill positions.
struct ItemCase
{
    int id;
    bool isItem;
    Cmd::Kind kind = Cmd::shadow;
    double width = 0;  // lineWidth
    int number = 0;    // lineStyle
    int start = 0;     // arrowEnds
    int end = 0;
};

class LineItemChoice : public StyleChange, public ::testing::WithParamInterface<ItemCase>
{
};

TEST_P(LineItemChoice, MeansItsValue)
{
    const ItemCase& c = GetParam();
    // Starts as a shadow change that sets no defaults, which no item in the table expects. A
    // LineItem that returned true without filling it in would therefore fail the checks below.
    XStyleChange change(Cmd::shadow, Cmd::Value(), false);
    ASSERT_EQ(c.isItem, XStyleChange::LineItem(c.id, change)) << c.id;
    // For an id that is no item just the false result matters; what the change then holds is not
    // examined.
    if (!c.isItem) {
        return;
    }
    EXPECT_EQ(c.kind, change.GetKind());
    EXPECT_TRUE(change.SetsDefaults());
    switch (c.kind) {
    case Cmd::lineWidth: EXPECT_EQ(c.width, change.GetValue().width); break;
    case Cmd::lineStyle: EXPECT_EQ(c.number, change.GetValue().number); break;
    // The remaining kind among the item rows is arrowEnds, where both ends are compared.
    default:
        EXPECT_EQ(c.start, change.GetValue().startArrow);
        EXPECT_EQ(c.end, change.GetValue().endArrow);
        break;
    }
}

// The three Last ids are not items themselves, so the upper bound of each range is exclusive. The
// first weight item means no line, a style change and not a width; 53 is then width 1. The bare
// numbers fix the ids as well as their meaning, so renumbering the commands breaks these rows. The
// ids of the tools, such as idLineWeight, are not items either.
INSTANTIATE_TEST_SUITE_P(
    Items, LineItemChoice,
    ::testing::Values(ItemCase{Ids::idWeightItemFirst, true, Cmd::lineStyle, 0, XPen::NoLine},
                      ItemCase{53, true, Cmd::lineWidth, 1.0}, ItemCase{58, true, Cmd::lineWidth, 17.0},
                      ItemCase{Ids::idWeightItemLast, false}, ItemCase{60, true, Cmd::lineStyle, 0, XPen::NoLine},
                      ItemCase{61, true, Cmd::lineStyle, 0, XPen::SolidLine},
                      ItemCase{62, true, Cmd::lineStyle, 0, XPen::LongDash},
                      ItemCase{68, true, Cmd::lineStyle, 0, XPen::LongDashDotDot},
                      ItemCase{Ids::idPatternItemLast, false}, ItemCase{70, true, Cmd::arrowEnds, 0, 0, 0, 0},
                      ItemCase{71, true, Cmd::arrowEnds, 0, 0, 2, 0},
                      ItemCase{82, true, Cmd::arrowEnds, 0, 0, 3, 3}, ItemCase{Ids::idEndsItemLast, false},
                      ItemCase{Ids::idLineWeight, false}, ItemCase{Ids::idLock, false}));

TEST_F(StyleChange, NoLineThenWeightThreeGivesASolidDefaultPen)
{
    XEditContext& context = XEditContext::Get();
    // The dashed start shows that the old style is not remembered: once no line has been chosen, a
    // weight brings back a solid line, not the dashes.
    context.SetDefaultPen(XPen(XColour::Black(), 1.0, XPen::Dash));
    XStyleChange change(Cmd::shadow, Cmd::Value(), false);
    ASSERT_TRUE(XStyleChange::LineItem(Ids::idPatternItemFirst, change));
    change.ApplyToDefaults(context);
    EXPECT_EQ(XPen::NoLine, context.GetDefaultPen().GetStyle());
    // The same object is used again, so LineItem has to replace the previous choice completely.
    // The third weight item is width 3.
    ASSERT_TRUE(XStyleChange::LineItem(Ids::idWeightItemFirst + 2, change));
    change.ApplyToDefaults(context);
    XPen result = context.GetDefaultPen();
    EXPECT_EQ(3.0, result.GetWidth());
    EXPECT_EQ(XPen::SolidLine, result.GetStyle());
}

TEST_F(StyleChange, ToolPressesApplyTheDefaultsAndLeaveThem)
{
    XEditContext& context = XEditContext::Get();
    // The pen has a colour and a width but draws no line. Both the line colour tool and the weight
    // tool must then pass on NoLine, not red or 5, or pressing them would make a line appear that
    // the defaults do not have.
    context.SetDefaultPen(XPen(red, 5.0, XPen::NoLine));
    context.SetDefaultFill(XFill(custom, XColour::Black(), XFill::Solid));
    context.SetDefaultArrows(2, 3);

    const XStyleChange line = XStyleChange::ColourTool(Ids::idLineColour, context);
    EXPECT_EQ(Cmd::lineStyle, line.GetKind());
    EXPECT_EQ(XPen::NoLine, line.GetValue().number);
    const XStyleChange fillTool = XStyleChange::ColourTool(Ids::idFillColour, context);
    EXPECT_EQ(Cmd::fillColour, fillTool.GetKind());
    EXPECT_EQ(custom, fillTool.GetValue().colour);
    const XStyleChange weight = XStyleChange::LineTool(Ids::idLineWeight, context);
    EXPECT_EQ(Cmd::lineStyle, weight.GetKind());
    const XStyleChange ends = XStyleChange::LineTool(Ids::idLineEnds, context);
    // The ends tool takes both arrows from the defaults, 2 at the start and 3 at the end, so a
    // swap of the two would show.
    EXPECT_EQ(Cmd::arrowEnds, ends.GetKind());
    EXPECT_EQ(2, ends.GetValue().startArrow);
    EXPECT_EQ(3, ends.GetValue().endArrow);
    // A tool press uses the defaults without choosing new ones, so applying such a change must do
    // nothing. Shadow and lock go through the same loop, having no default to set.
    for (const XStyleChange& change : {line, fillTool, weight, ends, XStyleChange::Shadow(true),
                                       XStyleChange::Lock(true)}) {
        EXPECT_FALSE(change.SetsDefaults());
        change.ApplyToDefaults(context);
    }
    EXPECT_EQ(XPen::NoLine, context.GetDefaultPen().GetStyle());
    EXPECT_EQ(2, context.GetDefaultStartArrow());
}

TEST_F(StyleChange, FontChoicesBecomeTheDefaultFont)
{
    XEditContext& context = XEditContext::Get();
    // The four changes are applied one after another to the same default font, and all four
    // attributes are checked at the end. A change that rebuilt the font instead of altering its
    // own attribute would lose the earlier ones.
    XStyleChange::PointSize(12).ApplyToDefaults(context);
    XStyleChange::Bold(true).ApplyToDefaults(context);
    XStyleChange::Italic(true).ApplyToDefaults(context);
    XStyleChange::Underline(true).ApplyToDefaults(context);
    const XFont& result = context.GetDefaultFont();
    EXPECT_EQ(12.0, result.GetPointSize());
    EXPECT_TRUE(result.IsBold());
    EXPECT_TRUE(result.IsItalic());
    EXPECT_TRUE(result.IsUnderlined());
    // Bold was switched on above, so this shows that false clears it. The font is fetched from the
    // context again, so the check does not depend on whether the earlier reference follows the
    // change.
    XStyleChange::Bold(false).ApplyToDefaults(context);
    EXPECT_FALSE(context.GetDefaultFont().IsBold());
}
} // namespace

// The text figure: a box that fits its text without being painted, wrapping once sized, and its shadow.
#include "figures/kinds/XTextFig.h"

#include <gtest/gtest.h>

#include "figures/XFigHolder.h"
#include "figures/XRecordingPainter.h"
#include "render/XTextLayout.h"

namespace {

// The box starts 30 high and, unless told otherwise, 200 wide, sizes not taken from the text, so a
// fit shows as a changed rectangle. The caller takes over the raw pointer, here through HoldFig.
XTextFig* NewText(const char* text, double w = 200)
{
    return new XTextFig(text, 10, 20, w, 30, XColour::Black());
}

// The size of `text` laid out unwrapped in the figure's font.
XRect LaidOut(const XTextFig& fig, const char* text)
{
    XTextLayout layout;
    // The 1000 has to stay wider than the texts measured here, or the reference size would itself
    // be that of wrapped text.
    layout.Update(text, fig.GetFont(), 1000, fig.GetTextAlign(), true);
    return XRect(0, 0, layout.GetWidth(), layout.GetHeight());
}

}  // namespace

TEST(XTextFig, NewTextFitsItsBoxWithoutBeingPainted)
{
    XHeldFig<XTextFig> fig = HoldFig(NewText("A"));
    EXPECT_TRUE(fig->IsAutoSize());
    const XRect size = LaidOut(*fig, "A");
    // Without a real width, the equalities below could hold between two empty sizes and prove
    // nothing.
    ASSERT_GT(size.width, 0);
    EXPECT_DOUBLE_EQ(fig->GetRect().width, size.width);
    EXPECT_DOUBLE_EQ(fig->GetRect().height, size.height);
    EXPECT_EQ(fig->GetRect(), fig->GetTextBounds());
    EXPECT_STREQ(fig->GetName().CStr(), "A");
    EXPECT_STREQ(fig->GetTooltip().CStr(), "A");

    // The box is still auto-sized, so the new text must refit it before a painter has been
    // involved.
    fig->SetText("A longer line");
    EXPECT_DOUBLE_EQ(fig->GetRect().width, LaidOut(*fig, "A longer line").width);
    // Painting changes nothing more.
    const XRect before = fig->GetRect();
    XRecordingPainter painter;
    fig->Draw(painter);
    EXPECT_EQ(fig->GetRect(), before);
}

TEST(XTextFig, SizedBoxWrapsTheTextAndKeepsItsSize)
{
    XHeldFig<XTextFig> fig = HoldFig(NewText("one two three four five six seven eight"));
    EXPECT_EQ(fig->GetLines().size(), 1u);
    // Measured in the figure's own font, so the test does not depend on which font is installed:
    // one word fits with room to spare, while eight words need more than three lines.
    const double narrow = LaidOut(*fig, "three").width * 1.5;
    fig->SetRect(0, 0, narrow, 200);
    EXPECT_FALSE(fig->IsAutoSize());
    EXPECT_GT(fig->GetLines().size(), 3u);
    XRecordingPainter painter;
    fig->Draw(painter);
    EXPECT_EQ(fig->GetRect(), XRect(0, 0, narrow, 200));
    EXPECT_GT(fig->GetLines().size(), 3u);
    EXPECT_LE(fig->GetTextBounds().width, narrow);
}

TEST(XTextFig, HiddenTextDrawsNothingNotEvenItsShadow)
{
    XHeldFig<XTextFig> fig = HoldFig(NewText("A"));
    fig->SetShadow(true);
    // The shadow is switched on first, so an empty record shows that hiding the text stops the
    // shadow's pass too.
    fig->SetTextVisible(false);
    XRecordingPainter painter;
    fig->Draw(painter);
    EXPECT_TRUE(painter.calls.empty());
}

TEST(XTextFig, ShadowIsTheTextInTheShadowColourDisplacedThroughThePainter)
{
    XHeldFig<XTextFig> fig = HoldFig(NewText("A"));
    fig->SetShadow(true);
    // Unequal offsets, so that exchanged axes would be noticed.
    fig->SetShadowOffset(XPoint(4, 6));
    fig->SetShadowFill(XFill(XColour(128, 128, 128)));
    fig->SetTextColour(XColour(0, 0, 255));
    const XRect box = fig->GetRect();
    XRecordingPainter painter;
    fig->Draw(painter);
    const auto texts = painter.Calls("DrawText");
    const auto colours = painter.Calls("SetTextColour");
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(colours.size(), 2u);
    // The order counts: the shadow comes first, so that the text is painted over it.
    EXPECT_EQ(colours[0].colour, XColour(128, 128, 128));
    EXPECT_EQ(colours[1].colour, XColour(0, 0, 255));
    // Both at the figure's box; the shadow's transform carries the offset.
    EXPECT_EQ(texts[0].args, texts[1].args);
    EXPECT_EQ(texts[0].transform.TransformPoint(XPoint(0, 0)), XPoint(4, 6));
    // The origin maps to itself again, so the shadow's displacement was taken back before the text
    // was drawn.
    EXPECT_EQ(texts[1].transform.TransformPoint(XPoint(0, 0)), XPoint(0, 0));
    EXPECT_EQ(fig->GetRect(), box);
}

TEST(XTextFig, HitInTheBoxOnly)
{
    XHeldFig<XTextFig> fig = HoldFig(NewText("Hello"));
    const XRect box = fig->GetRect();
    EXPECT_TRUE(fig->HitTest(box.x + 1, box.y + 1));
    EXPECT_FALSE(fig->HitTest(box.x - 1, box.y));
    // The far corner itself still counts as inside, unlike the point one unit left of the box
    // above.
    EXPECT_TRUE(fig->Contains(box.x + box.width, box.y + box.height));
}

TEST(XTextFig, FactoryMakesAnEmptyBlackTextWithItsBox)
{
    XHeldFig<XFig> fig = HoldFig(XFigFactory::Instance().CreateFig(4, 10, 20, 30, 40, false));
    ASSERT_TRUE(fig->IsKindOf(XTextFig::ClassInfo()));
    EXPECT_EQ(fig->GetType(), XTextFig::textType);
    EXPECT_TRUE(fig->GetText().IsEmpty());
    EXPECT_EQ(fig->GetTextColour(), XColour::Black());
    // The 30 by 40 box survives although there is no text to fill it.
    EXPECT_EQ(fig->GetRect(), XRect(10, 20, 30, 40));
}

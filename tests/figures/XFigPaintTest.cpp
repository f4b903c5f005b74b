/*
 * Draws figures into a painter that records its calls, then checks the order of those calls and
 * the transform, pen, fill and colours in force at a given call. A test builds a figure, runs Draw
 * or DrawShadow, and reads the result back through Ops(), the call names joined by spaces, or
 * Calls(name), the records of one kind. The shadow test also hangs its figure in a group that
 * counts change reports, so painting that went through a reporting setter would be noticed.
 */
#include "figures/XFig.h"

#include <gtest/gtest.h>

#include <memory>

#include "XRecordingPainter.h"
#include "figures/XGeomState.h"

namespace {

XMatrix Translation(double dx, double dy)
{
    return XMatrix(1, 0, 0, 1, dx, dy);
}

// Counts the changes its children report, which painting must never cause.
class XWatchingGroup : public XFig
{
public:
    XWatchingGroup() : XFig(0, 0, 500, 500) {}
    void OnChildChanged() override { ++childChanges; }

    int childChanges = 0;
};

}  // namespace

TEST(XFigPaint, DrawRunsTransformShadowStyleShapeAndText)
{
    XFig fig(10, 20, 100, 50);
    fig.Rotate(90);
    fig.SetAntialias(2);
    fig.SetPen(XPen(XColour::Red(), 3));
    fig.SetFill(XFill(XColour::Yellow()));
    fig.SetText("label");
    fig.SetTextAlign(0x200);
    fig.SetTextColour(XColour::Blue());
    XRecordingPainter painter;
    fig.Draw(painter);

    EXPECT_EQ(painter.Ops(), "SetAntialias SetTransform SetPen SetFill DrawRectangle SetTextColour DrawText");
    EXPECT_EQ(painter.calls[0].args[0], 2);
    const auto shape = painter.Calls("DrawRectangle")[0];
    // The arguments stay those of the unturned box; the 90 degree rotation reaches the painter
    // only through the transform compared next.
    EXPECT_EQ(shape.args, (std::vector<double>{10, 20, 100, 50}));
    EXPECT_EQ(shape.transform, fig.GetFullTransform());
    EXPECT_EQ(shape.pen, fig.GetPen());
    EXPECT_EQ(shape.fill, fig.GetFill());
    const auto text = painter.Calls("DrawText")[0];
    EXPECT_STREQ(text.text.CStr(), "label");
    EXPECT_EQ(text.args, (std::vector<double>{10, 20, 100, 50}));
    EXPECT_EQ(text.align, 0x200);
    EXPECT_EQ(painter.Calls("SetTextColour")[0].colour, XColour::Blue());
}

TEST(XFigPaint, HiddenTextIsNotDrawn)
{
    XFig fig(0, 0, 10, 10);
    fig.SetText("x");
    fig.SetTextVisible(false);
    XRecordingPainter painter;
    fig.Draw(painter);
    EXPECT_TRUE(painter.Calls("DrawText").empty());
    EXPECT_TRUE(painter.Calls("SetTextColour").empty());
}

// Most figures carry no text; drawing them must not pay for one.
TEST(XFigPaint, AnEmptyTextSetsNothingAndDrawsNothing)
{
    XFig fig(0, 0, 10, 10);
    XRecordingPainter painter;
    fig.Draw(painter);
    EXPECT_EQ(painter.Ops(), "SetAntialias SetTransform SetPen SetFill DrawRectangle");
}

TEST(XFigPaint, ShadowIsTheShapeDisplacedByTheOffsetWithoutMovingTheFigure)
{
    XWatchingGroup group;
    // A parent transform makes the full transform differ from the figure's own, so the shadow has
    // to be built on the full one.
    group.SetTransform(Translation(3, 4));
    XFig fig(10, 20, 100, 50);
    fig.SetParent(&group);
    fig.Rotate(30);
    fig.SetShadow(true);
    fig.SetShadowOffset(XPoint(12, 7));
    fig.SetShadowFill(XFill(XColour(40, 50, 60)));
    const XRect rectBefore = fig.GetRect();
    const XPoint centreBefore = fig.GetCenter();
    const XMatrix transformBefore = fig.GetTransform();

    XRecordingPainter painter;
    fig.Draw(painter);

    // Of the three SetTransform calls, the first sets the full transform, the second displaces it
    // for the shadow and the third puts it back before the shape.
    EXPECT_EQ(painter.Ops(), "SetAntialias SetTransform SetTransform SetPen SetFill DrawRectangle SetTransform "
                             "SetPen SetFill DrawRectangle");
    const auto rects = painter.Calls("DrawRectangle");
    const auto& shadow = rects[0];
    EXPECT_EQ(shadow.args, (std::vector<double>{10, 20, 100, 50}));
    EXPECT_EQ(shadow.fill.GetColour(), XColour(40, 50, 60));
    EXPECT_EQ(shadow.pen.GetColour(), XColour(40, 50, 60));
    EXPECT_EQ(shadow.pen.GetWidth(), 1.0);
    EXPECT_EQ(shadow.pen.GetStyle(), XPen::SolidLine);
    // Every point of the shape lands at its drawn place plus the offset.
    const XMatrix full = fig.GetFullTransform();
    // The offset is added after the full transform, so the shadow falls 12 right and 7 down as
    // drawn. Added before it, the offset would turn by 30 degrees together with the figure.
    for (const XPoint& p : {XPoint(10, 20), XPoint(110, 70), XPoint(60, 45)}) {
        const XPoint drawn = full.TransformPoint(p);
        const XPoint shadowAt = shadow.transform.TransformPoint(p);
        EXPECT_NEAR(shadowAt.x, drawn.x + 12, 1e-9);
        EXPECT_NEAR(shadowAt.y, drawn.y + 7, 1e-9);
    }
    // The shape itself is drawn with the transform restored.
    EXPECT_EQ(rects[1].transform, full);

    // The geometry is bit-identical and nobody was told of a change.
    EXPECT_EQ(fig.GetRect(), rectBefore);
    EXPECT_EQ(fig.GetCenter(), centreBefore);
    EXPECT_EQ(fig.GetTransform(), transformBefore);
    EXPECT_EQ(group.childChanges, 0);
}

TEST(XFigPaint, ShadowRestoresWhateverTransformThePainterHad)
{
    XFig fig(0, 0, 10, 10);
    fig.SetShadow(true);
    XRecordingPainter painter;
    const XMatrix odd(2, 0, 0, 2, 5, 5);
    painter.SetTransform(odd);
    // DrawShadow runs without Draw here, so the painter holds a transform that is not the
    // figure's. Setting the figure's full transform afterwards would pass under Draw but fail
    // here.
    fig.DrawShadow(painter);
    EXPECT_EQ(painter.GetTransform(), odd);
}

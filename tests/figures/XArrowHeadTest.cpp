// Arrow heads of every kind drawn at either end of a connector: the points of each outline, line or circle, the
// growth with a wide pen, and the kinds that draw nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/XFigHolder.h"
#include "figures/XPointRecordingPainter.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XLineEdgeFig.h"

namespace {

struct HeadCase
{
    int kind;
    double penWidth;
    bool atEnd;
    std::string op;              // the drawing call, or "" for none
    std::vector<XPoint> points;  // polygon corners, line ends (tip, wing, tip, wing) or the circle's corner and size
};

std::vector<XPoint> DrawnPoints(const XPointRecordingPainter& painter, const std::string& op)
{
    if (op == "DrawPolygon") {
        return painter.polygon;
    }
    std::vector<XPoint> points;
    for (const auto& call : painter.Calls(op)) {
        points.emplace_back(call.args[0], call.args[1]);
        points.emplace_back(call.args[2], call.args[3]);
    }
    return points;
}

// A horizontal connector from (0, 0) to (100, 0): the end head points right with its direction taken from
// (95, 0), the start head points left from (5, 0). Defaults: half-width 4, length 12.
const double r1 = 4.0 * 12.0 / (4.0 + 5.0);
const double r3 = 7.0 * 15.0 / (7.0 + 5.0);
const HeadCase headCases[] = {
    {XArrowHead::filledTriangle, 1.0, true, "DrawPolygon", {{100, 0}, {88, 4}, {88, -4}}},
    {XArrowHead::filledTriangle, 1.0, false, "DrawPolygon", {{0, 0}, {12, -4}, {12, 4}}},
    {XArrowHead::openV, 1.0, true, "DrawLine", {{100, 0}, {88, 4}, {100, 0}, {88, -4}}},
    {XArrowHead::openV, 1.0, false, "DrawLine", {{0, 0}, {12, -4}, {0, 0}, {12, 4}}},
    {XArrowHead::filledCircle, 1.0, true, "DrawEllipse", {{100 - r1, -r1}, {2 * r1, 2 * r1}}},
    {XArrowHead::filledCircle, 1.0, false, "DrawEllipse", {{-r1, -r1}, {2 * r1, 2 * r1}}},
    // A pen of width 3 makes the circle's half-width 7 and its length 15.
    {XArrowHead::filledCircle, 3.0, true, "DrawEllipse", {{100 - r3, -r3}, {2 * r3, 2 * r3}}},
    {XArrowHead::notched, 1.0, true, "DrawPolygon", {{100, 0}, {88, 4}, {91, 0}, {88, -4}}},
    {XArrowHead::notched, 1.0, false, "DrawPolygon", {{0, 0}, {12, -4}, {9, 0}, {12, 4}}},
    // The notch lies three quarters of 12 + 3 back from the tip with a pen of width 3.
    {XArrowHead::notched, 3.0, true, "DrawPolygon", {{100, 0}, {88, 4}, {88.75, 0}, {88, -4}}},
    {4, 1.0, true, "", {}},
    {7, 1.0, false, "", {}},
};

}  // namespace

TEST(XArrowHead, EveryKindDrawsItsPointsAtEitherEnd)
{
    for (const HeadCase& c : headCases) {
        XHeldFig<XLineEdgeFig> edge = HoldFig(new XLineEdgeFig(0, 0, 100, 0));
        edge->SetPen(XPen(XColour(200, 0, 0), c.penWidth, XPen::Dash));
        XArrowHead* head = XArrowHead::CreateArrowHead(c.kind);
        ASSERT_NE(head, nullptr);
        if (c.atEnd) {
            edge->SetEndArrow(head);
        } else {
            edge->SetStartArrow(head);
        }
        EXPECT_EQ(head->GetOwner(), edge.get());
        XPointRecordingPainter painter;
        if (c.atEnd) {
            head->DrawAtEnd(painter, *edge->GetPath());
        } else {
            head->DrawAtStart(painter, *edge->GetPath());
        }
        const std::string label = "kind " + std::to_string(c.kind) + (c.atEnd ? " at the end" : " at the start");
        for (const char* op : {"DrawPolygon", "DrawLine", "DrawEllipse"}) {
            EXPECT_EQ(painter.Calls(op).size(), c.op == op ? (c.op == "DrawLine" ? 2u : 1u) : 0u) << label << " " << op;
        }
        if (c.op.empty()) {
            continue;
        }
        const std::vector<XPoint> drawn = DrawnPoints(painter, c.op);
        ASSERT_EQ(drawn.size(), c.points.size()) << label;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_NEAR(drawn[i].x, c.points[i].x, 1e-9) << label << " point " << i;
            EXPECT_NEAR(drawn[i].y, c.points[i].y, 1e-9) << label << " point " << i;
        }
        // Filled heads are drawn solid in the connector's colour, whatever its dashes.
        const auto calls = painter.Calls(c.op);
        EXPECT_EQ(calls.back().pen.GetColour(), XColour(200, 0, 0)) << label;
        if (c.op != "DrawLine") {
            EXPECT_EQ(calls.back().pen.GetStyle(), XPen::SolidLine) << label;
            EXPECT_EQ(calls.back().fill.GetColour(), XColour(200, 0, 0)) << label;
        }
    }
}

TEST(XArrowHead, AConnectorOfNoLengthDrawsNoHead)
{
    XHeldFig<XLineEdgeFig> edge = HoldFig(new XLineEdgeFig(50, 50, 0, 0));
    XArrowHead* head = XArrowHead::CreateArrowHead(XArrowHead::filledTriangle);
    edge->SetEndArrow(head);
    XPointRecordingPainter painter;
    head->DrawAtEnd(painter, *edge->GetPath());
    EXPECT_TRUE(painter.Calls("DrawPolygon").empty());
}

TEST(XArrowHead, NoHeadKindGivesNoHead)
{
    EXPECT_EQ(XArrowHead::CreateArrowHead(XArrowHead::noHead), nullptr);
}

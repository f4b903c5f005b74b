// A document with straight, orthogonal and block-arrow connectors between shapes is saved, read again with the
// same bytes but for the ids, a shape of the read document is moved and its connectors follow; the page is drawn
// through the Cairo painter into a PNG with no display, heads and lines where the connectors run. The document
// and the picture are left in the test's temporary folder (quorel-connectors.xfd, .png), to be opened and looked
// at.
#include "document/XPage.h"
#include "document/XProject.h"
#include "document/XSampleDocument.h"
#include "figures/XDrawing.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
enum PortIndex
{
    topCentre,
    leftCentre,
    centre,
    rightCentre,
    bottomCentre
};

XPortFig* PortOf(const XNodeFig& node, int index)
{
    int i = 0;
    for (XPortFig* port : node.GetPorts()) {
        if (i++ == index) {
            return port;
        }
    }
    return nullptr;
}

XNodeFig* AddShape(XDrawing& drawing, int type, double x, double y, double w, double h)
{
    auto* node = static_cast<XNodeFig*>(XFigFactory::Instance().CreateFig(type, x, y, w, h, true));
    drawing.AddFig(node);
    return node;
}

// A connector of `type` from port `fromPort` of `a` to port `toPort` of `b` in a red pen of `width`.
XEdgeFig* AddConnector(XDrawing& drawing, int type, XNodeFig* a, int fromPort, XNodeFig* b, int toPort,
                       double width, int startHead, int endHead)
{
    auto* edge = static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(type, 0, 0, 10, 10, true));
    const XPoint from = PortOf(*a, fromPort)->GetCenterPoint();
    const XPoint to = PortOf(*b, toPort)->GetCenterPoint();
    edge->SetRectFromCorners(from.x, from.y, to.x, to.y);
    edge->SetPen(XPen(XColour(200, 0, 0), width));
    edge->SetStartFig(a);
    edge->SetStartPort(PortOf(*a, fromPort));
    edge->SetEndFig(b);
    edge->SetEndPort(PortOf(*b, toPort));
    edge->SetStartArrow(XArrowHead::CreateArrowHead(startHead));
    edge->SetEndArrow(XArrowHead::CreateArrowHead(endHead));
    edge->UpdateEnds();
    drawing.AddFig(edge);
    return edge;
}

// Three rectangles and an ellipse joined by a straight connector with a filled head, an orthogonal one with a
// circle at its start and an open head, a straight one with a notched head and a block-arrow connector.
void AddConnectedShapes(XPage& page)
{
    const XPage::Geometry g = page.GetGeometry();
    XDrawing& drawing = *page.GetDrawing();
    const double ox = g.originX;
    const double oy = g.originY;
    XNodeFig* a = AddShape(drawing, 3, ox + 60, oy + 80, 140, 80);
    XNodeFig* b = AddShape(drawing, 2, ox + 420, oy + 60, 140, 90);
    XNodeFig* c = AddShape(drawing, 3, ox + 260, oy + 320, 140, 80);
    XNodeFig* d = AddShape(drawing, 3, ox + 560, oy + 330, 120, 80);
    a->SetText(XString("A"));
    b->SetText(XString("B"));
    c->SetText(XString("C"));
    d->SetText(XString("D"));
    AddConnector(drawing, 32, a, rightCentre, b, leftCentre, 2.0, XArrowHead::noHead, XArrowHead::filledTriangle);
    AddConnector(drawing, 33, a, bottomCentre, c, leftCentre, 1.0, XArrowHead::filledCircle, XArrowHead::openV);
    AddConnector(drawing, 32, b, bottomCentre, d, topCentre, 3.0, XArrowHead::noHead, XArrowHead::notched);
    AddConnector(drawing, 35, c, rightCentre, d, leftCentre, 1.0, XArrowHead::noHead, XArrowHead::noHead);
}

std::vector<XEdgeFig*> Connectors(const XDrawing& drawing)
{
    std::vector<XEdgeFig*> edges;
    for (XFig* fig : drawing.GetFigs()) {
        if (fig->IsKindOf(XEdgeFig::ClassInfo())) {
            edges.push_back(static_cast<XEdgeFig*>(fig));
        }
    }
    return edges;
}

// Red, or mostly red where anti-aliasing blends the pen with the paper.
bool IsRed(const XColour& colour)
{
    return colour.GetRed() - colour.GetGreen() > 60 && colour.GetRed() - colour.GetBlue() > 60;
}
} // namespace

TEST(ConnectorsWithoutDisplay, AreSavedReadAgainFollowTheirShapesAndAreDrawnIntoAPng)
{
    ASSERT_EQ(nullptr, std::getenv("DISPLAY"));
    std::unique_ptr<XProject> document(XProject::NewDocument());
    AddConnectedShapes(*document->GetPage(0));

    const std::string stem = ::testing::TempDir() + "quorel-connectors";
    const XString path((stem + ".xfd").c_str());
    XProject read;
    ExpectSavedAndReadAlike(*document, path, read);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    XPage* page = read.GetPage(0);
    const std::vector<XEdgeFig*> edges = Connectors(*page->GetDrawing());
    ASSERT_EQ(edges.size(), 4u);
    std::vector<int> types;
    for (const XEdgeFig* edge : edges) {
        types.push_back(edge->GetType());
        ASSERT_NE(edge->GetStartFig(), nullptr);
        ASSERT_NE(edge->GetEndFig(), nullptr);
    }
    EXPECT_EQ(types, (std::vector<int>{32, 33, 32, 35}));

    // The first shape of the read document moves down: both connectors leaving it follow its ports.
    XNodeFig* a = edges[0]->GetStartFig();
    ASSERT_EQ(edges[1]->GetStartFig(), a);
    a->Move(0, 40);
    for (int i : {0, 1}) {
        const XPoint start = edges[i]->GetStartPoint();
        const XPoint port = edges[i]->GetStartPort()->GetCenterPoint();
        EXPECT_NEAR(start.x, port.x, 1e-9) << "connector " << i;
        EXPECT_NEAR(start.y, port.y, 1e-9) << "connector " << i;
    }
    EXPECT_EQ(edges[0]->GetStartPoint(), PortOf(*a, rightCentre)->GetCenterPoint());

    const XPage::Geometry g = page->GetGeometry();
    XCairoImage image{int(g.pageWidth), int(g.pageHeight)};
    {
        XCairoPainter painter(image.GetContext(), false);
        painter.SetLogicalOrigin(g.originX, g.originY);
        page->GetDrawing()->Paint(painter);
    }
    ASSERT_TRUE(image.SavePng(XString((stem + ".png").c_str())));
    auto pixel = [&](const XPoint& p) { return image.GetPixel(int(std::lround(p.x - g.originX)), int(std::lround(p.y - g.originY))); };

    // The straight connector is red halfway along, and its head fills the triangle before its tip, well off the
    // two-unit line; the notched head of the wide pen too.
    for (int i : {0, 2}) {
        const XEdgeFig& edge = *edges[i];
        const double length = edge.GetPerimeterLength();
        XPoint middle;
        edge.GetPerimeterPoint(length / 2, middle);
        EXPECT_TRUE(IsRed(pixel(middle))) << "connector " << i << " halfway";
        const XPoint tip = edge.GetEndPoint();
        XPoint inner;
        edge.GetPerimeterPoint(length - 10, inner);
        const double ux = (tip.x - inner.x) / 10;
        const double uy = (tip.y - inner.y) / 10;
        // Ten back from the tip the head is 3.3 wide each side; 2.5 to the side lies inside it.
        const XPoint inHead(inner.x - 2.5 * uy, inner.y + 2.5 * ux);
        EXPECT_TRUE(IsRed(pixel(inHead))) << "connector " << i << " head";
        // Beside the line farther back, where no head is, nothing red is drawn.
        EXPECT_FALSE(IsRed(pixel(XPoint(middle.x - 6 * uy, middle.y + 6 * ux)))) << "connector " << i;
    }
    // The orthogonal connector's open head draws two red strokes from its tip; its middle is not filled.
    {
        const XEdgeFig& edge = *edges[1];
        const XPoint tip = edge.GetEndPoint();
        EXPECT_TRUE(IsRed(pixel(XPoint(tip.x - 6, tip.y - 2)))) << "a stroke of the open head";
        EXPECT_FALSE(IsRed(pixel(XPoint(tip.x - 11, tip.y - 2)))) << "inside the open head";
    }
}

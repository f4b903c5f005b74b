// A document holding one of every closed figure kind (some rotated, shadowed, hatched, dashed) is saved, read
// again and its page drawn through the Cairo painter into a PNG, all without a display. The document and the
// picture are left in the test's temporary folder (quorel-all-kinds.xfd, .png), to be opened and looked at.
#include "document/XPage.h"
#include "document/XProject.h"
#include "document/XSampleDocument.h"
#include "figures/XClosedKinds.h"
#include "figures/XDrawing.h"
#include "figures/XFigLayer.h"
#include "figures/kinds/XTextFig.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The kinds laid out four to a row on the paper, each in a box of 130 x 110.
void AddEveryClosedKind(XPage& page)
{
    const XPage::Geometry g = page.GetGeometry();
    int i = 0;
    for (int type : ClosedKindTypes()) {
        const double x = g.originX + 40 + (i % 4) * 180;
        const double y = g.originY + 60 + (i / 4) * 190;
        page.GetDrawing()->AddFig(MakeDressedFig(type, x, y, 130, 110, i));
        ++i;
    }
}
} // namespace

TEST(AllClosedKindsWithoutDisplay, AreSavedReadAgainAndDrawnIntoAPng)
{
    ASSERT_EQ(nullptr, std::getenv("DISPLAY"));
    std::unique_ptr<XProject> document(XProject::NewDocument());
    AddEveryClosedKind(*document->GetPage(0));

    const std::string stem = ::testing::TempDir() + "quorel-all-kinds";
    const XString path((stem + ".xfd").c_str());
    XProject read;
    ExpectSavedAndReadAlike(*document, path, read);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());

    XPage* page = read.GetPage(0);
    const XList<XFig*>& figs = page->GetDrawing()->GetFigs();
    ASSERT_EQ(figs.Count(), int(ClosedKindTypes().size()));
    std::vector<int> types;
    for (const XFig* fig : figs) {
        types.push_back(fig->GetType());
    }
    EXPECT_EQ(types, ClosedKindTypes());

    // The page as the canvas shows it, ports included, the paper's corner at the image's.
    const XPage::Geometry g = page->GetGeometry();
    XCairoImage image{int(g.pageWidth), int(g.pageHeight)};
    {
        XCairoPainter painter(image.GetContext(), false);
        painter.SetLogicalOrigin(g.originX, g.originY);
        page->GetDrawing()->Paint(painter);
    }
    ASSERT_TRUE(image.SavePng(XString((stem + ".png").c_str())));

    for (const XFig* fig : figs) {
        const XRect box = fig->GetRect();
        if (fig->GetType() == XTextFig::textType) {
            // The text's letters are dark on the paper.
            int dark = 0;
            for (int y = int(box.y - g.originY); y < int(box.y + box.height - g.originY); ++y) {
                for (int x = int(box.x - g.originX); x < int(box.x + box.width - g.originX); ++x) {
                    dark += image.GetPixel(x, y).GetRed() < 100 ? 1 : 0;
                }
            }
            EXPECT_GT(dark, 20);
            continue;
        }
        // The middle of every shape, where it is drawn, is covered by its fill, its hatch or its text.
        const XPoint middle = fig->GetCenterPoint();
        EXPECT_NE(image.GetPixel(int(middle.x - g.originX), int(middle.y - g.originY)), XColour::White())
            << "type " << fig->GetType();
    }
}

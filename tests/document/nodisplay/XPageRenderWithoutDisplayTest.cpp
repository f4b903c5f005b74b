// A page of a document drawn through the Cairo painter onto an image, an SVG and a PDF surface in a process that
// has no display and never starts the window system: shapes arrive as shapes and Chinese text as text.
#include "document/XPage.h"
#include "document/XProject.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace
{
class PageRenderWithoutDisplay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(nullptr, std::getenv("DISPLAY"));
        ASSERT_FALSE(wxAppConsole::GetInstance() != nullptr && wxAppConsole::GetInstance()->IsGUI());
        ASSERT_NE(nullptr, mkdtemp(folder));
        document.reset(XProject::NewDocument());
        page = document->GetPage(0);
        const XPage::Geometry g = page->GetGeometry();
        width = g.pageWidth;
        height = g.pageHeight;
        auto* box = new XFig(g.originX + 40, g.originY + 40, 200, 100);
        box->SetFill(XFill(XColour::Red()));
        box->SetText("平面图 plan");
        box->SetTextColour(XColour::Blue());
        // A family this machine does not have: Pango draws with one it has, the window system is never asked.
        box->SetFont(XFont(XString("Nonexistent Family 12")));
        page->GetDrawing()->AddFig(box);
    }
    void TearDown() override
    {
        const std::string command = std::string("rm -rf '") + folder + "'";
        EXPECT_EQ(0, std::system(command.c_str()));
    }

    // The paper alone, as printing and export draw it: its top-left corner at the surface's.
    void Paint(cairo_t* cr)
    {
        const XPage::Geometry g = page->GetGeometry();
        XCairoPainter painter(cr, false);
        painter.SetNoBackground(true);
        painter.SetLogicalOrigin(g.originX, g.originY);
        page->GetDrawing()->Paint(painter);
    }

    std::string Path(const char* name) const { return std::string(folder) + "/" + name; }

    char folder[40] = "/tmp/quorel-render-XXXXXX";
    std::unique_ptr<XProject> document;
    XPage* page = nullptr;  // the document's
    double width = 0;
    double height = 0;
};
} // namespace

TEST_F(PageRenderWithoutDisplay, ToAnImageWrittenAsPng)
{
    XCairoImage image{int(width), int(height)};
    Paint(image.GetContext());
    EXPECT_EQ(XColour::Red(), image.GetPixel(60, 50));
    EXPECT_EQ(XColour::White(), image.GetPixel(20, 20));
    // The blue text in the middle of the box.
    int blue = 0;
    for (int y = 40; y < 140; ++y) {
        for (int x = 40; x < 240; ++x) {
            const XColour c = image.GetPixel(x, y);
            blue += c.GetBlue() > 150 && c.GetRed() < 100 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 20);
    ASSERT_TRUE(image.SavePng(Path("page.png").c_str()));
    EXPECT_EQ(std::string("\x89PNG", 4), Slurp(Path("page.png")).substr(0, 4));
}

TEST_F(PageRenderWithoutDisplay, ToAnSvgWithTheShapesAsPaths)
{
    cairo_surface_t* surface = cairo_svg_surface_create(Path("page.svg").c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    Paint(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    const std::string svg = Slurp(Path("page.svg"));
    EXPECT_NE(std::string::npos, svg.find("<svg"));
    EXPECT_NE(std::string::npos, svg.find("rgb(100%,0%,0%)"));  // the red fill
    // Cairo's SVG surface writes text as glyph outlines, one symbol per glyph used.
    EXPECT_NE(std::string::npos, svg.find("glyph"));
}

TEST_F(PageRenderWithoutDisplay, ToAPdfWithTheTextAsText)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(Path("page.pdf").c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    Paint(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    const std::string text = CommandOutput("pdftotext '" + Path("page.pdf") + "' -");
    EXPECT_NE(std::string::npos, text.find("平面图")) << text;
    EXPECT_NE(std::string::npos, text.find("plan")) << text;
}

// Pages exported with no display: documents made here (every figure kind, rotated, shadowed, hatched, dashed,
// arrow heads, connectors, Chinese text) written as PNG and compared with the images stored in
// tests/data/export within a small tolerance; SVG and PDF checked for their structure (one page of the paper's
// size, well-formed XML, the text kept as text in the PDF); failures leave no file and name the file.
//
// The stored images change only on purpose: run this program with QUOREL_UPDATE_GOLDEN=1 to write them anew from
// the present drawing, look at them, and commit them.
#include "document/XPage.h"
#include "document/XPageExporter.h"
#include "document/XProject.h"
#include "document/XSampleDocument.h"
#include "figures/XClosedKinds.h"
#include "figures/XDrawing.h"
#include "figures/XFigFactory.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPolylineFig.h"
#include "figures/kinds/XPolylineGeomState.h"
#include "figures/kinds/XPortFig.h"
#include "render/XCairoImage.h"
#include "text/XTextTable.h"
#include "support/FileTestSupport.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The page units of one pixel that may differ, and by how much a channel may differ before a pixel counts as
// different: anti-aliased edges move by a shade between Cairo builds, never by this much.
constexpr int channelTolerance = 64;
// Differing pixels allowed over the whole page, and within any one block of 16 x 16 (a missing arrow head or a
// lost dash fills far more of its block than this).
constexpr double pageTolerance = 0.003;
constexpr int blockSize = 16;
// A block of 16 x 16 holds 256 pixels, so 24 is a little over nine per cent of it. This catches a
// small lost detail that would vanish in the count over the whole page.
constexpr int blockTolerance = 24;

// The names in a folder, "." and ".." left out.
std::vector<std::string> FilesIn(const std::string& folder)
{
    // The listing is split at line ends, so an empty folder gives an empty vector. The failure
    // tests compare the whole result and therefore notice a stray temporary file as well as an
    // unwanted export.
    std::vector<std::string> names;
    std::istringstream lines(CommandOutput("ls -A '" + folder + "'"));
    for (std::string name; std::getline(lines, name);) {
        names.push_back(name);
    }
    return names;
}

// Ports are counted from 0 in the order GetPorts gives them. An index beyond the last port gives
// null, and AddConnector uses the answer without checking it, so the indexes passed there must
// exist on the figure.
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

// The cast is unchecked: `type` must be one for which the factory makes an XNodeFig. The returned
// pointer lets the caller attach connectors to the figure after it has joined the drawing.
XNodeFig* AddShape(XDrawing& drawing, int type, double x, double y, double w, double h, const char* text)
{
    auto* node = static_cast<XNodeFig*>(XFigFactory::Instance().CreateFig(type, x, y, w, h, true));
    node->SetText(XString(text));
    drawing.AddFig(node);
    return node;
}

// A connector of `type` from port `fromPort` of `a` to port `toPort` of `b`.
void AddConnector(XDrawing& drawing, int type, XNodeFig* a, int fromPort, XNodeFig* b, int toPort, const XPen& pen,
                  int startHead, int endHead)
{
    // The 10 x 10 rectangle is only a start; the corners are set from the two port centres just
    // below.
    auto* edge = static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(type, 0, 0, 10, 10, true));
    const XPoint from = PortOf(*a, fromPort)->GetCenterPoint();
    const XPoint to = PortOf(*b, toPort)->GetCenterPoint();
    edge->SetRectFromCorners(from.x, from.y, to.x, to.y);
    edge->SetPen(pen);
    edge->SetStartFig(a);
    edge->SetStartPort(PortOf(*a, fromPort));
    edge->SetEndFig(b);
    edge->SetEndPort(PortOf(*b, toPort));
    edge->SetStartArrow(XArrowHead::CreateArrowHead(startHead));
    edge->SetEndArrow(XArrowHead::CreateArrowHead(endHead));
    // The ends are updated only once figures, ports and heads are all set, so that the edge is
    // worked out from the complete connection before it joins the drawing.
    edge->UpdateEnds();
    drawing.AddFig(edge);
}

// Page one: every closed kind in its dress (hatched, rotated, shadowed, dashed; each shows its name).
void AddClosedKinds(XPage& page)
{
    // Figures stand in a grid of four columns, 180 units apart across and 190 down. Index 5, for
    // instance, falls in column 1 of row 1, at 220 and 250 units from the paper's origin. Since
    // each place follows from the order of ClosedKindTypes, a type inserted in the middle moves
    // those after it and changes the stored image.
    const XPage::Geometry g = page.GetGeometry();
    int i = 0;
    for (int type : ClosedKindTypes()) {
        const double x = g.originX + 40 + (i % 4) * 180;
        const double y = g.originY + 60 + (i / 4) * 190;
        // The running index goes along with the type, so the position in the list is an input to
        // the figure's dress too. At 130 x 110 the unrotated figures leave gaps of 50 and 80 units
        // to their neighbours.
        page.GetDrawing()->AddFig(MakeDressedFig(type, x, y, 130, 110, i));
        ++i;
    }
}

// Page two: lines in every dash, a bent polyline, the block arrows (one rotated, one shadowed; the fancy arrow
// draws nothing yet), and shapes joined by connectors of every kind with every arrow head, labelled in Chinese.
void AddLinesAndConnectors(XPage& page)
{
    const XPage::Geometry g = page.GetGeometry();
    XDrawing& drawing = *page.GetDrawing();
    const double ox = g.originX;
    const double oy = g.originY;
    // The loop below runs over exactly these five entries, so its bound must change with the list.
    const int dashes[] = {XPen::SolidLine, XPen::Dash, XPen::Dot, XPen::DashDot, XPen::LongDash};
    for (int i = 0; i < 5; ++i) {
        // A height of 0 makes the line horizontal. The pen grows with the index, so the third
        // line, for example, is dotted and 3 units wide, 80 units below the paper's top.
        XFig* line = XFigFactory::Instance().CreateFig(0, ox + 40, oy + 40 + i * 20, 300, 0, true);
        line->SetPen(XPen(XColour(0, 90, 160), 1.0 + i, dashes[i]));
        drawing.AddFig(line);
    }
    // A polyline is made empty and takes its vertices as the line tool gives them.
    auto* polyline = static_cast<XPolylineFig*>(XFigFactory::Instance().CreateFig(1, 0, 0, 0, 0, true));
    XArray<XPoint> vertices;
    // The route goes 140 units right, 90 down and 160 right, which gives two right-angled bends.
    for (const XPoint& p : {XPoint(ox + 380, oy + 40), XPoint(ox + 520, oy + 40), XPoint(ox + 520, oy + 130),
                            XPoint(ox + 680, oy + 130)}) {
        vertices.Append(p);
    }
    const XPolylineGeomState route(0, 0, 0, 0, 0, 0, XMatrix(), vertices);
    polyline->RestoreGeometry(&route);
    polyline->OnChildChanged();
    polyline->SetPen(XPen(XColour(160, 40, 0), 3.0, XPen::SolidLine));
    drawing.AddFig(polyline);
    // Five consecutive types from 24 to 28 are placed 145 units apart; with a width of 120 that
    // leaves 25 between them. Index 1 (type 25) is rotated and index 3 (type 27) gets the shadow.
    for (int i = 0; i < 5; ++i) {
        XFig* arrow = XFigFactory::Instance().CreateFig(24 + i, ox + 40 + i * 145, oy + 190, 120, 60, true);
        arrow->SetFill(XFill(XColour(255, 220, 120)));
        if (i == 1) {
            arrow->Rotate(30);
        }
        if (i == 3) {
            arrow->SetShadow(true);
            arrow->SetShadowOffset(XPoint(6, 6));
        }
        drawing.AddFig(arrow);
    }
    XNodeFig* a = AddShape(drawing, 3, ox + 60, oy + 330, 140, 80, "开始");
    XNodeFig* b = AddShape(drawing, 2, ox + 420, oy + 320, 140, 90, "判断");
    XNodeFig* c = AddShape(drawing, 3, ox + 260, oy + 560, 140, 80, "处理");
    XNodeFig* d = AddShape(drawing, 30, ox + 560, oy + 560, 140, 100, "结束");
    const XPen red(XColour(200, 0, 0), 2.0);
    // These four connectors use different port pairs as well as different types, so their routes
    // leave and enter the shapes on several sides. Pens and heads vary with them, and one has no
    // head at either end.
    AddConnector(drawing, 32, a, 3, b, 1, red, XArrowHead::noHead, XArrowHead::filledTriangle);
    AddConnector(drawing, 33, a, 4, c, 1, XPen(XColour(0, 120, 0), 1.0, XPen::Dash), XArrowHead::filledCircle,
                 XArrowHead::openV);
    AddConnector(drawing, 34, b, 4, d, 0, XPen(XColour(0, 0, 200), 3.0), XArrowHead::noHead, XArrowHead::notched);
    AddConnector(drawing, 35, c, 3, d, 1, red, XArrowHead::noHead, XArrowHead::noHead);
    XNodeFig* e = AddShape(drawing, 3, ox + 60, oy + 760, 100, 60, "甲");
    XNodeFig* f = AddShape(drawing, 3, ox + 560, oy + 760, 100, 60, "乙");
    // These four differ in type alone: ports, pen and missing heads are the same, so a change in
    // the picture here points to how one of the types is routed or drawn.
    for (int type = 36; type <= 39; ++type) {
        AddConnector(drawing, type, e, 3, f, 1, XPen(XColour(80, 80, 80), 1.0), XArrowHead::noHead,
                     XArrowHead::noHead);
    }
    XFig* title = XFigFactory::Instance().CreateFig(4, ox + 200, oy + 900, 360, 60, true);
    title->SetText("流程图：连接线与箭头");
    drawing.AddFig(title);
}

// A two-page document, the second page shown.
std::unique_ptr<XProject> GoldenDocument()
{
    // Page indexes count from 0, so index 1 is the page shown. Tests that export page 0 thereby
    // export a page other than the one shown.
    std::unique_ptr<XProject> document = SampleDocument({"图形", "连接线"}, 1);
    AddClosedKinds(*document->GetPage(0));
    AddLinesAndConnectors(*document->GetPage(1));
    return document;
}

// Pixels of two same-sized PNG files that differ: over the whole image and in the worst block.
struct Difference
{
    // False also when either file cannot be read or when the two pixel formats differ; the counts
    // below mean nothing then.
    bool sameSize = false;
    int64_t pixels = 0;
    int64_t total = 0;
    // The highest number of differing pixels found in any single block.
    int worstBlock = 0;
};

// Cairo answers an unreadable PNG with a surface in an error state, not with null, so the size
// queries and the destroy calls work for a missing file too. Such a file comes out as sameSize
// being false.
Difference Compare(const std::string& actualPath, const std::string& expectedPath)
{
    Difference result;
    cairo_surface_t* actual = cairo_image_surface_create_from_png(actualPath.c_str());
    cairo_surface_t* expected = cairo_image_surface_create_from_png(expectedPath.c_str());
    const int width = cairo_image_surface_get_width(actual);
    const int height = cairo_image_surface_get_height(actual);
    result.sameSize = cairo_surface_status(actual) == CAIRO_STATUS_SUCCESS
                      && cairo_surface_status(expected) == CAIRO_STATUS_SUCCESS && width > 0
                      && width == cairo_image_surface_get_width(expected)
                      && height == cairo_image_surface_get_height(expected);
    if (result.sameSize) {
        // The division rounds up so that a narrow strip at the right or bottom edge still has its
        // block: a width of 794 gives 50 blocks, the last one 10 pixels wide. Rounding down would
        // let the index below run into the next row or past the end.
        const int blocksAcross = (width + blockSize - 1) / blockSize;
        std::vector<int> blocks(size_t(blocksAcross) * size_t((height + blockSize - 1) / blockSize), 0);
        // PNG images load in a format of 32 bits a pixel, with or without alpha as the file has it.
        const bool sameFormat = cairo_image_surface_get_format(actual) == cairo_image_surface_get_format(expected);
        result.sameSize = sameFormat;
        for (int y = 0; sameFormat && y < height; ++y) {
            // Rows are found by the stride, which is in bytes and may include padding, so the
            // offset is added before the cast to 32-bit pixels.
            const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(actual)
                                                              + y * cairo_image_surface_get_stride(actual));
            const auto* e = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(expected)
                                                              + y * cairo_image_surface_get_stride(expected));
            for (int x = 0; x < width; ++x) {
                bool differs = false;
                // The four bytes of a pixel are compared one by one, since subtracting whole
                // pixels would mix the channels. A difference of exactly 64 still passes: 255
                // against 191 is accepted, 255 against 190 is not.
                for (int shift = 0; shift < 32; shift += 8) {
                    const int delta = int((a[x] >> shift) & 0xFF) - int((e[x] >> shift) & 0xFF);
                    differs = differs || std::abs(delta) > channelTolerance;
                }
                if (differs) {
                    ++result.pixels;
                    // Blocks are stored row by row. With 50 blocks across, the pixel at x = 100, y
                    // = 40 belongs to column 6 of row 2, which is entry 106.
                    int& block = blocks[size_t(y / blockSize) * size_t(blocksAcross) + size_t(x / blockSize)];
                    ++block;
                    result.worstBlock = std::max(result.worstBlock, block);
                }
            }
        }
        // Widened before multiplying, so that a large image does not overflow an int.
        result.total = int64_t(width) * height;
    }
    cairo_surface_destroy(actual);
    cairo_surface_destroy(expected);
    return result;
}

class PageExporter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test process has to be started with DISPLAY unset; otherwise a hidden use of the
        // window system could go unnoticed.
        ASSERT_EQ(nullptr, std::getenv("DISPLAY"));
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Process ids are used again, so the folder is emptied before it is made.
        folder = ::testing::TempDir() + "quorel-export-" + std::to_string(getpid());
        ASSERT_EQ(0, std::system(("rm -rf '" + folder + "' && mkdir -p '" + folder + "'").c_str()));
        document = GoldenDocument();
    }
    void TearDown() override { EXPECT_EQ(0, std::system(("rm -rf '" + folder + "'").c_str())); }

    std::string Path(const std::string& name) const { return folder + "/" + name; }

    // Exports `page` to `name` in the test's folder and answers whether it worked.
    bool Export(int page, const std::string& name, const XPageExporter& exporter = XPageExporter())
    {
        // Cleared first, so that a message seen after the call comes from this export and not from
        // an earlier one in the same test.
        error = XString();
        return exporter.Export(*document, page, XString(Path(name).c_str()), error);
    }

    std::string folder;
    std::unique_ptr<XProject> document;
    XString error;
};

struct GoldenCase
{
    const char* name;  // of the stored image, without ".png"
    int page;
    double scale;
    // A transparency of 255 means fully transparent, 0 opaque.
    XColour background;
};

// GoogleTest finds this overload through the namespace of GoldenCase and uses it to show the
// parameter in its output; it has to stay in the same namespace.
void PrintTo(const GoldenCase& c, std::ostream* os)
{
    *os << c.name;
}

class GoldenPage : public PageExporter, public ::testing::WithParamInterface<GoldenCase>
{
};

TEST_P(GoldenPage, LooksLikeTheStoredImage)
{
    const GoldenCase& c = GetParam();
    XPageExporter exporter;
    ASSERT_TRUE(exporter.SetScale(c.scale));
    exporter.SetBackground(c.background);
    const std::string name = std::string(c.name) + ".png";
    ASSERT_TRUE(Export(c.page, name, exporter)) << error.CStr();

    const std::string stored = std::string(QUOREL_TEST_DATA) + "/export/" + name;
    // Any value of the variable counts, even "0", because only its presence is tested. The
    // comparison still runs afterwards, then between the export and its own fresh copy.
    if (std::getenv("QUOREL_UPDATE_GOLDEN") != nullptr) {
        ASSERT_EQ(0, std::system(("mkdir -p '" QUOREL_TEST_DATA "/export' && cp '" + Path(name) + "' '" + stored + "'")
                                     .c_str()));
        std::printf("stored %s anew\n", stored.c_str());
    }
    const Difference d = Compare(Path(name), stored);
    // Has to stop the test here: with nothing compared, both counts and the total are 0, and the
    // two expectations below would pass.
    ASSERT_TRUE(d.sameSize) << "no stored image of this size and kind: " << stored;
    // An image of 794 x 1123, for example, has 891662 pixels, of which 2674 may differ.
    EXPECT_LE(double(d.pixels), pageTolerance * double(d.total)) << d.pixels << " of " << d.total << " differ";
    EXPECT_LE(d.worstBlock, blockTolerance) << "a block of " << blockSize << " x " << blockSize;
}

INSTANTIATE_TEST_SUITE_P(
    Stored, GoldenPage,
    ::testing::Values(GoldenCase{"closed-kinds", 0, 1.0, XColour::White()},
                      GoldenCase{"lines-and-connectors", 1, 1.0, XColour::White()},
                      GoldenCase{"connectors-half-transparent", 1, 0.5, XColour(0, 0, 0, 255)}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) {
        // GoogleTest allows only letters, digits and underscores in a test's name, so
        // "closed-kinds" becomes "closed_kinds" here, while the image's file name keeps its
        // hyphen.
        std::string name = info.param.name;
        for (char& ch : name) {
            ch = ch == '-' ? '_' : ch;
        }
        return name;
    });

TEST_F(PageExporter, TheImageHasAPixelAUnitTimesTheScaleAndTheChosenBackground)
{
    const XPage::Geometry g = document->GetPage(0)->GetGeometry();
    struct
    {
        double scale;
        XColour background;
        XColour corner;  // of the paper, where nothing is drawn
    } cases[] = {
        {1.0, XColour::White(), XColour::White()},
        {2.0, XColour(10, 200, 30), XColour(10, 200, 30)},
        {0.25, XColour(0, 0, 0, 255), XColour(0, 0, 0, 255)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        XPageExporter exporter;
        ASSERT_TRUE(exporter.SetScale(c.scale));
        exporter.SetBackground(c.background);
        ASSERT_TRUE(Export(0, "page.png", exporter)) << error.CStr();
        cairo_surface_t* image = cairo_image_surface_create_from_png(Path("page.png").c_str());
        // A fraction of a pixel is rounded up so that the paper's edge is not cut off: a width of
        // 794 units at 0.25 is 198.5 and gives 199 pixels.
        EXPECT_EQ(int(std::ceil(g.pageWidth * c.scale)), cairo_image_surface_get_width(image));
        EXPECT_EQ(int(std::ceil(g.pageHeight * c.scale)), cairo_image_surface_get_height(image));
        // The first pixel of the data is the top-left one, at the corner of the paper.
        const uint32_t pixel = *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image));
        const XColour want = c.corner;
        // Cairo keeps colours multiplied by alpha, so a fully transparent pixel is 0 whatever its
        // colour. An opaque one has 0xFF on top, followed by red, green and blue: (10, 200, 30)
        // gives 0xFF0AC81E.
        const uint32_t expected = want.GetTransparency() == 255 ? 0u
                                                                 : 0xFF000000u | uint32_t(want.GetRed()) << 16
                                                                       | uint32_t(want.GetGreen()) << 8 | want.GetBlue();
        EXPECT_EQ(expected, pixel);
        cairo_surface_destroy(image);
    }
}

TEST_F(PageExporter, APdfHasOnePageOfThePapersSizeWithTheChineseTextAsText)
{
    ASSERT_TRUE(Export(1, "page.pdf")) << error.CStr();
    const PdfInfo info = PdfInfoOf(Path("page.pdf"));
    EXPECT_EQ(1, info.pages);
    // A4, as a new document's page setup says.
    EXPECT_NEAR(595.3, info.width, 0.5);
    EXPECT_NEAR(841.9, info.height, 0.5);
    // The final "-" makes pdftotext write to its standard output, which is what gets searched.
    // Text drawn as mere outlines would not appear there.
    const std::string text = CommandOutput("pdftotext '" + Path("page.pdf") + "' -");
    for (const char* word : {"流程图", "开始", "判断", "结束"}) {
        EXPECT_NE(std::string::npos, text.find(word)) << word << " in " << text;
    }
}

TEST_F(PageExporter, AScaledPdfKeepsThePapersProportionsTimesTheScale)
{
    XPageExporter exporter;
    ASSERT_TRUE(exporter.SetScale(2.0));
    ASSERT_TRUE(Export(0, "page.pdf", exporter)) << error.CStr();
    const PdfInfo info = PdfInfoOf(Path("page.pdf"));
    EXPECT_EQ(1, info.pages);
    // The tolerance is doubled along with the size it applies to.
    EXPECT_NEAR(2 * 595.3, info.width, 1.0);
    EXPECT_NEAR(2 * 841.9, info.height, 1.0);
}

TEST_F(PageExporter, AnSvgIsWellFormedXmlOfThePapersSizeInPoints)
{
    ASSERT_TRUE(Export(0, "page.svg")) << error.CStr();
    wxXmlDocument xml;
    wxStringInputStream in(wxString::FromUTF8(Slurp(Path("page.svg")).c_str()));
    ASSERT_TRUE(xml.Load(in));
    ASSERT_NE(nullptr, xml.GetRoot());
    EXPECT_EQ("svg", xml.GetRoot()->GetName());
    double width = 0;
    double height = 0;
    // The stated paper size is checked twice: against A4 in points, and then against the width
    // written into the SVG.
    XPageExporter::PaperPoints(*document, 0, width, height);
    EXPECT_NEAR(595.3, width, 0.5);
    EXPECT_NEAR(841.9, height, 0.5);
    const wxString w = xml.GetRoot()->GetAttribute("width");
    EXPECT_TRUE(w.EndsWith("pt")) << w;
    double stated = 0;
    // Cutting at the last "p" drops the unit, so "595.28pt" leaves "595.28". ToCDouble reads a
    // decimal point whatever the locale is.
    EXPECT_TRUE(w.BeforeLast('p').ToCDouble(&stated)) << w;
    EXPECT_NEAR(width, stated, 0.5);
    // Cairo's SVG surface writes the glyphs of the text as outlines it defines once and uses where they stand.
    EXPECT_NE(std::string::npos, Slurp(Path("page.svg")).find("glyph"));
}

TEST_F(PageExporter, AnXfdIsTheWholeDocumentThroughTheNormalWriterAndChangesNothing)
{
    // The added page makes the document modified, so the test can tell whether the export wrongly
    // clears that mark as a normal save would.
    document->AddPage();
    ASSERT_TRUE(document->IsModified());
    const XString path = document->GetPath();
    ASSERT_TRUE(Export(0, "copy.XFD")) << error.CStr();
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(path, document->GetPath());
    XProject read;
    ASSERT_TRUE(read.Load(XString(Path("copy.XFD").c_str()), error)) << error.CStr();
    EXPECT_EQ(Pages(*document), Pages(read));
    // The figures are counted on page 1 although page 0 was named in the export, which shows that
    // the page argument does not limit what is written.
    EXPECT_EQ(document->GetPage(1)->GetDrawing()->GetFigs().Count(), read.GetPage(1)->GetDrawing()->GetFigs().Count());
}

TEST_F(PageExporter, AFailureNamesTheFileSaysWhyAndLeavesNoFile)
{
    XPage::Geometry huge = document->GetPage(0)->GetGeometry();
    // At scale 1 this asks for an image 40000 pixels wide, more than the 32767 Cairo allows. The
    // unknown extension is tried on this same page and must still be reported as a format error,
    // so the format has to be checked before the size.
    huge.pageWidth = 40000;
    ASSERT_TRUE(document->GetPage(0)->SetGeometry(huge));
    struct
    {
        const char* what;
        int page;
        std::string name;
        const char* reasonKey;  // of the text table; null for the system's reason
    } cases[] = {
        {"an unknown extension", 0, "page.bmp", "err.export.format"},
        {"no extension", 1, "page", "err.export.format"},
        {"no such page", 5, "page.png", "err.export.nopage"},
        {"no page at all", -1, "page.pdf", "err.export.nopage"},
        {"an image too large", 0, "page.png", "err.export.toolarge"},
        {"a folder that is not there", 1, "missing/page.png", nullptr},
        {"a folder in the file's place", 1, "folder.png", "err.file.notregular"},
    };
    // Puts a folder where the last case wants its file. It is also the only entry the folder may
    // hold after each case.
    ASSERT_EQ(0, mkdir(Path("folder.png").c_str(), 0755));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Export(c.page, c.name));
        const std::string message = error.CStr();
        // Position 0 means that the message begins with the line naming the file; the reason
        // follows after the line break.
        EXPECT_EQ(0u, message.find(XTextTable::GuiWith("err.file.save", XString(Path(c.name).c_str())).CStr()))
            << message;
        // Without a line break, find gives npos and adding 1 wraps to 0, so the whole message is
        // taken as the reason; the next expectation then reports the missing break.
        const std::string reason = message.substr(message.find('\n') + 1);
        EXPECT_NE(std::string::npos, message.find('\n')) << message;
        if (c.reasonKey != nullptr) {
            const std::string pattern = XTextTable::Gui(c.reasonKey);
            // Only the part before the first "%" is compared, as the values filled in after it
            // vary. A text without "%" has to match the reason as a whole.
            EXPECT_EQ(pattern.substr(0, pattern.find('%')), reason.substr(0, pattern.find('%'))) << message;
        } else {
            // The system's wording differs between platforms and languages, so it is enough that
            // there is some.
            EXPECT_FALSE(reason.empty());
        }
        EXPECT_EQ(std::vector<std::string>{"folder.png"}, FilesIn(folder));
    }
}

TEST_F(PageExporter, AFailedExportKeepsTheFileThatWasThere)
{
    ASSERT_TRUE(Export(1, "page.png")) << error.CStr();
    const std::string before = Slurp(Path("page.png"));
    XPage::Geometry huge = document->GetPage(1)->GetGeometry();
    // The same document, page and name worked a moment ago; only the height has changed, so the
    // size must be what makes the second export fail.
    huge.pageHeight = 100000;
    ASSERT_TRUE(document->GetPage(1)->SetGeometry(huge));
    EXPECT_FALSE(Export(1, "page.png"));
    EXPECT_EQ(before, Slurp(Path("page.png")));
    // Also shows that the failed attempt left no temporary file beside the old image.
    EXPECT_EQ(std::vector<std::string>{"page.png"}, FilesIn(folder));
}

TEST(PageExporterFormat, ComesFromTheExtensionInAnyCase)
{
    using Format = XPageExporter::Format;
    // Only the text after the last dot of the last path component decides: "a.xfd.png" is PNG,
    // whereas the dot in "dir.png/a" belongs to the folder and leaves the file without an
    // extension. A trailing dot gives an empty extension, hence unknown.
    const struct
    {
        const char* path;
        Format format;
    } cases[] = {
        {"a.png", Format::png},     {"a.PNG", Format::png},       {"dir.v2/a.svg", Format::svg},
        {"a.pdf", Format::pdf},     {"平面图.xfd", Format::xfd},  {"a.xfd.png", Format::png},
        {"a", Format::unknown},     {"dir.png/a", Format::unknown}, {"a.jpeg", Format::unknown},
        {"a.png.", Format::unknown}, {"", Format::unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.format, XPageExporter::FormatOf(c.path)) << c.path;
    }
}

TEST(PageExporterScale, RefusesScalesOutsideItsRange)
{
    XPageExporter exporter;
    for (double refused : {0.0, -1.0, 0.001, 101.0, std::nan(""), HUGE_VAL}) {
        EXPECT_FALSE(exporter.SetScale(refused)) << refused;
        // A refused value leaves the scale as it was, here the initial 1.0.
        EXPECT_EQ(1.0, exporter.GetScale());
    }
    // Both ends of the range, 0.01 and 100, are themselves accepted.
    for (double accepted : {0.01, 0.5, 3.0, 100.0}) {
        EXPECT_TRUE(exporter.SetScale(accepted)) << accepted;
        EXPECT_EQ(accepted, exporter.GetScale());
    }
}
} // namespace

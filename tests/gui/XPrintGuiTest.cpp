// Printing, print preview and the About box through the real main frame: documents printed to PDF by the
// printout on a Cairo-backed device context, their sheets counted, measured and rendered to check that each
// page's figures are there and nothing else (no desk, grid, handles or selection); a preview closed with its
// document; the About box showing the program's name and version, dismissed with its OK button.
#include "GuiTestSupport.h"

#include "app/XCommandIds.h"
#include "app/XMainFrame.h"
#include "app/XPagePrintout.h"
#include "app/XPrintCommands.h"
#include "document/XPage.h"
#include "document/XPrintLayout.h"
#include "document/XProject.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "render/XColour.h"
#include "render/XFill.h"
#include "widgets/XFolderWindow.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/print.h>
#include <wx/stattext.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Ids = XCommandIds;

constexpr double pointsPerMm = 72.0 / 25.4;
// Where each page's one rectangle lies on its paper, in page pixels from the paper's corner.
constexpr double figX = 100;
constexpr double figY = 120;
constexpr double figW = 240;
constexpr double figH = 160;

const XColour pageColours[] = {XColour(220, 0, 0), XColour(0, 160, 0), XColour(0, 0, 220)};

// A filled rectangle on `page`, at (figX, figY) from the paper's corner plus `shift` pixels to the right.
void AddRectangle(XPage& page, const XColour& colour, double shift)
{
    const XPage::Geometry g = page.GetGeometry();
    XFig* fig = XFigFactory::Instance().CreateFig(3, g.originX + figX + shift, g.originY + figY, figW, figH, true);
    fig->SetFill(XFill(colour));
    page.GetDrawing()->AddFig(fig);
}

std::string PdfPath(const char* name)
{
    return ::testing::TempDir() + "quorel-print-" + name + ".pdf";
}

// The sheets of an XPagePrintout for the pages `from` .. `to` of `project` (0 for every page) written into the PDF
// file `path`, the printout drawing on a Cairo-backed device context of one unit a point, as the printer loop
// does: page information, then each page the document has on a sheet of its own.
bool PrintToPdf(XProject& project, const std::string& path, int from = 0, int to = 0)
{
    const bool landscape = project.GetPrintData().GetOrientation() == wxLANDSCAPE;
    const double width = (landscape ? 297 : 210) * pointsPerMm;
    const double height = (landscape ? 210 : 297) * pointsPerMm;
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    bool printed = true;
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        XPagePrintout printout(&project, "test", from, to);
        printout.SetDC(&dc);
        printout.SetPPIPrinter(72, 72);
        printout.SetPageSizePixels(int(std::lround(width)), int(std::lround(height)));
        printout.SetPaperRectPixels(wxRect(0, 0, int(std::lround(width)), int(std::lround(height))));
        printout.SetPageSizeMM(landscape ? 297 : 210, landscape ? 210 : 297);
        int minPage = 0;
        int maxPage = 0;
        int fromPage = 0;
        int toPage = 0;
        printout.GetPageInfo(&minPage, &maxPage, &fromPage, &toPage);
        for (int n = fromPage; n <= toPage; ++n) {
            if (printout.HasPage(n)) {
                printed = printout.OnPrintPage(n) && printed;
                cairo_show_page(cr);
            }
        }
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    printed = printed && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return printed;
}

// Sheet `n` of the PDF at 72 dots an inch: one pixel a point.
wxImage RenderSheet(const std::string& path, int n)
{
    const std::string stem = ::testing::TempDir() + "quorel-print-sheet";
    const std::string png = stem + ".png";
    std::remove(png.c_str());
    CommandOutput("pdftoppm -r 72 -png -singlefile -f " + std::to_string(n) + " -l " + std::to_string(n) + " '" +
                  path + "' '" + stem + "' 2>&1");
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxImage image;
    image.LoadFile(png, wxBITMAP_TYPE_PNG);
    std::remove(png.c_str());
    return image;
}

bool IsColour(const wxImage& image, int x, int y, const XColour& colour)
{
    return std::abs(image.GetRed(x, y) - colour.GetRed()) < 40 && std::abs(image.GetGreen(x, y) - colour.GetGreen()) < 40
           && std::abs(image.GetBlue(x, y) - colour.GetBlue()) < 40;
}

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 245 && image.GetGreen(x, y) > 245 && image.GetBlue(x, y) > 245;
}

// Where page pixels land on an A4 sheet in points, as the printout places them.
XPrintLayout::Placement A4Placement(const XProject& project, const XPage& page)
{
    XPrintLayout::Sheet sheet;
    sheet.paperWidth = 210 * pointsPerMm;
    sheet.paperHeight = 297 * pointsPerMm;
    sheet.unitsPerMmX = pointsPerMm;
    sheet.unitsPerMmY = pointsPerMm;
    const wxPageSetupDialogData& setup = project.GetPageSetupData();
    const XPrintLayout::Margins margins{double(setup.GetMarginTopLeft().x), double(setup.GetMarginTopLeft().y),
                                        double(setup.GetMarginBottomRight().x),
                                        double(setup.GetMarginBottomRight().y)};
    const XPage::Geometry g = page.GetGeometry();
    XPrintLayout::Placement placement;
    EXPECT_TRUE(XPrintLayout::Place(sheet, margins, {g.pageWidth, g.pageHeight, 0, 0}, placement));
    return placement;
}

// Dismisses the next modal dialog with OK once it is on the screen, after `look` has seen it.
class DismissNextDialog : public wxModalDialogHook
{
public:
    explicit DismissNextDialog(std::function<void(wxDialog*)> look) : look(std::move(look)) { Register(); }
    ~DismissNextDialog() override { Unregister(); }

    int shown = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        dialog->CallAfter([this, dialog] {
            WaitFor([&] { return dialog->IsShownOnScreen(); }, 3000);
            look(dialog);
            dialog->EndModal(wxID_OK);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void(wxDialog*)> look;
};

// Every static text's label in `window` and below it.
void CollectTexts(wxWindow* window, std::vector<wxString>& texts)
{
    if (auto* text = dynamic_cast<wxStaticText*>(window)) {
        texts.push_back(text->GetLabel());
    }
    for (wxWindow* child : window->GetChildren()) {
        CollectTexts(child, texts);
    }
}

class Printing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = MainFrame();
        ASSERT_NE(nullptr, frame);
        ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
    }
    void TearDown() override { EXPECT_TRUE(CloseEveryDocument(frame)); }

    // A new document of `pages` pages, each page i with a rectangle of pageColours[i] moved i * 60 pixels right.
    XProject* DocumentWithFigures(int pages)
    {
        XProject* project = frame->NewDocument()->GetProject();
        for (int i = 1; i < pages; ++i) {
            project->AddPage();
        }
        for (int i = 0; i < pages; ++i) {
            AddRectangle(*project->GetPage(i), pageColours[i % 3], i * 60);
        }
        return project;
    }

    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    }

    XMainFrame* frame = nullptr;
};
} // namespace

TEST_F(Printing, EveryPageOfADocumentIsPrintedOnItsOwnSheetWithItsFiguresAndNothingElse)
{
    XProject* project = DocumentWithFigures(3);
    const std::string path = PdfPath("three");
    ASSERT_TRUE(PrintToPdf(*project, path));

    const PdfInfo info = PdfInfoOf(path);
    EXPECT_EQ(3, info.pages);
    EXPECT_NEAR(210 * pointsPerMm, info.width, 1.0);
    EXPECT_NEAR(297 * pointsPerMm, info.height, 1.0);

    for (int i = 0; i < 3; ++i) {
        const wxImage sheet = RenderSheet(path, i + 1);
        ASSERT_TRUE(sheet.IsOk()) << i;
        const XPrintLayout::Placement at = A4Placement(*project, *project->GetPage(i));
        const double left = at.offsetX + (figX + i * 60) * at.scale;
        const double top = at.offsetY + figY * at.scale;
        const double right = left + figW * at.scale;
        const double bottom = top + figH * at.scale;
        EXPECT_TRUE(IsColour(sheet, int((left + right) / 2), int((top + bottom) / 2), pageColours[i])) << i;
        // Everything outside the figure (and its outline) is white paper: no desk, grid, handles or selection.
        int marks = 0;
        for (int y = 0; y < sheet.GetHeight(); ++y) {
            for (int x = 0; x < sheet.GetWidth(); ++x) {
                const bool nearFigure = x > left - 4 && x < right + 4 && y > top - 4 && y < bottom + 4;
                marks += !nearFigure && !IsWhite(sheet, x, y);
            }
        }
        EXPECT_EQ(0, marks) << i;
    }
    std::remove(path.c_str());
}

TEST_F(Printing, ARangePrintsThoseSheetsAndAnEmptyPagePrintsABlankSheet)
{
    XProject* project = DocumentWithFigures(3);
    project->AddPage();  // a fourth page without figures
    const std::string path = PdfPath("range");

    ASSERT_TRUE(PrintToPdf(*project, path, 2, 4));
    EXPECT_EQ(3, PdfInfoOf(path).pages);
    const wxImage second = RenderSheet(path, 1);
    ASSERT_TRUE(second.IsOk());
    const XPrintLayout::Placement at = A4Placement(*project, *project->GetPage(1));
    EXPECT_TRUE(IsColour(second, int(at.offsetX + (figX + 60 + figW / 2) * at.scale),
                         int(at.offsetY + (figY + figH / 2) * at.scale), pageColours[1]));
    const wxImage empty = RenderSheet(path, 3);
    ASSERT_TRUE(empty.IsOk());
    int marks = 0;
    for (int y = 0; y < empty.GetHeight(); ++y) {
        for (int x = 0; x < empty.GetWidth(); ++x) {
            marks += !IsWhite(empty, x, y);
        }
    }
    EXPECT_EQ(0, marks);
    std::remove(path.c_str());
}

TEST_F(Printing, ALandscapePageSetupPrintsLandscapeSheets)
{
    XProject* project = DocumentWithFigures(2);
    wxPrintData print = project->GetPrintData();
    print.SetOrientation(wxLANDSCAPE);
    wxPageSetupDialogData setup = project->GetPageSetupData();
    setup.SetPrintData(print);
    project->ChangePrintSetup(print, setup);
    const std::string path = PdfPath("landscape");
    ASSERT_TRUE(PrintToPdf(*project, path));
    const PdfInfo info = PdfInfoOf(path);
    EXPECT_EQ(2, info.pages);
    EXPECT_NEAR(297 * pointsPerMm, info.width, 1.0);
    EXPECT_NEAR(210 * pointsPerMm, info.height, 1.0);
    std::remove(path.c_str());
}

TEST_F(Printing, APreviewOpensOnTheDocumentAndClosesWithIt)
{
    XProject* project = DocumentWithFigures(3);
    Command(Ids::idPrintPreview);
    std::vector<wxPreviewFrame*> previews = frame->GetPrinting().GetPreviewsOf(project);
    ASSERT_EQ(1u, previews.size());
    wxPreviewFrame* preview = previews[0];
    EXPECT_EQ(wxSize(XPrintCommands::previewWidth, XPrintCommands::previewHeight), preview->GetSize());
    EXPECT_EQ(project->GetName().ToWx(), preview->GetTitle());
    wxPrintPreviewBase* shown = preview->GetControlBar()->GetPrintPreview();
    ASSERT_NE(nullptr, shown);
    ASSERT_TRUE(WaitFor([&] { return preview->IsShownOnScreen(); }));
    // The preview asks for the page information when it first draws a page.
    EXPECT_TRUE(WaitFor([&] { return shown->GetMaxPage() == 3; }));
    // Page navigation: the preview goes to the last page and back.
    EXPECT_TRUE(shown->SetCurrentPage(3));
    EXPECT_EQ(3, shown->GetCurrentPage());
    EXPECT_TRUE(shown->SetCurrentPage(1));
    WaitFor([] { return false; }, 200);

    ASSERT_TRUE(CloseEveryDocument(frame));
    EXPECT_TRUE(frame->GetPrinting().GetPreviewsOf(project).empty());
    // The frame is gone once the toolkit has deleted it.
    EXPECT_TRUE(WaitFor([&] { return wxTopLevelWindows.Find(preview) == nullptr; }));
    // The preview kept the other windows from input while it showed; they have it back.
    EXPECT_TRUE(frame->IsEnabled());
}

TEST_F(Printing, AboutShowsTheProgramsNameAndVersionAndClosesWithOk)
{
    std::vector<wxString> texts;
    wxString title;
    DismissNextDialog dismiss([&](wxDialog* dialog) {
        title = dialog->GetTitle();
        CollectTexts(dialog, texts);
    });
    Command(Ids::idAbout);
    EXPECT_EQ(1, dismiss.shown);
    EXPECT_TRUE(title.Contains("Quorel Vantra")) << title;
    wxString all;
    for (const wxString& text : texts) {
        all += text + "\n";
    }
    EXPECT_TRUE(all.Contains("Quorel Vantra 1.0.0 Beta")) << all;
    EXPECT_TRUE(all.Contains("This program does something great.")) << all;
    EXPECT_TRUE(all.Contains(wxString::FromUTF8("© 2026 Quorel contributors"))) << all;
}

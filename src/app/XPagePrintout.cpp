/*
 * Answers the print framework's questions about page numbers and draws one page per call.
 * OnPrintPage measures the sheet in the units of the context it is given, lets XPrintLayout
 * compute an offset and one scale from sheet, margins and page geometry, then paints the figures
 * through Cairo under that transformation. The same code serves printer and preview. Once the
 * project pointer is cleared, HasPage answers false and nothing more is drawn.
 */
#include "app/XPagePrintout.h"

#include "document/XPage.h"
#include "document/XPageExporter.h"
#include "document/XPrintLayout.h"
#include "document/XProject.h"
#include "render/XCairoPainter.h"

#include <wx/dc.h>

XPagePrintout::XPagePrintout(XProject* project, const wxString& title, int from, int to)
    : wxPrintout(title), project(project), from(from), to(to)
{
}

bool XPagePrintout::HasPage(int page)
{
    return project != nullptr && XPrintLayout::HasPage(project->GetPageCount(), page);
}

// A cleared project counts as a document of zero pages. The range is kept as the caller gave it
// and resolved here, against the page count of the moment.
void XPagePrintout::GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage)
{
    const XPrintLayout::PageInfo info = XPrintLayout::RangeOf(project != nullptr ? project->GetPageCount() : 0,
                                                              from, to);
    *minPage = info.minPage;
    *maxPage = info.maxPage;
    *fromPage = info.fromPage;
    *toPage = info.toPage;
}

bool XPagePrintout::OnPrintPage(int number)
{
    wxDC* dc = GetDC();
    if (dc == nullptr || !HasPage(number)) {
        return false;
    }
    // The framework counts pages from 1, the project from 0. HasPage above has already ruled out a
    // null project.
    XPage* page = project->GetPage(number - 1);
    // Our own placement alone: the context then draws in the device units of the sheet (or of the preview image).
    dc->SetUserScale(1.0, 1.0);
    dc->SetLogicalOrigin(0, 0);
    dc->SetDeviceOrigin(0, 0);
    cairo_t* cr = XCairoPainter::ContextOf(*dc);
    if (cr == nullptr) {
        return false;
    }

    // A preview draws into an image smaller than the printer's sheet: device units per printer pixel.
    int sheetWidth = 0;
    int sheetHeight = 0;
    // With a sheet 4960 pixels wide and a preview image 620 wide, the factor below is 620 / 4960 =
    // 0.125; on the printer itself it is 1.
    GetPageSizePixels(&sheetWidth, &sheetHeight);
    int dcWidth = 0;
    int dcHeight = 0;
    dc->GetSize(&dcWidth, &dcHeight);
    // A context that tells no size (one made over a bare Cairo context) is taken to be the sheet.
    const double toDcX = sheetWidth > 0 && dcWidth > 0 ? double(dcWidth) / sheetWidth : 1.0;
    const double toDcY = sheetHeight > 0 && dcHeight > 0 ? double(dcHeight) / sheetHeight : 1.0;
    int ppiX = 0;
    int ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);

    // The paper's corner is given relative to the printable area, so x and y can be negative.
    const wxRect paper = GetPaperRectPixels();
    XPrintLayout::Sheet sheet;
    sheet.paperX = paper.x * toDcX;
    sheet.paperY = paper.y * toDcY;
    sheet.paperWidth = paper.width * toDcX;
    sheet.paperHeight = paper.height * toDcY;
    // Pixels per inch over 25.4 gives pixels per millimetre: 600 ppi is about 23.6, and at a
    // preview factor of 0.125 about 2.95.
    sheet.unitsPerMmX = ppiX / 25.4 * toDcX;
    sheet.unitsPerMmY = ppiY / 25.4 * toDcY;
    const wxPageSetupDialogData& setup = project->GetPageSetupData();
    XPrintLayout::Margins margins;
    margins.left = setup.GetMarginTopLeft().x;
    margins.top = setup.GetMarginTopLeft().y;
    margins.right = setup.GetMarginBottomRight().x;
    margins.bottom = setup.GetMarginBottomRight().y;
    const XPage::Geometry g = page->GetGeometry();
    XPrintLayout::Paper layoutPaper;
    layoutPaper.width = g.pageWidth;
    layoutPaper.height = g.pageHeight;
    layoutPaper.originX = g.originX;
    layoutPaper.originY = g.originY;
    XPrintLayout::Placement placement;
    if (!XPrintLayout::Place(sheet, margins, layoutPaper, placement)) {
        return false;
    }

    cairo_save(cr);
    // The translation comes before the scale so that the offset stays in device units: a point p
    // lands at offset + scale * p. Save and restore keep this transformation out of later drawing
    // on the context.
    cairo_translate(cr, placement.offsetX, placement.offsetY);
    cairo_scale(cr, placement.scale, placement.scale);
    XPageExporter::PaintFigures(*page, cr);
    cairo_restore(cr);
    return true;
}

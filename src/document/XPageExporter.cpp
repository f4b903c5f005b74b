/*
 * Turns a page into a picture by painting its figures on a Cairo context, with one painting path
 * for pixels and points alike: PaintPaper takes the output units per page pixel, which Export gets
 * from the scale for PNG and from PaperPoints for SVG and PDF. An unknown format, a missing page
 * or an image too large is refused before the target is opened. After that the bytes go through
 * WriteToDevice or the document writer into an XAtomicFile, which Export ends with Discard or
 * Commit.
 */
#include "document/XPageExporter.h"

#include "core/XAtomicFile.h"
#include "core/XDataOutputStream.h"
#include "core/XIODevice.h"
#include "document/XFileError.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "figures/XDrawing.h"
#include "render/XCairoImage.h"
#include "render/XCairoPainter.h"
#include "text/XTextTable.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <memory>
#include <string>

namespace
{
constexpr double mmPerInch = 25.4;
constexpr double pointsPerInch = 72.0;

// "无法保存文件“target”。" and the reason on a line of its own, as a failed save says it.
XString Failure(const XString& target, const XString& reason)
{
    return XFileError::Message("err.file.save", target, reason);
}

// Cairo's output callback: the bytes go to the temporary file of an XAtomicFile.
cairo_status_t WriteToDevice(void* closure, const unsigned char* data, unsigned int length)
{
    auto* device = static_cast<XIODevice*>(closure);
    while (length > 0) {
        const int chunk = int(std::min<unsigned int>(length, INT_MAX));
        // A short write counts as a failure; Cairo keeps the status returned here, and Export
        // finds it in the PNG call's result or the surface's status.
        if (device->Write(reinterpret_cast<const char*>(data), chunk) != chunk) {
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += chunk;
        length -= unsigned(chunk);
    }
    return CAIRO_STATUS_SUCCESS;
}

// The paper of `page` on `cr`, whose user space is in output units: the background over the paper's area,
// then the drawing with the paper's top-left corner at the origin, `unitsPerPixel` output units a page pixel.
void PaintPaper(XPage& page, cairo_t* cr, double unitsPerPixelX, double unitsPerPixelY, const XColour& background)
{
    const XPage::Geometry g = page.GetGeometry();
    cairo_save(cr);
    // Transparency runs opposite to Cairo's alpha: 0 gives alpha 1, 51 gives 0.8, and at 255 there
    // is nothing to fill.
    if (background.GetTransparency() != 255) {
        cairo_set_source_rgba(cr, background.GetRed() / 255.0, background.GetGreen() / 255.0,
                              background.GetBlue() / 255.0, 1.0 - background.GetTransparency() / 255.0);
        // Drawn before the scale is applied, so the size is converted to output units by hand.
        cairo_rectangle(cr, 0, 0, g.pageWidth * unitsPerPixelX, g.pageHeight * unitsPerPixelY);
        cairo_fill(cr);
    }
    cairo_scale(cr, unitsPerPixelX, unitsPerPixelY);
    XPageExporter::PaintFigures(page, cr);
    cairo_restore(cr);
}

// Points per page pixel along one axis: the paper's millimetres by the ruler's pixels per millimetre, where that
// gives a believable paper.
double PointsPerPixel(double pixels, double pixelsPerMm)
{
    // An A4 width of 794 pixels at 3.781 pixels per millimetre gives 210 mm, which is believable,
    // so a pixel is 72 / 25.4 / 3.781, about 0.75 points.
    const double mm = pixels / pixelsPerMm;
    if (std::isfinite(mm) && mm >= 1.0 && mm <= XProject::maxPaperMm) {
        return pointsPerInch / mmPerInch / pixelsPerMm;
    }
    return XPageExporter::fallbackPointsPerPixel;
}
} // namespace

XPageExporter::Format XPageExporter::FormatOf(const XString& path)
{
    const std::string name = path.CStr();
    const size_t slash = name.rfind('/');
    const size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder, so "a.pdf/page" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return Format::unknown;
    }
    std::string extension = name.substr(dot + 1);
    // The unsigned parameter matters: a negative char, as in UTF-8 names, is outside what tolower
    // accepts.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == "png"   ? Format::png
           : extension == "svg" ? Format::svg
           : extension == "pdf" ? Format::pdf
           : extension == "xfd" ? Format::xfd
                                : Format::unknown;
}

void XPageExporter::PaintFigures(XPage& page, cairo_t* cr)
{
    const XPage::Geometry g = page.GetGeometry();
    // The painter puts the context's state back when it goes.
    XCairoPainter painter(cr, false);
    painter.SetNoBackground(true);
    painter.SetLogicalOrigin(g.originX, g.originY);
    page.GetDrawing()->Paint(painter);
}

bool XPageExporter::SetScale(double value)
{
    // NaN would pass both comparisons, hence the separate test.
    if (!std::isfinite(value) || value < minScale || value > maxScale) {
        return false;
    }
    scale = value;
    return true;
}

void XPageExporter::PaperPoints(const XProject& project, int pageIndex, double& width, double& height)
{
    width = 0;
    height = 0;
    if (const XPage* page = project.GetPage(pageIndex)) {
        const XPage::Geometry g = page->GetGeometry();
        // Each axis is judged by its own ruler, so one may fall back while the other keeps its
        // measured size.
        width = g.pageWidth * PointsPerPixel(g.pageWidth, g.scaleX);
        height = g.pageHeight * PointsPerPixel(g.pageHeight, g.scaleY);
    }
}

bool XPageExporter::Export(const XProject& project, int pageIndex, const XString& target, XString& error) const
{
    const Format format = FormatOf(target);
    if (format == Format::unknown) {
        error = Failure(target, XTextTable::Gui("err.export.format"));
        return false;
    }
    XPage* page = project.GetPage(pageIndex);
    // A whole-document copy ignores the page index, so it needs no page.
    if (format != Format::xfd && page == nullptr) {
        error = Failure(target, XTextTable::GuiWith("err.export.nopage", std::to_string(pageIndex + 1).c_str()));
        return false;
    }

    // The image is sized and made before any file is touched, so that a page too large leaves nothing behind.
    std::unique_ptr<XCairoImage> image;
    if (format == Format::png) {
        const XPage::Geometry g = page->GetGeometry();
        // The small tolerance stops rounding noise from adding a pixel: 100 at scale 1.1 computes
        // as slightly more than 110 and would otherwise become 111.
        const double width = std::ceil(g.pageWidth * scale - 1e-9);
        const double height = std::ceil(g.pageHeight * scale - 1e-9);
        // Compared as doubles, before the casts, so the product cannot overflow: 10000 by 6000
        // passes, 10000 by 7000 exceeds the 67,108,864 pixels allowed.
        if (width > maxImageSide || height > maxImageSide || width * height > double(maxImagePixels)) {
            error = Failure(target, XTextTable::Gui("err.export.toolarge"));
            return false;
        }
        image = std::make_unique<XCairoImage>(std::max(1, int(width)), std::max(1, int(height)));
        image->Clear(background);
        PaintPaper(*page, image->GetContext(), scale, scale, background);
        cairo_surface_flush(image->GetSurface());
    }

    XAtomicFile file(target);
    if (!file.Open()) {
        error = Failure(target, file.IsTargetNotRegular() ? XFileError::NotRegularReason()
                                                          : XFileError::SystemReason(file.GetSystemError()));
        return false;
    }
    XIODevice* device = file.GetDevice();
    bool written = false;
    switch (format) {
    case Format::png:
        written = cairo_surface_write_to_png_stream(image->GetSurface(), WriteToDevice, device)
                  == CAIRO_STATUS_SUCCESS;
        break;
    case Format::svg:
    case Format::pdf: {
        double width = 0;
        double height = 0;
        PaperPoints(project, pageIndex, width, height);
        const XPage::Geometry g = page->GetGeometry();
        cairo_surface_t* surface =
            format == Format::svg
                ? cairo_svg_surface_create_for_stream(WriteToDevice, device, width * scale, height * scale)
                : cairo_pdf_surface_create_for_stream(WriteToDevice, device, width * scale, height * scale);
        if (format == Format::svg) {
            // The drawing's size in points, so that it keeps the paper's size wherever it is shown.
            cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PT);
        }
        cairo_t* cr = cairo_create(surface);
        // Divides the scaled points by page pixels: 595.3 points over 794 pixels is about 0.75 a
        // pixel at scale 1 and 1.5 at scale 2.
        PaintPaper(*page, cr, width * scale / g.pageWidth, height * scale / g.pageHeight, background);
        cairo_destroy(cr);
        // Finishing writes out what Cairo still holds back, so the status is read after it and
        // before the surface is destroyed; read earlier, it would miss a failure in the last
        // bytes.
        cairo_surface_finish(surface);
        written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(surface);
        break;
    }
    case Format::xfd: {
        XDataOutputStream out(device);
        written = project.Write(out);
        break;
    }
    case Format::unknown:
        break;
    }
    if (!written) {
        // An error number of 0 gives an empty reason, and the message then has no second line.
        error = Failure(target, XFileError::SystemReason(device->GetSystemError()));
        file.Discard();
        return false;
    }
    if (!file.Commit()) {
        error = Failure(target, XFileError::SystemReason(file.GetSystemError()));
        return false;
    }
    return true;
}

#include "render/XImageTarget.h"

#include <algorithm>

#include <wx/brush.h>
#include <wx/imagpng.h>
#include <wx/log.h>

#include "render/XCairoPainter.h"
#include "render/XDCPainter.h"

XImageTarget::XImageTarget(int width, int height)
    : width(std::max(0, width)), height(std::max(0, height)),
      // The toolkit cannot make a bitmap without pixels; an empty target draws on one pixel clipped away.
      bitmap(IsEmpty() ? 1 : this->width, IsEmpty() ? 1 : this->height, 24)
{
    dc.SelectObject(bitmap);
    Clear(XColour::White());
    if (IsEmpty()) {
        dc.SetClippingRegion(0, 0, 0, 0);
    }
}

XImageTarget::~XImageTarget()
{
    dc.SelectObject(wxNullBitmap);
}

void XImageTarget::Clear(const XColour& colour)
{
    dc.SetBackground(wxBrush(wxColour(colour.GetRed(), colour.GetGreen(), colour.GetBlue())));
    dc.Clear();
}

std::unique_ptr<XPainter> XImageTarget::CreatePainter(int renderMode)
{
    if (renderMode == CairoMode) {
        return std::make_unique<XCairoPainter>(XCairoPainter::ContextOf(dc), false);
    }
    return std::make_unique<XDCPainter>(dc);
}

wxImage XImageTarget::GetImage()
{
    if (IsEmpty()) {
        return wxImage();
    }
    // The memory context may keep drawing in its own surface until the bitmap is deselected.
    dc.SelectObject(wxNullBitmap);
    wxImage image = bitmap.ConvertToImage();
    dc.SelectObject(bitmap);
    return image;
}

bool XImageTarget::SavePng(const wxString& path)
{
    if (IsEmpty()) {
        return false;
    }
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) {
        wxImage::AddHandler(new wxPNGHandler);
    }
    wxImage image = GetImage();
    // Failures are reported by the result, not by a message box.
    wxLogNull quiet;
    return image.IsOk() && image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

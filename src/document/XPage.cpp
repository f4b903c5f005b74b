/*
 * Keeps a page's geometry in two places, scroll and ruler values in the page itself and paper size
 * and origin in the paper layer, and joins them into one Geometry value for callers. A new
 * Geometry passes IsUsable first, so SetGeometry takes a whole set of values or none of it. Write
 * and Read store the same fields in the same order and must be altered together. The screen
 * resolution is shared by all pages and affects only later conversions, not pages already
 * measured.
 */
#include "document/XPage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XLegacyText.h"
#include "core/XPoint.h"
#include "figures/XConnectConstrain.h"
#include "figures/XDrawing.h"
#include "figures/XFigLayer.h"
#include "figures/XPageLayer.h"

X_IMPLEMENT_CLASS(XPage, XObject)
X_IMPLEMENT_POOLED(XPage, 16)

namespace
{
constexpr double mmPerInch = 25.4;

wxSize dotsPerInch(XPage::fallbackDotsPerInch, XPage::fallbackDotsPerInch);

bool IsWithin(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}
} // namespace

XPage::XPage() : drawing(new XDrawing(this)), pageLayer(new XPageLayer)
{
    drawing->IncRef();
    drawing->AddLayer(pageLayer);
}

XPage::XPage(const XString& name, const Geometry& geometry) : XPage()
{
    this->name = name;
    drawing->AddLayer(new XFigLayer(new XConnectConstrain));
    SetGeometry(geometry);
    // SetGeometry ends in SetScrollPosition, which marks the position as chosen, so the mark is
    // taken back only after it.
    scrollChosen = false;
}

XPage::~XPage()
{
    pageLayer = nullptr;
    drawing->Release();
}

bool XPage::IsUsable(const Geometry& g)
{
    // The smallest normal double as lower bound keeps the scales above zero, since exporting
    // divides by them.
    return IsWithin(g.pageWidth, 1.0, maxPageExtent) && IsWithin(g.pageHeight, 1.0, maxPageExtent)
           && IsWithin(g.originX, -maxPageExtent, maxPageExtent) && IsWithin(g.originY, -maxPageExtent, maxPageExtent)
           && IsWithin(g.virtualWidth, 0.0, 3 * maxPageExtent) && IsWithin(g.virtualHeight, 0.0, 3 * maxPageExtent)
           && IsWithin(g.scaleX, std::numeric_limits<double>::min(), maxScale)
           && IsWithin(g.scaleY, std::numeric_limits<double>::min(), maxScale);
}

bool XPage::SetGeometry(const Geometry& g)
{
    if (!IsUsable(g)) {
        return false;
    }
    virtualWidth = g.virtualWidth;
    virtualHeight = g.virtualHeight;
    pageLayer->SetPageSize(std::trunc(g.pageWidth), std::trunc(g.pageHeight));
    pageLayer->SetPageOrigin(std::trunc(g.originX), std::trunc(g.originY));
    scaleX = g.scaleX;
    scaleY = g.scaleY;
    // Comes after the range is stored, because the position is clamped to it: with a range of
    // 1194, a requested position of 1500 becomes 1194.
    SetScrollPosition(g.scrollX, g.scrollY);
    return true;
}

XPage::Geometry XPage::GetGeometry() const
{
    Geometry g;
    g.scrollX = scrollX;
    g.scrollY = scrollY;
    g.virtualWidth = virtualWidth;
    g.virtualHeight = virtualHeight;
    g.pageWidth = pageLayer->GetPageWidth();
    g.pageHeight = pageLayer->GetPageHeight();
    g.originX = pageLayer->GetPageX();
    g.originY = pageLayer->GetPageY();
    g.scaleX = scaleX;
    g.scaleY = scaleY;
    return g;
}

void XPage::SetScrollPosition(int x, int y)
{
    scrollX = std::max(0, std::min(x, virtualWidth));
    scrollY = std::max(0, std::min(y, virtualHeight));
    scrollChosen = true;
}

void XPage::Write(XDataOutputStream& out) const
{
    const Geometry g = GetGeometry();
    out.WriteString(name);
    out.WriteInt32(g.scrollX).WriteInt32(g.scrollY);
    out.WriteInt32(g.virtualWidth).WriteInt32(g.virtualHeight);
    out.WriteDouble(g.pageWidth).WriteDouble(g.pageHeight);
    out.WritePoint(XPoint(g.originX, g.originY));
    out.WriteDouble(g.scaleX).WriteDouble(g.scaleY);
    drawing->Write(out);
}

bool XPage::Read(XDataInputStream& in)
{
    XString storedName;
    Geometry g;
    XPoint origin;
    XLegacyText::ReadText(in, storedName);
    in.ReadInt32(g.scrollX).ReadInt32(g.scrollY);
    in.ReadInt32(g.virtualWidth).ReadInt32(g.virtualHeight);
    in.ReadDouble(g.pageWidth).ReadDouble(g.pageHeight);
    in.ReadPoint(origin);
    in.ReadDouble(g.scaleX).ReadDouble(g.scaleY);
    g.originX = origin.x;
    g.originY = origin.y;
    // The drawing is read last, and only when the geometry is usable; name and geometry are still
    // unchanged when any of these tests fails.
    if (in.HasFailed() || !IsUsable(g) || !drawing->Read(in)) {
        return in.Reject();
    }
    name = storedName;
    return SetGeometry(g);
}

void XPage::SetDotsPerInch(const wxSize& value)
{
    dotsPerInch.x = value.x > 0 ? value.x : fallbackDotsPerInch;
    dotsPerInch.y = value.y > 0 ? value.y : fallbackDotsPerInch;
}

wxSize XPage::MmToPixels(double widthMm, double heightMm)
{
    auto convert = [](double mm, int dpi) {
        const double pixels = mm * dpi / mmPerInch;
        // On a 96 dpi screen 210 mm is 793.7 pixels and becomes 794. Tiny sizes can also round to
        // 0, which IsUsable refuses as paper.
        return std::isfinite(pixels) && pixels > 0.0 && pixels < maxPageExtent ? int(std::lround(pixels)) : 0;
    };
    return wxSize(convert(widthMm, dotsPerInch.x), convert(heightMm, dotsPerInch.y));
}

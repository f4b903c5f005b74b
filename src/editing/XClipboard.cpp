/*
 * Turns figures into bytes for the system clipboard and back into figures. Copy serialises them
 * with WriteFigs, adds the pictures and hands everything over as one composite object. Paste makes
 * a text figure if text is offered and otherwise gives the data to ReadFigs. That collects figures
 * in a list of its own and passes them on only after every entry and reference has been read, so a
 * failure leaves the caller's list alone.
 */
#include "editing/XClipboard.h"

#include <string>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "editing/XEditContext.h"
#include "editing/XFigPicture.h"
#include "figures/XFig.h"
#include "figures/XFigBounds.h"
#include "figures/XFigFactory.h"
#include "figures/XReadContext.h"
#include "figures/kinds/XTextFig.h"
#include "render/XColour.h"

const char* const XClipboard::formatName = "xvgf/xvgf";

namespace {

// Bounds and count.
constexpr int64_t headerBytes = 4 * 8 + 4;
// The smallest entry: a lone type id for a missing figure.
constexpr int64_t minEntryBytes = 4;

// Drops the reference ReadFigs took on each figure, for the paths that give up part way.
void ReleaseAll(XList<XFig*>& figs)
{
    for (XFig* fig : figs) {
        fig->Release();
    }
    figs.Clear();
}

// SetData copies the bytes, so `data` need not outlive the call; the composite owns the new object
// once it is added.
void Offer(wxDataObjectComposite& all, const char* format, const char* data, size_t size, bool preferred)
{
    auto* object = new wxCustomDataObject(wxDataFormat(format));
    object->SetData(size, data);
    all.Add(object, preferred);
}

}  // namespace

XByteArray XClipboard::WriteFigs(const XList<XFig*>& figs)
{
    XRect bounds(0, 0, 0, 0);
    // The first real figure replaces the zero rectangle, so the origin does not count towards the
    // bounds. With no real figure they stay zero.
    bool first = true;
    for (const XFig* fig : figs) {
        if (fig == nullptr) {
            continue;
        }
        if (first) {
            bounds = fig->GetRect();
            first = false;
        } else {
            bounds.Union(fig->GetRect());
        }
    }
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    out.WriteDouble(bounds.x).WriteDouble(bounds.y).WriteDouble(bounds.width).WriteDouble(bounds.height);
    // Null entries are counted as well, because the loop below writes an entry for each of them.
    out.WriteInt32(figs.Count());
    const XFigFactory& factory = XFigFactory::Instance();
    for (const XFig* fig : figs) {
        factory.WriteFig(out, fig);
    }
    buffer.Close();
    return buffer.GetBuffer();
}

bool XClipboard::ReadFigs(const char* data, size_t size, double x, double y, XList<XFig*>& figs)
{
    // The cap also keeps the conversion to int below within range: 64 MiB is 67,108,864.
    if (data == nullptr || size < size_t(headerBytes) || size > maxBytes) {
        return false;
    }
    XBuffer buffer{XByteArray(data, int(size))};
    if (!buffer.Open(XIODevice::ReadOnly)) {
        return false;
    }
    XDataInputStream in(&buffer);
    double bx = 0;
    double by = 0;
    double bw = 0;
    double bh = 0;
    int32_t count = 0;
    in.ReadDouble(bx).ReadDouble(by).ReadDouble(bw).ReadDouble(bh).ReadInt32(count);
    // The count is checked before anything is read by it: 1000 figures call for at least 4000
    // further bytes. The negative test comes first, and the product is taken in 64 bits so that it
    // cannot overflow.
    if (in.HasFailed() || !XFigBounds::AreCoordinates({bx, by, bw, bh, x, y}) || count < 0
        || !in.RequireBytes(int64_t(count) * minEntryBytes)) {
        return false;
    }
    XReadContext context;
    context.SetMissingTargetsAllowed(true);
    XList<XFig*> read;
    const XFigFactory& factory = XFigFactory::Instance();
    for (int32_t i = 0; i < count; ++i) {
        XFig* fig = nullptr;
        if (!factory.ReadFig(in, context, fig)) {
            ReleaseAll(read);
            return false;
        }
        // An entry can be read successfully and still give no figure; it is skipped.
        if (fig != nullptr) {
            fig->IncRef();
            read.Append(fig);
        }
    }
    // Connectors attach to the copies of their shapes; a reference to a figure left behind stays empty.
    if (!context.ResolveReferences()) {
        ReleaseAll(read);
        return false;
    }
    // The shift brings the centre of the bounds to the target: with x 10, width 20 and a target of
    // 50, dx is 30. The shift is snapped, not the positions, so figures keep their places relative
    // to each other.
    double dx = x - (bx + bw / 2);
    double dy = y - (by + bh / 2);
    XEditContext::Get().Snap(dx, dy);
    for (XFig* fig : read) {
        fig->Move(dx, dy);
        figs.Append(fig);
    }
    return true;
}

bool XClipboard::Copy(const XList<XFig*>& figs)
{
    if (figs.IsEmpty()) {
        return false;
    }
    // All formats are prepared before the clipboard is opened, so it is held only for the
    // handover.
    const XByteArray own = WriteFigs(figs);
    const std::string png = XFigPicture::Png(figs);
    const std::string svg = XFigPicture::Svg(figs);
    wxClipboardLocker open;
    if (!open) {
        return false;
    }
    auto* all = new wxDataObjectComposite();
    Offer(*all, formatName, own.Data(), size_t(own.Length()), true);
    // A picture that came out empty is left out; the other formats are still offered.
    if (!png.empty()) {
        Offer(*all, "image/png", png.data(), png.size(), false);
    }
    if (!svg.empty()) {
        Offer(*all, "image/svg+xml", svg.data(), svg.size(), false);
    }
    // The clipboard owns the data from here, whatever it answers.
    return wxTheClipboard->SetData(all);
}

bool XClipboard::Paste(double x, double y, XList<XFig*>& figs)
{
    wxClipboardLocker open;
    if (!open) {
        return false;
    }
    // Once text is offered, the own format is not tried, even if the text proves empty or too
    // long.
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
        wxTextDataObject offered;
        if (!wxTheClipboard->GetData(offered)) {
            return false;
        }
        const XString text = XString::FromWx(offered.GetText());
        if (text.IsEmpty() || size_t(text.Length()) > maxBytes) {
            return false;
        }
        XEditContext::Get().Snap(x, y);
        auto* fig = new XTextFig(text, x, y, 0, 0, XColour::Black());
        fig->Initialize(0);
        fig->IncRef();
        figs.Append(fig);
        return true;
    }
    const wxDataFormat own(formatName);
    if (!wxTheClipboard->IsSupported(own)) {
        return false;
    }
    wxCustomDataObject offered(own);
    if (!wxTheClipboard->GetData(offered) || offered.GetSize() > maxBytes) {
        return false;
    }
    return ReadFigs(static_cast<const char*>(offered.GetData()), offered.GetSize(), x, y, figs);
}

void XClipboard::Flush()
{
    wxTheClipboard->Flush();
}

// Figures on the system clipboard. Copy offers, all at once, the figures in this program's own format
// "xvgf/xvgf" (bounds, count and each figure's type id and record, as documents store figures), a PNG image and
// an SVG drawing of them for other programs. Paste prefers text (a text figure), then the own format. Any
// program can offer "xvgf/xvgf": its data is read as outside input, with the document readers, within size
// caps, and a damaged offer pastes nothing at all.
#pragma once

#include <cstddef>

#include "core/XByteArray.h"
#include "core/XList.h"

class XFig;

class XClipboard
{
public:
    // The registered name of the own format.
    static const char* const formatName;
    // Offers larger than this, of figures or of text, are refused unread.
    static constexpr size_t maxBytes = size_t(64) << 20;

    XClipboard() = delete;

    // The own format of `figs` (in list order; a null entry is stored as a missing figure): the union of their
    // untransformed boxes as x, y, width and height, the count, then each figure's entry.
    static XByteArray WriteFigs(const XList<XFig*>& figs);
    // Reads data of the own format into new figures, each moved by the whole grid steps that bring the centre of
    // the stored bounds nearest to (x, y), connectors attached to the copies of their shapes; each figure of
    // `figs` carries one reference for the caller. False, with `figs` left as it was, for data that is too large,
    // short, damaged, of an unknown figure type or nested too deep, or whose bounds are not believable.
    static bool ReadFigs(const char* data, size_t size, double x, double y, XList<XFig*>& figs);

    // Puts `figs` on the clipboard in every format; false, and the clipboard untouched, for no figures or when
    // the clipboard cannot be had.
    static bool Copy(const XList<XFig*>& figs);
    // The figures the clipboard offers, made for pasting around (x, y) in canvas coordinates: one text figure at
    // the snapped point for text, else the figures of the own format; each carries one reference for the
    // caller. False, with nothing appended, when nothing can be pasted.
    static bool Paste(double x, double y, XList<XFig*>& figs);
    // Hands what this program put on the clipboard to the desktop's clipboard keeper, so that it stays after
    // the program ends.
    static void Flush();
};

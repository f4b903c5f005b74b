/*
 * Turns each laid-out text into one SVG text element with a tspan per line, appended to a string
 * that grows in drawing order. Line breaks, position and size come from the layout; transform,
 * origin and text colour come from the painter's state at the call, so they must be set before the
 * text is drawn.
 */
#include "render/XSvgTextPainter.h"

#include <cstdio>

#include "render/XTextLayout.h"

namespace {

// Pango lays text out at this resolution (XTextLayout): a point is this many pixels.
constexpr double pixelsPerPoint = 96.0 / 72.0;
// Where a line's baseline lies below its top, as a share of the line's height.
constexpr double baselineShare = 0.8;

std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

XSvgTextPainter::XSvgTextPainter(cairo_t* cr) : XCairoPainter(cr, false) {}

void XSvgTextPainter::DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds)
{
    // Placed before the early returns, so the caller gets the bounds even when no text is
    // recorded.
    const XRect placed = layout.Place(box);
    if (outBounds) {
        *outBounds = placed;
    }
    if (layout.IsEmpty() || !IsTextScaleUsable() || !IsWithinDeviceRange(box.x, box.y, box.width, box.height)) {
        return;
    }
    const std::vector<XString> lines = layout.GetLines();
    if (lines.empty()) {
        return;
    }
    const int align = layout.GetAlign();
    const char* anchor = (align & 0x200) != 0 ? "end" : (align & 0x100) != 0 ? "middle" : "start";
    // The x must be the edge or centre that the anchor names: a text placed at 10 with width 40
    // starts at 10, is centred on 30 or ends at 50. Right wins when both bits are set.
    const double x = (align & 0x200) != 0   ? placed.x + placed.width
                     : (align & 0x100) != 0 ? placed.x + placed.width / 2
                                            : placed.x;
    const double lineHeight = layout.GetHeight() / double(lines.size());
    const XFont& font = layout.GetFont();
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", textColour.GetRed(), textColour.GetGreen(),
                  textColour.GetBlue());
    const XMatrix& m = transform;
    // The logical origin applies after the transform, so it comes off the translation alone.
    elements += "<text transform=\"matrix(" + Number(m.xx) + " " + Number(m.yx) + " " + Number(m.xy) + " "
                + Number(m.yy) + " " + Number(m.x0 - originX) + " " + Number(m.y0 - originY) + ")\""
                + " font-family=\"" + Escaped(font.GetFaceName().CStr()) + "\" font-size=\""
                + Number(font.GetPointSize() * pixelsPerPoint) + "\"" + (font.IsBold() ? " font-weight=\"bold\"" : "")
                + (font.IsItalic() ? " font-style=\"italic\"" : "")
                + (font.IsUnderlined() ? " text-decoration=\"underline\"" : "") + " fill=\"" + colour
                + "\" text-anchor=\"" + anchor + "\" xml:space=\"preserve\">";
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i].CStr();
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.pop_back();
        }
        elements += "<tspan x=\"" + Number(x) + "\" y=\"" + Number(placed.y + (double(i) + baselineShare) * lineHeight)
                    + "\">" + Escaped(line) + "</tspan>";
    }
    elements += "</text>\n";
}

// Works in one pass, so the ampersands of references it writes are not escaped again. Quotes are
// replaced because the font name goes into an attribute. Bytes of multi-byte UTF-8 characters pass
// unchanged.
std::string XSvgTextPainter::Escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // Control characters other than tab are not allowed in XML 1.0.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') {
                out += c;
            }
        }
    }
    return out;
}

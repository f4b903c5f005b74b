#include "render/XTextLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <pango/pangocairo.h>

namespace {

constexpr double resolution = 96.0;
// No font description may give Pango a size outside this range (in Pango units), whatever a file says.
constexpr int minSize = 1 * PANGO_SCALE;
constexpr int maxSize = 1000 * PANGO_SCALE;

constexpr int alignCentre = 0x100;
constexpr int alignRight = 0x200;
constexpr int alignBottom = 0x400;
constexpr int alignMiddle = 0x800;

PangoContext* MakeContext()
{
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    pango_cairo_context_set_resolution(context, resolution);
    // Metrics unhinted and glyphs unrounded: advances do not depend on the target or its device scale, so widths
    // and line breaks are the same on screen, in an image and in a PDF.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    return context;
}

// One context for the whole process, never tied to a target (and never freed: layouts hold it to the end).
PangoContext* SharedContext()
{
    static PangoContext* const context = MakeContext();
    return context;
}

PangoFontDescription* DescribeFont(const XFont& font)
{
    // Underline and strikethrough are words in front of Pango's description, where Pango would take them for
    // part of the family name; they become attributes instead.
    PangoFontDescription* description = pango_font_description_from_string(font.GetPangoDescription().CStr());
    // A size in points, or in pixels when absolute: either is kept within the same range.
    const int size = pango_font_description_get_size(description);
    const int clamped = std::clamp(size, minSize, maxSize);
    if (clamped != size) {
        if (pango_font_description_get_size_is_absolute(description)) {
            pango_font_description_set_absolute_size(description, clamped);
        } else {
            pango_font_description_set_size(description, clamped);
        }
    }
    return description;
}

PangoAttrList* Attributes(const XFont& font)
{
    PangoAttrList* attributes = pango_attr_list_new();
    // A word broken between characters gets no hyphen: it would show a character that is not in the text (nor
    // in the lines, nor in the text of a PDF).
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    if (font.IsUnderlined()) {
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    }
    if (font.IsStrikethrough()) {
        pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    }
    return attributes;
}

PangoAlignment HorizontalAlignment(int align)
{
    // Right wins over centre when both bits are set, as in the toolkit's own label drawing.
    if (align & alignRight) {
        return PANGO_ALIGN_RIGHT;
    }
    return (align & alignCentre) ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT;
}

double HorizontalShare(int align)
{
    if (align & alignRight) {
        return 1.0;
    }
    return (align & alignCentre) ? 0.5 : 0.0;
}

double VerticalShare(int align)
{
    if (align & alignBottom) {
        return 1.0;
    }
    return (align & alignMiddle) ? 0.5 : 0.0;
}

// The layout width in Pango units for a box `width` pixels wide, or -1 for no wrapping (also for widths Pango's
// integer units cannot hold, which no text reaches anyway).
int WrapWidth(double width, bool noWrap)
{
    if (noWrap || !(width > 0) || width >= double(INT_MAX / PANGO_SCALE)) {
        return -1;
    }
    return pango_units_from_double(width);
}

}  // namespace

XTextLayout::XTextLayout() = default;

XTextLayout::XTextLayout(const XTextLayout&)
{
}

XTextLayout& XTextLayout::operator=(const XTextLayout&)
{
    Clear();
    return *this;
}

XTextLayout::~XTextLayout()
{
    Clear();
}

void XTextLayout::Clear()
{
    if (layout) {
        g_object_unref(layout);
        layout = nullptr;
    }
    updated = false;
    logicalX = logicalY = logicalWidth = logicalHeight = 0;
}

void XTextLayout::Update(const XString& text, const XFont& font, double width, int align, bool noWrap)
{
    const int newWrapWidth = WrapWidth(width, noWrap);
    // Strings are shared by reference, so a repainted figure usually hands back the very same ones.
    const bool sameText = text.CStr() == laidText.CStr() || text == laidText;
    const XString& laidDescription = laidFont.GetDescription();
    const bool sameFont = font.GetDescription().CStr() == laidDescription.CStr() || font == laidFont;
    // The vertical alignment only places the text, so it alone changes nothing Pango laid out.
    if (updated && sameText && sameFont && newWrapWidth == wrapWidth &&
        HorizontalAlignment(align) == HorizontalAlignment(this->align)) {
        laidFont = font;
        this->align = align;
        return;
    }

    Clear();
    updated = true;
    laidText = text;
    laidFont = font;
    wrapWidth = newWrapWidth;
    this->align = align;
    if (text.IsEmpty()) {
        return;
    }

    layout = pango_layout_new(SharedContext());
    PangoFontDescription* description = DescribeFont(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    PangoAttrList* attributes = Attributes(font);
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout, wrapWidth);
    // Left and right mean the sides of the box, as stored, even for a paragraph written right to left.
    pango_layout_set_auto_dir(layout, FALSE);
    pango_layout_set_alignment(layout, HorizontalAlignment(align));
    const XString valid = text.ToValidUtf8();
    pango_layout_set_text(layout, valid.CStr(), valid.Length());

    // Asking for the extents lays the text out now, once, instead of at the first paint.
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    logicalX = logical.x / double(PANGO_SCALE);
    logicalY = logical.y / double(PANGO_SCALE);
    logicalWidth = logical.width / double(PANGO_SCALE);
    logicalHeight = logical.height / double(PANGO_SCALE);
}

bool XTextLayout::IsEmpty() const
{
    return layout == nullptr;
}

std::vector<XString> XTextLayout::GetLines() const
{
    std::vector<XString> lines;
    if (!layout) {
        return lines;
    }
    const char* bytes = pango_layout_get_text(layout);
    for (GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        const auto* line = static_cast<const PangoLayoutLine*>(item->data);
        lines.emplace_back(bytes + line->start_index, line->length);
    }
    return lines;
}

double XTextLayout::GetWidth() const
{
    return logicalWidth;
}

double XTextLayout::GetHeight() const
{
    return logicalHeight;
}

void XTextLayout::Origin(const XRect& box, double& x, double& y) const
{
    // Pango aligns the lines within the wrapping width, or within the widest line when not wrapping; that frame
    // is then placed in the box (an empty text has no frame).
    const double frameWidth = layout && wrapWidth >= 0 ? wrapWidth / double(PANGO_SCALE) : logicalWidth;
    x = box.x + (box.width - frameWidth) * HorizontalShare(align);
    y = box.y + (box.height - logicalHeight) * VerticalShare(align) - logicalY;
}

XRect XTextLayout::Place(const XRect& box) const
{
    double x;
    double y;
    Origin(box, x, y);
    return XRect(x + logicalX, y + logicalY, logicalWidth, logicalHeight);
}

void XTextLayout::Draw(cairo_t* cr, const XRect& box) const
{
    if (!layout || !cr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        return;
    }
    double x;
    double y;
    Origin(box, x, y);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    // Pango draws at the current point; showing the layout (not updating it for `cr`) keeps the breaks made here.
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
}

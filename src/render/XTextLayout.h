// A figure's text laid out once by Pango and kept, for measuring, for the line breaks and for drawing on any
// Cairo context (window, image, PDF, SVG, print) with the same breaks on every one; the painters draw text with it.
// Laid out without a display, in a process-wide Pango context of its own: use it from the thread that paints.
#pragma once

#include <vector>

#include <cairo.h>

#include "core/XRect.h"
#include "core/XString.h"
#include "render/XFont.h"

typedef struct _PangoLayout PangoLayout;

class XTextLayout
{
public:
    // Toolkit alignment bits, as figures store them: 0x100 centre and 0x200 right horizontally (else left),
    // 0x800 middle and 0x400 bottom vertically (else top).
    XTextLayout();
    // A copy starts empty: it lays its text out again when first updated (figures are cloned with their texts).
    XTextLayout(const XTextLayout&);
    XTextLayout& operator=(const XTextLayout&);
    ~XTextLayout();

    // Lays `text` out for `font` in a box `width` pixels wide, wrapped to that width unless `noWrap`, lines
    // aligned as `align` says; does nothing when text, font, width, wrapping and alignment are those of the last
    // call (so a figure that repaints an unchanged text does not lay it out again). Bytes that are not UTF-8
    // become U+FFFD, so a damaged text never blanks. An empty text makes no Pango layout at all. Nor does a
    // change of the vertical alignment alone, or of the width of a text that is not wrapped, lay it out again.
    void Update(const XString& text, const XFont& font, double width, int align, bool noWrap);
    bool IsEmpty() const;
    // The arguments of the last Update, as the painters need them.
    const XString& GetText() const { return laidText; }
    const XFont& GetFont() const { return laidFont; }
    int GetAlign() const { return align; }
    // The laid-out lines, as UTF-8 (what the line breaks are, for tests and for the device-context painter).
    // A line broken at a space keeps the space; the line feeds of the text belong to no line.
    std::vector<XString> GetLines() const;
    // The size the text takes, in pixels (Pango's logical extents).
    double GetWidth() const;
    double GetHeight() const;
    // Where the text lies when placed in `box` with the alignment (the box the painters report as drawn); an
    // empty text lies at the aligned point of the box, with no size.
    XRect Place(const XRect& box) const;
    // Draws the text placed in `box` onto `cr` in its current user space and with its current source (the
    // caller sets the colour and the transform). Never changes the layout for the target: the same line breaks
    // on every surface. Leaves `cr` without a current path.
    void Draw(cairo_t* cr, const XRect& box) const;

private:
    // Drops the layout and forgets the arguments of the last Update.
    void Clear();
    // Where the layout's own origin goes when the text is placed in `box`.
    void Origin(const XRect& box, double& x, double& y) const;

    PangoLayout* layout = nullptr;  // owned (one reference): made by Update for a non-empty text, released by Clear

    // The arguments of the last Update, to tell whether the next one changes anything.
    bool updated = false;
    XString laidText;
    XFont laidFont;
    int wrapWidth = -1;  // in Pango units; -1 when the text is not wrapped
    int align = 0;

    // Pango's logical extents of the layout, in pixels of the layout's own space.
    double logicalX = 0;
    double logicalY = 0;
    double logicalWidth = 0;
    double logicalHeight = 0;
};

// A Cairo painter for SVG pictures whose texts stay texts: Cairo's SVG surface would turn every glyph into a
// path, so this painter draws everything but text and keeps each text as SVG text elements that the caller adds
// to the finished document. Used for the picture of copied figures on the clipboard.
#pragma once

#include <string>

#include "render/XCairoPainter.h"

class XSvgTextPainter : public XCairoPainter
{
public:
    // Draws on `cr` (an SVG surface's context), unbuffered.
    explicit XSvgTextPainter(cairo_t* cr);

    // Records the text, placed in `box` as the other painters place it, one text element a line.
    void DrawText(const XTextLayout& layout, const XRect& box, XRect* outBounds) override;

    // The text elements recorded so far, in drawing order; the caller puts them last in the document, on top.
    const std::string& GetTextElements() const { return elements; }

    // `text` with the characters XML reserves written as references.
    static std::string Escaped(const std::string& text);

private:
    std::string elements;
};

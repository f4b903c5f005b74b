// The rules the in-place text editor follows over a figure: which figures carry an editable text, where the
// editor lies and how high it is, and how a typed text is compared. Kept apart from the editor window so that
// they are tested without one. The text is measured with the same Pango layout the figure is painted with, so
// the editor wraps where the figure will and the text does not jump when the edit ends.
#pragma once

#include "core/XRect.h"
#include "core/XString.h"
#include "editing/XViewTransform.h"

class XFig;

class XTextEditGeometry
{
public:
    XTextEditGeometry() = delete;

    // Every kind that draws a label; ports draw none.
    static bool CarriesText(const XFig& fig);
    // Whether the figure wraps its text to its text rectangle: a text figure that fits its box to its text does
    // not.
    static bool Wraps(const XFig& fig);
    // The area, in client pixels of the view `view` (zoom and scroll position), that the editor takes for `text`:
    // as wide as the figure's text rectangle (wider when an unwrapped text is longer, placed by the horizontal
    // alignment), as high as the text laid out as the figure lays it out (one line at least), placed in the
    // rectangle by the vertical alignment (top, middle or bottom), and moved with the figure's transform.
    static XRect Place(const XFig& fig, const XString& text, const XViewTransform& view);
    // The lines the figure shows `text` in, wrapped lines counted (the toolkit's control counts only line
    // feeds); one at least.
    static int LineCount(const XFig& fig, const XString& text);
    // CR LF pairs and lone CRs become LFs, so that a text typed or pasted with other line ends compares equal.
    static XString NormaliseLineEnds(const XString& text);
};

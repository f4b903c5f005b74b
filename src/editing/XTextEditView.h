// What the canvas controller needs of the window that edits a figure's text in place: open it over a figure,
// read what was typed, close it. The canvas window's text editor implements it; editing tests use a stand-in, so
// that the rules of an edit (what is recorded, on which history) run without a window.
#pragma once

#include "core/XString.h"

class XFig;

class XTextEditView
{
public:
    virtual ~XTextEditView() = default;

    // Shows the editor over the figure's text with the figure's font, colour and alignment, holding the figure's
    // text, the caret at its end and the keyboard focus. The controller holds a reference on the figure until
    // Close.
    virtual void Open(XFig& fig) = 0;
    // What the editor holds now, as typed (line ends as the toolkit gives them).
    virtual XString GetEditedText() const = 0;
    // Hides the editor; it forgets the figure.
    virtual void Close() = 0;
};

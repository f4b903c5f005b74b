// The in-place text editor of one canvas: a borderless multi-line text control, a child of the canvas, hidden
// until a figure's text is edited. It lies over the figure's text in the figure's font, colour and alignment,
// wraps where the figure wraps and grows line by line (XTextEditGeometry), and hands keys that would otherwise
// reach the menu accelerators (Delete, Ctrl+A/C/X/V/Z) to the text. Escape cancels the edit, Ctrl+Enter ends
// it; a plain Enter starts a new line. Input methods commit into it as into any text control.
#pragma once

#include <wx/textctrl.h>

#include "editing/XTextEditView.h"

class XCanvasController;
class XCanvasWindow;
class XFig;

class XTextEditor : public wxTextCtrl, public XTextEditView
{
public:
    // Created hidden; `canvas` (the parent) outlives it as its parent.
    explicit XTextEditor(XCanvasWindow* canvas);

    void Open(XFig& fig) override;
    XString GetEditedText() const override;
    void Close() override;

    // Lies over the figure's text again (after typing, or after the canvas scrolled or zoomed), its font scaled by
    // the canvas's zoom; nothing while closed.
    void FollowFig();
    // The figure being edited, or null while closed.
    XFig* GetFig() const { return fig; }

private:
    void OnTextChanged(wxCommandEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // The figure's font at the canvas's zoom, for the text and the default style.
    void ShowFont();
    // The canvas's controller, which runs the edit.
    XCanvasController* Controller() const;

    XCanvasWindow* canvas;  // the parent window, not owned
    XFig* fig = nullptr;    // not owned: the controller holds a reference while the edit runs; cleared by Close
    wxString openedText;    // the text when the edit began, which Ctrl+Z puts back
    double fontZoom = 0;    // the zoom the font was last scaled for; 0 before the first
};

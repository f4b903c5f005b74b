#include "widgets/XTextEditor.h"

#include <algorithm>
#include <cmath>

#include "core/XRect.h"
#include "editing/XCanvasController.h"
#include "editing/XTextEditGeometry.h"
#include "figures/XFig.h"
#include "render/XFill.h"
#include "widgets/XCanvasWindow.h"

namespace {

constexpr int alignCentre = 0x100;
constexpr int alignRight = 0x200;

wxColour ToToolkit(const XColour& colour)
{
    return wxColour(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
}

}  // namespace

XTextEditor::XTextEditor(XCanvasWindow* canvas)
    : wxTextCtrl(canvas, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxBORDER_NONE | wxTE_MULTILINE | wxTE_NO_VSCROLL, wxDefaultValidator, "text"),
      canvas(canvas)
{
    Hide();
    Bind(wxEVT_TEXT, &XTextEditor::OnTextChanged, this);
    Bind(wxEVT_KEY_DOWN, &XTextEditor::OnKeyDown, this);
}

void XTextEditor::Open(XFig& edited)
{
    fig = &edited;
    const int align = edited.GetTextAlign();
    long style = wxBORDER_NONE | wxTE_MULTILINE | wxTE_NO_VSCROLL;
    // Right wins over centre, as in the figure's own layout.
    style |= (align & alignRight) ? wxTE_RIGHT : (align & alignCentre) ? wxTE_CENTRE : wxTE_LEFT;
    // The figure's layout breaks between words, or inside a word too long for a line, as the control's best
    // wrapping does.
    style |= XTextEditGeometry::Wraps(edited) ? wxTE_BESTWRAP : wxTE_DONTWRAP;
    SetWindowStyleFlag(style);

    ShowFont();
    openedText = edited.GetText().ToWx();
    ChangeValue(openedText);
    FollowFig();
    Show();
    SetFocus();
    SetInsertionPointEnd();
}

XString XTextEditor::GetEditedText() const
{
    return XString::FromWx(GetValue());
}

void XTextEditor::Close()
{
    fig = nullptr;
    const bool focused = HasFocus();
    Hide();
    // The keys go back to the canvas (Escape, Delete of the selection), not to whatever GTK picks next.
    if (focused) {
        canvas->SetFocus();
    }
}

void XTextEditor::FollowFig()
{
    if (fig == nullptr) {
        return;
    }
    if (canvas->GetZoom() != fontZoom) {
        ShowFont();
    }
    const XString text = GetEditedText();
    const XRect box = XTextEditGeometry::Place(*fig, text, canvas->GetController()->GetViewTransform());
    const int left = int(std::floor(box.x));
    const int top = int(std::floor(box.y));
    // The control rounds every line to whole pixels, the figure's layout does not, and the control scrolls its
    // first lines away as soon as its caret line does not fit whole: a pixel a line and one line more below the
    // text, which stays where the figure will draw it.
    const int lines = XTextEditGeometry::LineCount(*fig, text);
    const int width = std::max(1, int(std::ceil(box.GetRight())) - left);
    const int height = int(std::ceil(box.GetBottom())) - top + lines + int(std::ceil(box.height / lines));
    SetSize(left, top, width, height);
}

void XTextEditor::ShowFont()
{
    fontZoom = canvas->GetZoom();
    const wxFont font = fig->GetFont().ToToolkit().Scaled(float(fontZoom));
    const wxColour foreground = ToToolkit(fig->GetTextColour());
    const XFill& fill = fig->GetFill();
    const wxColour background = fill.GetType() == XFill::None ? *wxWHITE : ToToolkit(fill.GetColour());
    SetFont(font);
    SetForegroundColour(foreground);
    SetBackgroundColour(background);
    SetDefaultStyle(wxTextAttr(foreground, background, font));
}

void XTextEditor::OnTextChanged(wxCommandEvent& event)
{
    FollowFig();
    event.Skip();
}

void XTextEditor::OnKeyDown(wxKeyEvent& event)
{
    XCanvasController* controller = Controller();
    const int key = event.GetKeyCode();
    const int modifiers = event.GetModifiers();
    if (key == WXK_ESCAPE && controller != nullptr) {
        controller->CancelTextEdit();
        return;
    }
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && modifiers == wxMOD_CONTROL && controller != nullptr) {
        controller->EndTextEdit();
        return;
    }
    // These keys are also menu accelerators; handled here, the menu never sees them while the editor has them.
    if ((key == WXK_DELETE || key == WXK_NUMPAD_DELETE) && modifiers == wxMOD_NONE) {
        long from = 0;
        long to = 0;
        GetSelection(&from, &to);
        if (from != to) {
            Remove(from, to);
        } else if (from < GetLastPosition()) {
            Remove(from, from + 1);
        }
        return;
    }
    if (modifiers == wxMOD_CONTROL) {
        switch (key) {
        case 'A': SelectAll(); return;
        case 'C': Copy(); return;
        case 'X': Cut(); return;
        case 'V': Paste(); return;
        // The editor's one undo step: the text as it was when the edit began.
        case 'Z':
            SetValue(openedText);
            SetInsertionPointEnd();
            return;
        default: break;
        }
    }
    event.Skip();
}

XCanvasController* XTextEditor::Controller() const
{
    return canvas->GetController();
}

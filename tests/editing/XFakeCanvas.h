// A stand-in for the canvas window in controller tests: a plain child window that counts repaint requests and
// cursor changes and reports whatever scroll position the test sets.
#pragma once

#include <wx/frame.h>
#include <wx/window.h>

class XFakeCanvas : public wxWindow
{
public:
    explicit XFakeCanvas(wxWindow* parent) : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(400, 300)) {}

    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override { ++refreshCount; }
    int GetScrollPos(int orientation) const override { return orientation == wxHORIZONTAL ? scrollX : scrollY; }
    bool SetCursor(const wxCursor& cursor) override
    {
        ++cursorCount;
        return wxWindow::SetCursor(cursor);
    }

    int refreshCount = 0;
    int cursorCount = 0;
    int scrollX = 0;
    int scrollY = 0;
};

// A hidden frame holding one fake canvas; deleting it deletes the canvas.
class XFakeCanvasFrame
{
public:
    XFakeCanvasFrame() : frame(new wxFrame(nullptr, wxID_ANY, "test")), canvas(new XFakeCanvas(frame)) {}
    ~XFakeCanvasFrame() { delete frame; }
    XFakeCanvasFrame(const XFakeCanvasFrame&) = delete;
    XFakeCanvasFrame& operator=(const XFakeCanvasFrame&) = delete;

    wxFrame* frame;        // owned
    XFakeCanvas* canvas;   // owned by the frame
};

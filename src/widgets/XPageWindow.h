// One page of a document: a scrolled window holding the ruler corner, the two millimetre rulers and the canvas,
// owning the scroll bars that move the canvas. It is also the page as a member of its project, which writes
// and reads the page's record and tells whether the page changed since it was written. The folder window shows
// page windows as its tabs; the main frame creates them.
#pragma once

#include "document/XProjectMember.h"

#include <wx/scrolwin.h>

#include <cstdint>

class XCanvasWindow;
class XRulerCornerCtrl;
class XRulerCtrl;

class XPageWindow : public wxScrolledWindow, public XProjectMember
{
public:
    // Desk around the paper that the scroll range adds to the page size.
    static constexpr int scrollMarginX = 400;
    static constexpr int scrollMarginY = 300;
    // Bounds believed of page geometry, in pixels and pixels per millimetre; anything beyond is refused.
    static constexpr double maxPageExtent = 1 << 20;
    static constexpr double maxScale = 1000.0;

    // Size, position and scale of the page in the window: everything the page record stores besides the name
    // and the drawing.
    struct Geometry
    {
        int32_t scrollX = 0;        // scroll position, pixels
        int32_t scrollY = 0;
        int32_t virtualWidth = 0;   // scroll range, pixels
        int32_t virtualHeight = 0;
        double pageWidth = 0.0;     // paper, pixels
        double pageHeight = 0.0;
        double originX = 0.0;       // paper's top-left corner, canvas pixels
        double originY = 0.0;
        double scaleX = 1.0;        // pixels per millimetre of the horizontal and the vertical ruler
        double scaleY = 1.0;
    };

    // For creation by class name; Create makes the window.
    XPageWindow();
    XPageWindow(wxWindow* parent, bool withFigureLayer = true, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxHSCROLL | wxVSCROLL, const wxString& name = "panel");
    // Makes the corner, the rulers and the canvas (with an empty figure layer when `withFigureLayer`; a page
    // being read brings its own layers) laid out two by two, the canvas scrolled by this window's scroll bars.
    bool Create(wxWindow* parent, bool withFigureLayer = true, wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxHSCROLL | wxVSCROLL, const wxString& name = "panel");

    // Writes the page record: name, scroll position and range, page size and origin, ruler scales, drawing.
    // Writing alone does not count as saving: the writer calls SetModified(false) once the file is safely in
    // place, so a save that fails leaves the page modified.
    void Write(XDataOutputStream& out) override;
    // Reads a page record into a page made without a figure layer; a name that is not UTF-8 is read as GB18030.
    // Damaged values (a failed stream, geometry outside the believable bounds, a damaged drawing) give false and
    // leave the geometry as it was.
    bool Read(XDataInputStream& in) override;
    // False records the history's newest command as the saved state; true makes the page modified whatever the
    // history does until the next SetModified(false).
    void SetModified(bool value) override;
    // True when the history's newest command is not the one recorded when the page was last saved (none at
    // creation), so undoing back to the saved state makes the page unmodified again. Not modified without a
    // history.
    bool IsModified() const override;
    XString GetPageName() const override { return pageName; }
    XCanvasController* GetController() const override;

    // The name shown on the page's tab; the folder window sets it when the tab is renamed.
    void SetPageName(const XString& text) { pageName = text; }

    // False, and nothing changes, unless every value is believable: finite, sizes from 1 pixel up to
    // maxPageExtent, origins within ±maxPageExtent, scroll range not below 0 and up to three times
    // maxPageExtent, scales above 0 and up to maxScale. Scroll positions are put within the range.
    static bool IsUsable(const Geometry& geometry);
    bool SetGeometry(const Geometry& geometry);
    Geometry GetGeometry() const;

    // Scrolls so that the page is centred horizontally with its top edge at the top of the view (as far as the
    // scroll range allows).
    void ScrollToPage();

    XCanvasWindow* GetCanvas() const { return canvas; }
    XRulerCtrl* GetHorizontalRuler() const { return horizontalRuler; }
    XRulerCtrl* GetVerticalRuler() const { return verticalRuler; }
    XRulerCornerCtrl* GetCorner() const { return corner; }

private:
    // The toolkit keeps no scroll position or range for a window that has never been shown at its real size (a
    // page read into a document not yet on the screen, or behind another tab): the position waits until the
    // canvas is sized on the screen, and the geometry reports it meanwhile, so saving such a page writes what it
    // was given.
    void ScrollWhenShown(int x, int y);
    void ApplyPendingScroll();
    // Canvas size, show and idle events: each may be the first moment the page is on the screen at its size.
    void OnScrollChance(wxEvent& event);

    XRulerCtrl* verticalRuler = nullptr;    // child window, owned by the window tree
    XRulerCtrl* horizontalRuler = nullptr;  // child window, owned by the window tree
    XCanvasWindow* canvas = nullptr;        // child window, owned by the window tree
    XRulerCornerCtrl* corner = nullptr;     // child window, owned by the window tree
    XString pageName;
    // A serial the history never gives, for a page marked modified by hand.
    static constexpr uint64_t modifiedSerial = UINT64_MAX;

    uint64_t savedSerial;  // the history's newest command when the page was last saved; compared, never used
    int32_t virtualWidth = 0;
    int32_t virtualHeight = 0;
    bool scrollPending = false;
    int32_t pendingScrollX = 0;
    int32_t pendingScrollY = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(XPageWindow);
};

// The arithmetic of printing a document, one page a sheet: which sheets a document offers and where a page's
// paper lands on a sheet, fitted within the margins and centred. The printout and its tests use it; it needs
// no printer, window or display.
#pragma once

class XPrintLayout
{
public:
    // Sheets counted from 1, as the printing framework counts them; all four are 0 for a document without pages.
    struct PageInfo
    {
        int minPage = 0;
        int maxPage = 0;
        int fromPage = 0;
        int toPage = 0;
    };

    // What a sheet of the printing device offers, in its device units.
    struct Sheet
    {
        // The paper's rectangle relative to the device origin (a printable area may start inside the paper).
        double paperX = 0.0;
        double paperY = 0.0;
        double paperWidth = 0.0;
        double paperHeight = 0.0;
        // Device units per millimetre of paper.
        double unitsPerMmX = 0.0;
        double unitsPerMmY = 0.0;
    };

    // Page margins in millimetres.
    struct Margins
    {
        double left = 0.0;
        double top = 0.0;
        double right = 0.0;
        double bottom = 0.0;
    };

    // A page's paper: its size in page pixels and its top-left corner on the canvas.
    struct Paper
    {
        double width = 0.0;
        double height = 0.0;
        double originX = 0.0;
        double originY = 0.0;
    };

    // Page point p lands on device point (p - paper origin) * scale + offset.
    struct Placement
    {
        double scale = 0.0;
        double offsetX = 0.0;
        double offsetY = 0.0;
    };

    // 1 .. pageCount with every page selected; zeros without pages.
    static PageInfo PagesOf(int pageCount);
    // Whether sheet `n` (from 1) is a page of a document of `pageCount` pages.
    static bool HasPage(int pageCount, int n);
    // The sheets a request for `from` .. `to` prints, clamped to the document; fromPage > toPage (and both 0
    // for a document without pages) when nothing is left. A request with `from` 0 means every page.
    static PageInfo RangeOf(int pageCount, int from, int to);

    // Scales `paper` uniformly to fit between the margins of `sheet` and centres it there. False, and a
    // placement that draws nothing (scale 0), when any value is not finite, the paper is empty or the margins
    // leave no room.
    static bool Place(const Sheet& sheet, const Margins& margins, const Paper& paper, Placement& placement);
};

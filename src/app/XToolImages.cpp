/*
 * Supplies toolbar bitmaps, from the desktop's stock art for common commands and by drawing for
 * the rest. Get asks StockArt first and otherwise makes a Canvas, lets Draw pick the helper for
 * the id and takes the bitmap from Finish; GetColourTool goes straight to the colour symbols with
 * the caller's colour. The helpers share the canvas's current pen and brush, which stay set until
 * changed, so each sets what it needs before drawing. An id without an image ends as an empty
 * bitmap.
 */
#include "app/XToolImages.h"

#include "app/XCommandIds.h"

#include <wx/artprov.h>
#include <wx/brush.h>
#include <wx/font.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
using Ids = XCommandIds;

const wxColour ink(40, 40, 40);
const wxColour paper(255, 255, 255);
const wxColour accent(52, 101, 164);
const wxColour accentLight(160, 190, 230);
const wxColour shade(150, 150, 150);
const wxColour gold(214, 160, 40);

// The stock image of a command, if the desktop offers one.
wxArtID StockArt(int id)
{
    switch (id) {
    case Ids::idNew:
        return wxART_NEW;
    case Ids::idOpen:
        return wxART_FILE_OPEN;
    case Ids::idSave:
        return wxART_FILE_SAVE;
    case Ids::idPrint:
        return wxART_PRINT;
    case Ids::idCut:
        return wxART_CUT;
    case Ids::idCopy:
        return wxART_COPY;
    case Ids::idPaste:
        return wxART_PASTE;
    case Ids::idDelete:
        return wxART_DELETE;
    case Ids::idUndo:
        return wxART_UNDO;
    case Ids::idRedo:
        return wxART_REDO;
    case Ids::idHelpContents:
        return wxART_HELP;
    // The empty id tells Get that the command has no stock image and has to be drawn.
    default:
        return wxArtID();
    }
}

// Draws on a transparent 16 × 16 image through the anti-aliasing graphics context.
class Canvas
{
public:
    // Alpha is cleared before the context is created because the context takes the image's
    // contents as its starting picture. InitAlpha alone would leave an opaque black square behind
    // the symbol.
    Canvas() : image(XToolImages::size, XToolImages::size)
    {
        image.InitAlpha();
        unsigned char* alpha = image.GetAlpha();
        std::fill(alpha, alpha + XToolImages::size * XToolImages::size, 0);
        gc.reset(wxGraphicsContext::Create(image));
    }

    // Create can return null, and every drawing method dereferences the context, so this has to be
    // checked before the first one is used.
    bool IsOk() const { return gc != nullptr; }
    wxGraphicsContext* operator->() const { return gc.get(); }

    void Pen(const wxColour& colour, double width = 1.0)
    {
        // Goes through wxGraphicsPenInfo because a wxPen holds only whole-number widths, and the
        // symbols use widths such as 1.5.
        gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(colour, width)));
    }
    void NoPen() { gc->SetPen(wxNullPen); }
    void Brush(const wxColour& colour) { gc->SetBrush(wxBrush(colour)); }
    void NoBrush() { gc->SetBrush(wxNullBrush); }

    void Line(double x1, double y1, double x2, double y2) { gc->StrokeLine(x1, y1, x2, y2); }
    // Outlined boxes use coordinates ending in .5: a line of width 1 centred on x = 1.5 covers 1.0
    // to 2.0, one whole pixel column. On whole numbers it would blur over two columns. Boxes
    // filled without a pen use whole numbers for the same reason.
    void Box(double x, double y, double w, double h) { gc->DrawRectangle(x, y, w, h); }

    void Polygon(std::initializer_list<wxPoint2DDouble> points)
    {
        wxGraphicsPath path = gc->CreatePath();
        bool first = true;
        for (const wxPoint2DDouble& p : points) {
            // A path needs a starting point before lines can be added, so the first point moves
            // and the others draw. CloseSubpath then adds the last edge, and callers need not
            // repeat the first point.
            if (first) {
                path.MoveToPoint(p);
                first = false;
            } else {
                path.AddLineToPoint(p);
            }
        }
        path.CloseSubpath();
        gc->DrawPath(path);
    }

    void Letter(const wxString& text, wxFontWeight weight, wxFontStyle style, bool underlined,
                const wxColour& colour, double bottomSpace = 0.0)
    {
        wxFont font(wxFontInfo(12).Family(wxFONTFAMILY_SWISS).Weight(weight).Style(style).Underlined(underlined));
        gc->SetFont(font, colour);
        double w = 0;
        double h = 0;
        // The extent is measured with the font set just before. The text is centred in the area
        // above `bottomSpace`: a text 10 high starts at y = 3, or at y = 1 with 4 rows kept free
        // below.
        gc->GetTextExtent(text, &w, &h);
        gc->DrawText(text, (XToolImages::size - w) / 2, (XToolImages::size - bottomSpace - h) / 2);
    }

    wxBitmap Finish()
    {
        // The context writes its drawing back into the image only when it is destroyed, so it must
        // go before the bitmap is made. The canvas cannot be drawn on afterwards.
        gc.reset();
        return wxBitmap(image);
    }

private:
    // Declared before `gc`, so it is destroyed after it; the context still writes to the image in
    // its destructor.
    wxImage image;
    std::unique_ptr<wxGraphicsContext> gc;
};

void DrawDisk(Canvas& c, double x, double y, double s)
{
    c.Pen(ink);
    c.Brush(accent);
    // The inset of 0.5 and the size of s - 1 keep the outline within the s × s square: for s = 11
    // at x = 0 it runs from 0 to 11.
    c.Box(x + 0.5, y + 0.5, s - 1, s - 1);
    c.NoPen();
    c.Brush(paper);
    c.Box(x + 2.5, y + 1.5, s - 5, s * 0.4);
    c.Brush(ink);
    c.Box(x + s * 0.45, y + s - 4, s * 0.25, 2.5);
}

void DrawSaveAll(Canvas& c)
{
    DrawDisk(c, 0, 0, 11);
    // Painted second so that it covers part of the first disk. Its far edge is at 5 + 11 = 16, the
    // edge of the image.
    DrawDisk(c, 5, 5, 11);
}

void DrawPrintPreview(Canvas& c)
{
    c.Pen(ink);
    c.Brush(paper);
    c.Box(1.5, 0.5, 10, 13);
    c.Pen(shade);
    for (double y = 3.5; y < 12; y += 2) {
        c.Line(3.5, y, 9.5, y);
    }
    c.Pen(ink, 1.5);
    c.Brush(wxColour(220, 235, 255));
    c->DrawEllipse(6.5, 6.5, 6, 6);
    c.Pen(ink, 2.5);
    c.Line(12, 12, 15, 15);
}

// Two figures, a rectangle and an ellipse.
void DrawPair(Canvas& c, double dx)
{
    c.Pen(ink);
    c.Brush(accentLight);
    // `dx` moves the two figures apart. At 0 the rectangle ends at x = 8.5 and the ellipse starts
    // at 7.5, so they overlap; at 1.5 they end and start at 7 and 9, which leaves a gap.
    c.Box(2.5 - dx, 3.5, 6, 5);
    c.Brush(wxColour(250, 210, 120));
    c->DrawEllipse(7.5 + dx, 7.5, 6, 5);
}

void DrawGroup(Canvas& c)
{
    // Set on the context directly, since Canvas::Pen has no parameter for a dash style.
    c->SetPen(wxPen(accent, 1, wxPENSTYLE_SHORT_DASH));
    c.NoBrush();
    c.Box(0.5, 1.5, 15, 13);
    DrawPair(c, 0);
}

void DrawUngroup(Canvas& c)
{
    DrawPair(c, 1.5);
    c.NoPen();
    c.Brush(accent);
    // Handles at the corners of the rectangle as DrawPair shifts it by 1.5, which puts its sides
    // at x = 1 and x = 7. A different shift there needs new positions here.
    for (const wxPoint2DDouble& p : {wxPoint2DDouble(0, 2), wxPoint2DDouble(6, 2), wxPoint2DDouble(0, 8),
                                     wxPoint2DDouble(6, 8)}) {
        c.Box(p.m_x, p.m_y, 2, 2);
    }
}

// Three stacked squares, the marked one at `level` (0 back … 2 front), with an arrow up or down when
// `arrow` is not 0.
void DrawOrder(Canvas& c, int level, int arrow)
{
    // Painted from back to front, so each square covers a corner of the one before.
    for (int i = 0; i < 3; ++i) {
        c.Pen(ink);
        c.Brush(i == level ? accent : paper);
        c.Box(0.5 + i * 3, 0.5 + i * 3, 7, 7);
    }
    if (arrow != 0) {
        c.NoPen();
        c.Brush(wxColour(40, 150, 60));
        // y grows downwards: the up arrow has its tip at 9 above its base at 12.5, the down arrow
        // its tip at 15.5 below its base at 12. The shaft lies on the other side of the base.
        const double tip = arrow > 0 ? 9.0 : 15.5;
        const double base = arrow > 0 ? 12.5 : 12.0;
        c.Polygon({{11.0, base}, {13.0, tip}, {15.0, base}});
        c.Box(12.2, arrow > 0 ? 12 : 8.5, 1.6, 3.5);
    }
}

void DrawLock(Canvas& c)
{
    c.Pen(ink, 1.6);
    c.NoBrush();
    wxGraphicsPath shackle = c->CreatePath();
    shackle.MoveToPoint(4.5, 8);
    shackle.AddLineToPoint(4.5, 5);
    // Half a circle around (8, 5), from angle π at (4.5, 5) clockwise over the top to angle 0 at
    // (11.5, 5). Both ends meet the straight sides, so a new radius has to change their x as well.
    shackle.AddArc(8, 5, 3.5, M_PI, 0, true);
    shackle.AddLineToPoint(11.5, 8);
    c->StrokePath(shackle);
    c.Pen(ink);
    c.Brush(gold);
    // Drawn after the shackle, whose ends reach down to y = 8, so that the body hides them.
    c.Box(2.5, 7.5, 11, 7);
    c.Brush(ink);
    c.Box(7.5, 9.5, 1, 3);
}

void DrawShadow(Canvas& c)
{
    c.NoPen();
    c.Brush(shade);
    // The shadow goes first; the figure then covers all but a strip on the right and at the
    // bottom.
    c.Box(4, 4, 11, 11);
    c.Pen(ink);
    c.Brush(accentLight);
    c.Box(1.5, 1.5, 10, 10);
}

void DrawPointer(Canvas& c)
{
    c.Pen(ink);
    c.Brush(paper);
    c.Polygon({{4.5, 1.5}, {4.5, 13.5}, {7.3, 10.8}, {9.3, 15.0}, {11.0, 14.2}, {9.0, 10.0}, {12.5, 10.0}});
}

void DrawConnector(Canvas& c)
{
    c.Pen(ink);
    c.NoBrush();
    c.Line(4, 4.5, 8.5, 4.5);
    c.Line(8.5, 4.5, 8.5, 11.5);
    c.Line(8.5, 11.5, 12, 11.5);
    // The boxes come after the lines and cover their ends, which reach into them at x = 4 and x =
    // 12.
    c.Brush(accentLight);
    c.Box(0.5, 2.5, 4, 4);
    c.Box(11.5, 9.5, 4, 4);
}

void DrawRect(Canvas& c)
{
    c.Pen(ink);
    c.Brush(accentLight);
    c.Box(1.5, 3.5, 13, 9);
}

void DrawEllipse(Canvas& c)
{
    c.Pen(ink);
    c.Brush(accentLight);
    c->DrawEllipse(1.5, 3.5, 13, 9);
}

void DrawLine(Canvas& c)
{
    c.Pen(ink, 1.5);
    c.Line(2, 14, 14, 2);
}

void DrawRotate(Canvas& c)
{
    c.Pen(accent, 2);
    c.NoBrush();
    wxGraphicsPath arc = c->CreatePath();
    // Sweeps clockwise on screen from -18° to 234°, leaving a gap at the upper right. The arrow
    // head below sits on the start of the arc, near (13.2, 6.8), and has to move with that angle.
    arc.AddArc(8, 8.5, 5.5, -M_PI * 0.1, M_PI * 1.3, true);
    c->StrokePath(arc);
    c.NoPen();
    c.Brush(accent);
    c.Polygon({{10.5, 7.5}, {15.5, 7.5}, {13.5, 3.0}});
}

// Four text lines aligned left (0), centred (1) or right (2).
void DrawHorizontalAlign(Canvas& c, int where)
{
    c.Pen(ink, 1.2);
    const double lengths[] = {12, 8, 12, 6};
    for (int i = 0; i < 4; ++i) {
        const double len = lengths[i];
        // The lines keep within x = 2 to 14. One of length 8 starts at 2, 4 or 6 for left, centred
        // or right.
        const double x = where == 0 ? 2 : where == 1 ? 8 - len / 2 : 14 - len;
        const double y = 3.5 + i * 3;
        c.Line(x, y, x + len, y);
    }
}

// Two text lines in a frame, at its top (0), middle (1) or bottom (2).
void DrawVerticalAlign(Canvas& c, int where)
{
    c.Pen(shade);
    c.NoBrush();
    c.Box(1.5, 1.5, 13, 13);
    c.Pen(ink, 1.2);
    // The second line lies 3 below the first, so a top of 6.5 gives lines at 6.5 and 9.5, centred
    // on y = 8.
    const double top = where == 0 ? 4 : where == 1 ? 6.5 : 9;
    c.Line(4, top, 12, top);
    c.Line(5, top + 3, 11, top + 3);
}

// A colour tool: a symbol in the upper 12 rows over a 16 × 4 bar of its current colour.
void DrawColourBar(Canvas& c, const wxColour& colour)
{
    c.NoPen();
    c.Brush(colour);
    c.Box(0, 12, 16, 4);
}

// The bar of a colour tool: its colour, or an empty frame when the tool sets no colour (no line, no fill).
void DrawToolBar(Canvas& c, const wxColour* colour)
{
    if (colour != nullptr) {
        DrawColourBar(c, *colour);
        return;
    }
    c.Pen(shade);
    c.NoBrush();
    // With its outline this frame takes up the same 16 × 4 area as the filled bar.
    c.Box(0.5, 12.5, 15, 3);
}

void DrawTextColour(Canvas& c, const wxColour* colour)
{
    // The 4 rows kept free are the height of the colour bar.
    c.Letter("A", wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL, false, ink, 4);
    DrawToolBar(c, colour);
}

void DrawLineColour(Canvas& c, const wxColour* colour)
{
    c.Pen(ink);
    c.Brush(gold);
    // The lowest point is at 10.5, which keeps the symbol clear of the bar that starts at row 12.
    c.Polygon({{3, 10.5}, {4, 7.5}, {11, 0.5}, {13, 2.5}, {6, 9.5}});
    DrawToolBar(c, colour);
}

void DrawFillColour(Canvas& c, const wxColour* colour)
{
    c.Pen(ink);
    c.Brush(paper);
    c.Polygon({{2.5, 6.5}, {7.5, 1.5}, {12.5, 6.5}, {7.5, 11.0}});
    c.NoPen();
    c.Brush(accent);
    c.Polygon({{11.5, 7}, {13, 9.5}, {14.5, 7}});
    DrawToolBar(c, colour);
}

// The colour tools' symbols over a bar of `colour`; false for other commands.
bool DrawColourTool(int id, Canvas& c, const wxColour* colour)
{
    switch (id) {
    case Ids::idTextColour:
        DrawTextColour(c, colour);
        return true;
    case Ids::idLineColour:
        DrawLineColour(c, colour);
        return true;
    case Ids::idFillColour:
        DrawFillColour(c, colour);
        return true;
    default:
        return false;
    }
}

void DrawLineWeight(Canvas& c)
{
    double y = 2.5;
    for (double width : {1.0, 2.0, 3.0, 4.0}) {
        c.Pen(ink, width);
        c.Line(1, y, 15, y);
        // Steps from centre to centre by the width just drawn plus 2, giving y = 2.5, 5.5, 9.5 and
        // 14.5. As each line is 1 wider than the last, the gap between their edges stays 1.5.
        y += width + 2;
    }
}

void DrawLinePattern(Canvas& c)
{
    c.Pen(ink, 1.5);
    c.Line(1, 3, 15, 3);
    // Three dashes of length 3, at x = 1, 6 and 11; the dots below are 1 long and 3 apart.
    for (double x = 1; x < 15; x += 5) {
        c.Line(x, 8, x + 3, 8);
    }
    for (double x = 1.5; x < 15; x += 3) {
        c.Line(x, 13, x + 1, 13);
    }
}

void DrawLineEnds(Canvas& c)
{
    c.Pen(ink, 1.5);
    // Stops at 11, inside the head that starts at 9.5; drawn on to the tip, the line would blunt
    // it.
    c.Line(1, 8, 11, 8);
    c.NoPen();
    c.Brush(ink);
    c.Polygon({{9.5, 4}, {15.5, 8}, {9.5, 12}});
}

// Returns false with the canvas untouched for an id it has no symbol for, which Get turns into an
// empty bitmap.
bool Draw(int id, Canvas& c)
{
    switch (id) {
    case Ids::idSaveAll:
        DrawSaveAll(c);
        break;
    case Ids::idPrintPreview:
        DrawPrintPreview(c);
        break;
    case Ids::idGroup:
        DrawGroup(c);
        break;
    case Ids::idUngroup:
        DrawUngroup(c);
        break;
    case Ids::idBringToTop:
        DrawOrder(c, 2, 0);
        break;
    case Ids::idSendToBottom:
        DrawOrder(c, 0, 0);
        break;
    // Moving by one step marks the middle square in both directions, so the arrow alone tells
    // forward from backward.
    case Ids::idBringForward:
        DrawOrder(c, 1, 1);
        break;
    case Ids::idSendBackward:
        DrawOrder(c, 1, -1);
        break;
    case Ids::idLock:
        DrawLock(c);
        break;
    case Ids::idShadow:
        DrawShadow(c);
        break;
    case Ids::idToolPointer:
        DrawPointer(c);
        break;
    case Ids::idToolConnector:
        DrawConnector(c);
        break;
    case Ids::idToolText:
        c.Letter("A", wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false, ink);
        break;
    case Ids::idToolRect:
        DrawRect(c);
        break;
    case Ids::idToolEllipse:
        DrawEllipse(c);
        break;
    case Ids::idToolLine:
        DrawLine(c);
        break;
    case Ids::idToolRotate:
        DrawRotate(c);
        break;
    case Ids::idBold:
        c.Letter("B", wxFONTWEIGHT_BOLD, wxFONTSTYLE_NORMAL, false, ink);
        break;
    case Ids::idItalic:
        c.Letter("I", wxFONTWEIGHT_NORMAL, wxFONTSTYLE_ITALIC, false, ink);
        break;
    case Ids::idUnderline:
        c.Letter("U", wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, true, ink);
        break;
    case Ids::idAlignLeft:
    case Ids::idAlignCenter:
    case Ids::idAlignRight:
        // Relies on the ids for left, centre and right being consecutive in that order, which
        // gives 0, 1 and 2. The vertical group below needs the same for top, middle and bottom.
        DrawHorizontalAlign(c, id - Ids::idAlignLeft);
        break;
    case Ids::idAlignTop:
    case Ids::idAlignMiddle:
    case Ids::idAlignBottom:
        DrawVerticalAlign(c, id - Ids::idAlignTop);
        break;
    // The colour tools get a fixed sample colour here; GetColourTool draws the same symbols over a
    // colour the caller gives.
    case Ids::idTextColour: {
        const wxColour red(200, 0, 0);
        DrawTextColour(c, &red);
        break;
    }
    case Ids::idLineColour:
        DrawLineColour(c, &ink);
        break;
    case Ids::idFillColour: {
        const wxColour yellow(250, 210, 60);
        DrawFillColour(c, &yellow);
        break;
    }
    case Ids::idLineWeight:
        DrawLineWeight(c);
        break;
    case Ids::idLinePattern:
        DrawLinePattern(c);
        break;
    case Ids::idLineEnds:
        DrawLineEnds(c);
        break;
    default:
        return false;
    }
    return true;
}

// A plain framed square for a stock image the desktop theme lacks, so that no tool is left without one.
wxBitmap Placeholder()
{
    Canvas c;
    if (!c.IsOk()) {
        return wxBitmap();
    }
    c.Pen(ink);
    c.Brush(paper);
    c.Box(2.5, 2.5, 11, 11);
    return c.Finish();
}
} // namespace

wxBitmap XToolImages::Get(int id)
{
    const wxArtID art = StockArt(id);
    if (!art.empty()) {
        wxBitmap stock = wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(size, size));
        // The art provider may return another size than the one asked for, so a 24 × 24 image is
        // scaled down to fit the 16 × 16 tools.
        if (stock.IsOk() && stock.GetWidth() != size) {
            stock = wxBitmap(stock.ConvertToImage().Scale(size, size, wxIMAGE_QUALITY_HIGH));
        }
        // A stock command the theme has no image for gets the placeholder, unlike an unknown id,
        // which gets an empty bitmap.
        return stock.IsOk() ? stock : Placeholder();
    }
    Canvas canvas;
    // The order matters: Draw may run only once the canvas is known to have a context.
    if (!canvas.IsOk() || !Draw(id, canvas)) {
        return wxBitmap();
    }
    return canvas.Finish();
}

wxBitmap XToolImages::GetDisabled(int id)
{
    const wxBitmap image = Get(id);
    // An empty bitmap is handed back as it is, since there is no image data to convert.
    return image.IsOk() ? image.ConvertToDisabled() : image;
}

// Skips the stock art and the sample colours. A null `colour` is valid and draws the empty frame,
// while an id that is no colour tool gives an empty bitmap.
wxBitmap XToolImages::GetColourTool(int id, const wxColour* colour)
{
    Canvas canvas;
    if (!canvas.IsOk() || !DrawColourTool(id, canvas, colour)) {
        return wxBitmap();
    }
    return canvas.Finish();
}

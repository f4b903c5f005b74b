/*
 * Translates between positions in three popups and pen values, using constant tables in both
 * directions, and draws the pictures from the same tables. In each popup the first position means
 * none and the last opens further choices; a value missing from the table maps to that last one.
 * The fill methods add the position to the popup's first command id, so table order, positions and
 * ids must change together.
 */
#include "app/XLineStyleItems.h"

#include "app/XCommandIds.h"
#include "render/XPen.h"
#include "text/XTextTable.h"
#include "widgets/XBitmapMenu.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

namespace
{
using Ids = XCommandIds;

// Starts at item 1, as item 0 is the no-line entry; item 4 is therefore widths[3], 9.0.
constexpr double widths[] = {1.0, 3.0, 5.0, 9.0, 13.0, 17.0};
// Items 0 … 8 of the pattern popup.
constexpr int patternStyles[] = {XPen::NoLine,     XPen::SolidLine,   XPen::LongDash,
                                 XPen::Dash,       XPen::Dot,         XPen::DashDot,
                                 XPen::DashDotDot, XPen::LongDashDot, XPen::LongDashDotDot};
// Has no entry for NoLine, so it runs one behind patternStyles: patternStyles[3], Dash, goes with
// patternKeys[2].
const char* const patternKeys[] = {
    "line.pattern.solid",   "line.pattern.longdash",       "line.pattern.dash",
    "line.pattern.dot",     "line.pattern.dashdot",        "line.pattern.dashdotdot",
    "line.pattern.longdashdot", "line.pattern.longdashdotdot",
};
// Arrow kinds for the two ends of a line, as DrawHead takes them; 0 draws no head.
struct Ends
{
    int start;
    int end;
};
// Items 0 … 12 of the arrow-end popup.
constexpr Ends endPairs[] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {0, 1}, {1, 1},
                             {5, 0}, {0, 5}, {5, 5}, {3, 0}, {0, 3}, {3, 3}};

constexpr int pictureWidth = 96;
constexpr int pictureHeight = 18;
const wxColour ink(0, 0, 0);
// Finish turns this colour into the transparent part, so anything drawn in it disappears.
const wxColour clear(255, 255, 255);

XString Numbered(const char* key, int number)
{
    return XString::FromWx(XTextTable::GuiWx(key) + wxString::Format(" %d", number));
}

// A picture drawn on white, white being transparent.
class Picture
{
public:
    Picture() : bitmap(pictureWidth, pictureHeight), dc(bitmap)
    {
        dc.SetBackground(wxBrush(clear));
        dc.Clear();
        dc.SetPen(wxPen(ink));
        dc.SetBrush(wxBrush(ink));
    }
    wxMemoryDC& DC() { return dc; }
    // Call once, after all drawing: the bitmap must be released from the device context before its
    // mask is made from it. The bitmap takes ownership of the mask.
    wxBitmap Finish()
    {
        dc.SelectObject(wxNullBitmap);
        bitmap.SetMask(new wxMask(bitmap, clear));
        return bitmap;
    }

private:
    // Declared before `dc`, because the constructor selects the finished bitmap into it.
    wxBitmap bitmap;
    wxMemoryDC dc;
};

wxBitmap WeightPicture(double width)
{
    Picture picture;
    const int thickness = int(width);
    picture.DC().SetPen(*wxTRANSPARENT_PEN);
    // Centred with whole-number division: width 5 starts at (18 - 5) / 2 = 6 and fills rows 6 to
    // 10. The widest, 17, starts at row 0 and still fits the 18 rows.
    picture.DC().DrawRectangle(0, (pictureHeight - thickness) / 2, pictureWidth, thickness);
    return picture.Finish();
}

// The dashes of the pen's own table, two pixels to a unit, so that the popup shows what the painters draw.
wxBitmap PatternPicture(int style)
{
    Picture picture;
    XPen pen(XColour::Black(), 1.0, int16_t(style));
    const XArray<double> dashes = pen.GetDashes();
    picture.DC().SetPen(*wxTRANSPARENT_PEN);
    const int y = pictureHeight / 2 - 1;
    // No dashes means an unbroken line. It has to be handled here, since the loop below takes the
    // index modulo the count.
    if (dashes.Count() == 0) {
        picture.DC().DrawRectangle(0, y, pictureWidth, 2);
        return picture.Finish();
    }
    double x = 0;
    // Even entries are dashes and odd ones gaps, repeated until the picture is full. Entries 4 and
    // 2 would draw pixels 0 to 7, leave 8 to 11 empty and start again at 12. Alternation across
    // the repeat needs an even number of entries.
    for (int i = 0; x < pictureWidth; i = (i + 1) % dashes.Count()) {
        // The minimum of one unit keeps a dot of length 0 visible and makes x advance on each
        // turn, so the loop ends.
        const double length = std::max(dashes[i], 1.0) * 2;
        if (i % 2 == 0) {
            picture.DC().DrawRectangle(int(x), y, int(std::min(length, pictureWidth - x)), 2);
        }
        x += length;
    }
    return picture.Finish();
}

// One arrow head of `kind` with its tip at (tipX, y), pointing left (`direction` -1) or right (1).
void DrawHead(wxDC& dc, int kind, int tipX, int y, int direction)
{
    // The base lies 10 pixels behind the tip, towards the middle of the line: a tip at 92 pointing
    // right gives 82, one at 4 pointing left gives 14.
    const int back = tipX - direction * 10;
    switch (kind) {
    case 1: {
        const wxPoint head[] = {{tipX, y}, {back, y - 4}, {back, y + 4}};
        dc.DrawPolygon(3, head);
        break;
    }
    case 2:
        // This open head is stroked, so it needs a thicker pen. The thin one is put back because
        // the second head may be drawn with the same device context.
        dc.SetPen(wxPen(ink, 2));
        dc.DrawLine(tipX, y, back, y - 5);
        dc.DrawLine(tipX, y, back, y + 5);
        dc.SetPen(wxPen(ink));
        break;
    case 3:
        // The centre sits one radius behind the tip, so the circle ends exactly at tipX.
        dc.DrawCircle(tipX - direction * 4, y, 4);
        break;
    case 5: {
        const wxPoint head[] = {{tipX, y}, {back, y - 5}, {tipX - direction * 6, y}, {back, y + 5}};
        dc.DrawPolygon(4, head);
        break;
    }
    default:
        break;
    }
}

wxBitmap EndsPicture(int start, int end)
{
    Picture picture;
    wxDC& dc = picture.DC();
    const int y = pictureHeight / 2;
    const int left = 4;
    const int right = pictureWidth - 4;
    dc.SetPen(wxPen(ink, 2));
    // An end with a head is pulled in by 4 pixels, so that the thick line does not show beyond the
    // tip. A start head alone gives a line from 8 to 92.
    dc.DrawLine(left + (start != 0 ? 4 : 0), y, right - (end != 0 ? 4 : 0), y);
    dc.SetPen(wxPen(ink));
    DrawHead(dc, start, left, y, -1);
    DrawHead(dc, end, right, y, 1);
    return picture.Finish();
}
} // namespace

// 0.0 is a real answer, the no-line item, so an index outside the table needs the negative value.
double XLineStyleItems::WidthOfItem(int index)
{
    if (index == 0) {
        return 0.0;
    }
    return index >= 1 && index <= 6 ? widths[index - 1] : -1.0;
}

int XLineStyleItems::WeightItemOf(int style, double width)
{
    // The style comes first: a NoLine pen shows as no line whatever its width.
    if (style == XPen::NoLine || width == 0.0) {
        return 0;
    }
    for (int index = 1; index <= 6; ++index) {
        // Exact comparison works because the table holds whole numbers, which a double stores
        // exactly. A width of 2.0 matches none and gives weightMore.
        if (widths[index - 1] == width) {
            return index;
        }
    }
    return weightMore;
}

int XLineStyleItems::StyleOfItem(int index)
{
    return index >= 0 && index < patternMore ? patternStyles[index] : -1;
}

int XLineStyleItems::PatternItemOf(int style)
{
    for (int index = 0; index < patternMore; ++index) {
        if (patternStyles[index] == style) {
            return index;
        }
    }
    return patternMore;
}

bool XLineStyleItems::EndsOfItem(int index, int& start, int& end)
{
    // On false, `start` and `end` keep the values the caller had in them.
    if (index < 0 || index >= endsMore) {
        return false;
    }
    start = endPairs[index].start;
    end = endPairs[index].end;
    return true;
}

// The order of the pair counts. (-1, 2) is read as (0, 2) and gives item 2, while (1, 2) is not in
// the table and gives endsMore.
int XLineStyleItems::EndsItemOf(int start, int end)
{
    // A kind of 0 or less is no head.
    start = std::max(start, 0);
    end = std::max(end, 0);
    for (int index = 0; index < endsMore; ++index) {
        if (endPairs[index].start == start && endPairs[index].end == end) {
            return index;
        }
    }
    return endsMore;
}

void XLineStyleItems::FillWeightMenu(XBitmapMenu& menu)
{
    menu.AddTextItem(Ids::idWeightItemFirst, XTextTable::Gui("line.weight.none"),
                     XTextTable::Gui("line.weight.none.tips"));
    for (int index = 1; index <= 6; ++index) {
        // The tooltip number is the width itself, cut to an integer without loss as the widths are
        // whole.
        menu.AddBitmapItem(Ids::idWeightItemFirst + index, WeightPicture(widths[index - 1]),
                           Numbered("line.weight.tips", int(widths[index - 1])));
    }
    menu.AddTextItem(Ids::idWeightItemFirst + weightMore, XTextTable::Gui("line.weight.more"),
                     XTextTable::Gui("line.weight.more.tips"));
}

void XLineStyleItems::FillPatternMenu(XBitmapMenu& menu)
{
    menu.AddTextItem(Ids::idPatternItemFirst, XTextTable::Gui("line.weight.none"),
                     XTextTable::Gui("line.weight.none.tips"));
    for (int index = 1; index < patternMore; ++index) {
        menu.AddBitmapItem(Ids::idPatternItemFirst + index, PatternPicture(patternStyles[index]),
                           XTextTable::Gui(patternKeys[index - 1]));
    }
    menu.AddTextItem(Ids::idPatternItemFirst + patternMore, XTextTable::Gui("line.pattern.more"),
                     XTextTable::Gui("line.pattern.more.tips"));
}

void XLineStyleItems::FillEndsMenu(XBitmapMenu& menu)
{
    menu.AddTextItem(Ids::idEndsItemFirst, XTextTable::Gui("line.ends.none"), XTextTable::Gui("line.ends.none"));
    for (int index = 1; index < endsMore; ++index) {
        // The number in this tooltip is the position in the popup, not an arrow kind.
        menu.AddBitmapItem(Ids::idEndsItemFirst + index, EndsPicture(endPairs[index].start, endPairs[index].end),
                           Numbered("line.ends.tips", index));
    }
    menu.AddTextItem(Ids::idEndsItemFirst + endsMore, XTextTable::Gui("line.ends.more"),
                     XTextTable::Gui("line.ends.more.tips"));
}

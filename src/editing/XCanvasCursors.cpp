/*
 * Draws the editor's own cursors from geometry at run time and maps cursor ids to wxWidgets
 * cursors. A shape is a predicate on a point; small builders return such predicates and Union
 * joins them. ShapeFor picks the predicate for an id, MakeImage samples it once per pixel and adds
 * outline, mask and hot spot, and Make wraps that image or picks a stock cursor. The ids Make
 * sends to MakeImage must also have a case in ShapeFor, or the cursor would be built from an
 * invalid image.
 */
#include "editing/XCanvasCursors.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Colour of the transparent background; neither the outline nor the fill uses it.
constexpr unsigned char maskRed = 255;
constexpr unsigned char maskGreen = 0;
constexpr unsigned char maskBlue = 255;

constexpr double pi = 3.14159265358979323846;

struct XVec
{
    double x;
    double y;
};

// A shape is the set of pixel centres it covers.
using XShape = std::function<bool(double x, double y)>;

// Even-odd rule: a ray from the point towards larger x flips `inside` at each edge it crosses, so
// an odd number of crossings means inside.
bool InPolygon(const std::vector<XVec>& pts, double x, double y)
{
    bool inside = false;
    // `j` trails `i` by one and starts at the last point, which closes the outline. With no points
    // it wraps round, but the loop body then never runs.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        // Testing one end with > and the other with its negation skips horizontal edges, so the
        // division below never has a zero divisor.
        if ((pts[i].y > y) != (pts[j].y > y)
            && x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x) {
            inside = !inside;
        }
    }
    return inside;
}

XShape Polygon(std::vector<XVec> pts)
{
    // The lambda keeps its own copy of the points, so the shape can outlive this call.
    return [pts](double x, double y) { return InPolygon(pts, x, y); };
}

XShape Box(double x0, double y0, double x1, double y1)
{
    // Half-open on both axes, so whole numbers select whole pixels: 11 to 12 covers only pixel 11,
    // whose centre is 11.5.
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

// Angles in degrees, clockwise on screen from the positive x axis, running from `from` to `to`.
bool InArc(double cx, double cy, double x, double y, double from, double to)
{
    double angle = std::atan2(y - cy, x - cx) * 180.0 / pi;
    // atan2 gives -180 to 180, so the angle is raised to its first equivalent at or after `from`.
    // For an arc from 200 to 320, a point straight above the centre has -90, becomes 270 and is
    // inside. Angles are never lowered, so `from` should not lie below -180.
    while (angle < from) {
        angle += 360.0;
    }
    return angle <= to;
}

// An inner radius of 0 gives a filled disc; the default angles give the full circle.
XShape Ring(double cx, double cy, double inner, double outer, double from = 0.0, double to = 360.0)
{
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return d >= inner && d <= outer && InArc(cx, cy, x, y, from, to);
    };
}

// An arc of the ring around (cx, cy) with an arrow head at its clockwise end.
XShape CurvedArrow(double cx, double cy, double radius, double from, double to)
{
    const double a = to * pi / 180.0;
    // `along` is the clockwise tangent at the arc's end and `out` the direction away from the
    // centre. The head is 8 wide across the ring and its tip lies 5 ahead. For centre 11.5, radius
    // 7 and `to` 290, the arc ends near (13.9, 4.9) and the tip is near (18.6, 6.6).
    const XVec along{-std::sin(a), std::cos(a)};
    const XVec out{std::cos(a), std::sin(a)};
    const XVec end{cx + radius * out.x, cy + radius * out.y};
    const XShape arc = Ring(cx, cy, radius - 1.2, radius + 1.2, from, to);
    const XShape head = Polygon({{end.x + 4.0 * out.x, end.y + 4.0 * out.y},
                                 {end.x + 5.0 * along.x, end.y + 5.0 * along.y},
                                 {end.x - 4.0 * out.x, end.y - 4.0 * out.y}});
    return [arc, head](double x, double y) { return arc(x, y) || head(x, y); };
}

// The usual arrow pointer with its tip at (x, y), `scale` times the size of a 17-pixel pointer.
XShape Pointer(double x, double y, double scale)
{
    const XVec outline[] = {{0, 0}, {0, 15}, {4, 11.5}, {6.5, 17}, {8.5, 16}, {6, 10.5}, {11, 10.5}};
    std::vector<XVec> pts;
    for (const XVec& p : outline) {
        pts.push_back({x + p.x * scale, y + p.y * scale});
    }
    return Polygon(pts);
}

XShape Union(std::vector<XShape> parts)
{
    return [parts](double x, double y) {
        for (const XShape& part : parts) {
            if (part(x, y)) {
                return true;
            }
        }
        return false;
    };
}

// Pixel centres of the hot-spot pixel, so symmetric shapes centre on it.
constexpr double centre = XCanvasCursors::hotSpot + 0.5;

// Gives an empty function for an id that has no drawn shape; MakeImage tests for that before
// calling it.
XShape ShapeFor(int id)
{
    const XShape moveArrows = Union({
        Box(4, 10, 19, 13),
        Box(10, 4, 13, 19),
        Polygon({{0.5, centre}, {5, centre - 4.5}, {5, centre + 4.5}}),
        Polygon({{22.5, centre}, {18, centre - 4.5}, {18, centre + 4.5}}),
        Polygon({{centre, 0.5}, {centre - 4.5, 5}, {centre + 4.5, 5}}),
        Polygon({{centre, 22.5}, {centre - 4.5, 18}, {centre + 4.5, 18}}),
    });
    const XShape circularArrow = CurvedArrow(centre, centre, 7.0, 20.0, 290.0);
    // The pointer reaches down to 19 + 17 * 0.65 = 30.05, so its outline still fits into the 32
    // rows.
    const XShape smallPointer = Pointer(22.0, 19.0, 0.65);
    switch (id) {
        case XCanvasCursors::Rotate:
            return circularArrow;
        case XCanvasCursors::RotateAroundCentre:
            return Union({CurvedArrow(centre, centre, 8.0, 200.0, 320.0), CurvedArrow(centre, centre, 8.0, 20.0, 140.0),
                          Ring(centre, centre, 0.0, 1.6)});
        case XCanvasCursors::MoveSelection:
            return Union({moveArrows, smallPointer});
        case XCanvasCursors::RotatePointer:
            return Union({circularArrow, smallPointer});
        case XCanvasCursors::RotationCentre:
            return Union({Ring(centre, centre, 3.6, 5.0), Box(4, 11, 20, 12), Box(11, 4, 12, 20)});
        case XCanvasCursors::CrossHair:
            // The arms cover pixels 2 to 8 and 14 to 20. The gaps at 9, 10, 12 and 13 each touch a
            // white pixel, so the outline pass turns them black.
            return Union({Box(2, 11, 9, 12), Box(14, 11, 21, 12), Box(11, 2, 12, 9), Box(11, 14, 12, 21),
                          Box(11, 11, 12, 12)});
        default:
            return nullptr;
    }
}

}  // namespace

wxImage XCanvasCursors::MakeImage(int id)
{
    const XShape shape = ShapeFor(id);
    if (!shape) {
        return wxImage();
    }
    // Coverage is worked out for the whole image first, because the outline pass looks at
    // neighbours in rows and columns it has not reached yet.
    bool covered[imageSize][imageSize];
    for (int y = 0; y < imageSize; ++y) {
        for (int x = 0; x < imageSize; ++x) {
            covered[y][x] = shape(x + 0.5, y + 0.5);
        }
    }
    wxImage image(imageSize, imageSize);
    for (int y = 0; y < imageSize; ++y) {
        for (int x = 0; x < imageSize; ++x) {
            bool edge = false;
            for (int dy = -1; dy <= 1 && !edge; ++dy) {
                for (int dx = -1; dx <= 1 && !edge; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    // The range tests come before the array access, since neighbours of border
                    // pixels lie outside the image. Diagonal neighbours count too, which keeps the
                    // outline closed at corners.
                    edge = nx >= 0 && ny >= 0 && nx < imageSize && ny < imageSize && covered[ny][nx];
                }
            }
            if (covered[y][x]) {
                image.SetRGB(x, y, 255, 255, 255);
            } else if (edge) {
                image.SetRGB(x, y, 0, 0, 0);
            } else {
                image.SetRGB(x, y, maskRed, maskGreen, maskBlue);
            }
        }
    }
    // The mask makes every pixel of exactly this colour transparent, so it must differ from the
    // white and black drawn above.
    image.SetMaskColour(maskRed, maskGreen, maskBlue);
    // wxCursor takes the hot spot from these options when it is built from an image.
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotSpot);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotSpot);
    return image;
}

wxCursor XCanvasCursors::Make(int id)
{
    switch (id) {
        case Cross:
            return wxCursor(wxCURSOR_CROSS);
        case Hand:
            return wxCursor(wxCURSOR_HAND);
        case SizeNESW:
            return wxCursor(wxCURSOR_SIZENESW);
        case SizeNS:
            return wxCursor(wxCURSOR_SIZENS);
        case SizeNWSE:
            return wxCursor(wxCURSOR_SIZENWSE);
        case SizeWE:
            return wxCursor(wxCURSOR_SIZEWE);
        case Sizing:
        case Move:
            return wxCursor(wxCURSOR_SIZING);
        case Rotate:
        case RotateAroundCentre:
        case MoveSelection:
        case RotatePointer:
        case RotationCentre:
        case CrossHair:
            return wxCursor(MakeImage(id));
        case NoEntry:
            return wxCursor(wxCURSOR_NO_ENTRY);
        // Arrow itself ends up here, as do the unassigned numbers 1 and 3.
        default:
            return wxCursor(wxCURSOR_ARROW);
    }
}

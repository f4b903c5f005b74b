// Writes one page of a document to a file as the paper alone, the way printing draws it (no desk, grid,
// handles or selection): a PNG image, an SVG or PDF drawing with its text kept as text, or, for ".xfd", the whole
// document through the normal writer (a normalising copy). The command line's export and File ▸ Export… share it.
// It needs no display, and every file is written beside its target and put in place only when complete.
#pragma once

#include "core/XString.h"
#include "render/XColour.h"

#include <cstdint>

#include <cairo.h>

class XPage;
class XProject;

class XPageExporter
{
public:
    enum class Format
    {
        unknown,
        png,
        svg,
        pdf,
        xfd,
    };

    // Scales outside this range are refused: below it a page vanishes, above it one page asks for gigabytes.
    static constexpr double minScale = 0.01;
    static constexpr double maxScale = 100.0;
    // An image larger than this in either direction or in pixels is refused rather than allocated: a damaged
    // or hostile document may state a page a million pixels wide.
    static constexpr int maxImageSide = 32767;
    static constexpr int64_t maxImagePixels = int64_t(1) << 26;
    // A pixel where the page gives no believable paper size: the usual 96 pixels an inch, in points.
    static constexpr double fallbackPointsPerPixel = 72.0 / 96.0;

    // The format a file name asks for, by its extension in any case; unknown for anything else.
    static Format FormatOf(const XString& path);

    // Scale 1, white paper.
    XPageExporter() = default;

    // One image pixel per page unit at scale 1; vector drawings keep the paper's size times the scale. False,
    // and nothing changes, for a scale outside minScale .. maxScale or not finite.
    bool SetScale(double value);
    double GetScale() const { return scale; }
    // The colour the paper is filled with first; a fully transparent colour (transparency 255) leaves it
    // transparent.
    void SetBackground(const XColour& colour) { background = colour; }
    const XColour& GetBackground() const { return background; }

    // Writes page `pageIndex` of `project` (or, for ".xfd", the whole document) to `target` in the format its
    // name asks for. The project is not changed: neither its path nor its saved mark. False on any failure with
    // `error` the message for the user, naming the file and the reason on a second line (an unknown extension,
    // no such page, an image too large, or the system's); the file that was at `target` is then untouched and
    // no other file is left behind.
    bool Export(const XProject& project, int pageIndex, const XString& target, XString& error) const;

    // The size in points of the paper of page `pageIndex` in a vector drawing at scale 1: the page's pixels at its
    // ruler's pixels per millimetre, or at fallbackPointsPerPixel where the rulers give no believable paper.
    // (0, 0) for no such page.
    static void PaperPoints(const XProject& project, int pageIndex, double& width, double& height);

    // The figures of `page` alone (no desk, paper, grid, handles or selection) on `cr`, the paper's top-left
    // corner at the context's origin and one unit of its user space a page pixel; the context's state is as it
    // was afterwards. Exports and printing draw pages through it.
    static void PaintFigures(XPage& page, cairo_t* cr);

private:
    double scale = 1.0;
    XColour background = XColour::White();
};

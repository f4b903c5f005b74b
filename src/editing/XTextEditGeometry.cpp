#include "editing/XTextEditGeometry.h"

#include <algorithm>
#include <string>

#include "core/XMatrix.h"
#include "figures/XFig.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XTextFig.h"
#include "render/XTextLayout.h"

namespace {

constexpr int alignCentre = 0x100;
constexpr int alignRight = 0x200;
constexpr int alignBottom = 0x400;
constexpr int alignMiddle = 0x800;

// An empty text still needs a line to put the caret on: it is measured as this one.
const char* const oneLine = "W";

// `text` laid out for the figure exactly as the figure lays out its own.
void LayOut(const XFig& fig, const XString& text, XTextLayout& layout)
{
    const XString measured = text.IsEmpty() ? XString(oneLine) : text;
    layout.Update(measured, fig.GetFont(), fig.GetTextRect().width, fig.GetTextAlign(),
                  !XTextEditGeometry::Wraps(fig));
}

}  // namespace

bool XTextEditGeometry::CarriesText(const XFig& fig)
{
    return !fig.IsKindOf(XPortFig::ClassInfo());
}

bool XTextEditGeometry::Wraps(const XFig& fig)
{
    return !fig.IsKindOf(XTextFig::ClassInfo()) || !static_cast<const XTextFig&>(fig).IsAutoSize();
}

XRect XTextEditGeometry::Place(const XFig& fig, const XString& text, const XViewTransform& view)
{
    XTextLayout layout;
    LayOut(fig, text, layout);
    const XRect r = fig.GetTextRect();
    const int align = fig.GetTextAlign();
    const double width = Wraps(fig) ? r.width : std::max(r.width, layout.GetWidth());
    const double height = layout.GetHeight();

    double x = r.x;
    if (align & alignRight) {
        x += r.width - width;
    } else if (align & alignCentre) {
        x += (r.width - width) / 2;
    }
    double y = r.y;
    if (align & alignBottom) {
        y += r.height - height;
    } else if (align & alignMiddle) {
        y += (r.height - height) / 2;
    }
    // The editor is an upright window: it follows where the transform takes the middle of the text rectangle.
    const XPoint middle(r.x + r.width / 2, r.y + r.height / 2);
    const XPoint moved = fig.GetFullTransform().TransformPoint(middle);
    return view.ToScreen(XRect(x + moved.x - middle.x, y + moved.y - middle.y, width, height));
}

int XTextEditGeometry::LineCount(const XFig& fig, const XString& text)
{
    XTextLayout layout;
    LayOut(fig, text, layout);
    return std::max(1, int(layout.GetLines().size()));
}

XString XTextEditGeometry::NormaliseLineEnds(const XString& text)
{
    std::string normal;
    normal.reserve(size_t(text.Length()));
    const char* bytes = text.CStr();
    for (int i = 0; i < text.Length(); ++i) {
        if (bytes[i] != '\r') {
            normal += bytes[i];
        } else if (i + 1 >= text.Length() || bytes[i + 1] != '\n') {
            normal += '\n';
        }
    }
    return XString(normal.data(), int(normal.size()));
}

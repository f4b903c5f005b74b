/*
 * Checks the set of default attributes that new figures start from: its built-in values, how Apply
 * hands them to a figure, and the process-wide instance. Apply works through the figure's virtual
 * setters, so a recording subclass can see both the order and the values. The last test changes
 * shared state and has to put it back, since other tests in the process read the same instance.
 */
#include "figures/XFigDefaults.h"

#include <gtest/gtest.h>

#include <wx/font.h>

#include "figures/XFig.h"
#include "render/XFont.h"

namespace {

// Records the order in which the defaults arrive.
class XOrderFig : public XFig
{
public:
    // The string is constructed after the XFig base, and virtual calls made in a base constructor
    // do not reach these overrides, so only calls made after construction are recorded.
    XOrderFig() : XFig(0, 0, 10, 10) {}
    void SetPen(const XPen& value) override { order += "pen "; XFig::SetPen(value); }
    void SetFill(const XFill& value) override { order += "fill "; XFig::SetFill(value); }
    void SetAntialias(int mode) override { order += "antialias "; XFig::SetAntialias(mode); }
    void SetFont(const XFont& value) override { order += "font "; XFig::SetFont(value); }
    void SetTextColour(const XColour& value) override { order += "colour "; XFig::SetTextColour(value); }
    void SetTextAlign(int align) override { order += "align"; XFig::SetTextAlign(align); }

    std::string order;
};

}  // namespace

TEST(XFigDefaults, StartsFromTheBuiltInValues)
{
    const XFigDefaults defaults;
    EXPECT_EQ(defaults.GetGridStep(), 16.0);
    EXPECT_EQ(defaults.GetPen(), XPen::Default());
    EXPECT_EQ(defaults.GetFill(), XFill::Default());
    EXPECT_EQ(defaults.GetAntialias(), 0);
    EXPECT_EQ(defaults.GetTextColour(), XColour(0, 0, 0));
    EXPECT_EQ(defaults.GetTextAlign(), 0x900);
    EXPECT_EQ(defaults.GetFont().GetFaceName(), XString("Sans"));
    EXPECT_EQ(defaults.GetFont().GetPointSize(), XFont::Default().GetPointSize());
}

TEST(XFigDefaults, ApplyGivesEveryDefaultInOrder)
{
    XFigDefaults defaults;
    // Each value differs from its built-in one, for example antialias 2 against 0, so a setter
    // that Apply left out would show in the getters as well as in the order.
    const XPen pen(XColour::Red(), 4);
    const XFill fill(XColour::Yellow());
    const XFont font(XString("Serif 31"));
    defaults.SetPen(pen);
    defaults.SetFill(fill);
    defaults.SetAntialias(2);
    defaults.SetFont(font);
    defaults.SetTextColour(XColour::Blue());
    defaults.SetTextAlign(0x200);

    XOrderFig fig;
    defaults.Apply(fig);
    EXPECT_EQ(fig.order, "pen fill antialias font colour align");
    EXPECT_EQ(fig.GetPen(), pen);
    EXPECT_EQ(fig.GetFill(), fill);
    EXPECT_EQ(fig.GetAntialias(), 2);
    EXPECT_EQ(fig.GetFont().GetPointSize(), 31);
    EXPECT_EQ(fig.GetTextColour(), XColour::Blue());
    EXPECT_EQ(fig.GetTextAlign(), 0x200);
}

TEST(XFigDefaults, NewFiguresTakeTheProcessWideFont)
{
    XFigDefaults& defaults = XFigDefaults::Instance();
    // This has to be a copy, as the shared font is about to be replaced.
    const XFont saved = defaults.GetFont();
    defaults.SetFont(XFont(XString("Mono 27")));
    // The figure is made by its constructor alone, without Apply, and the shared font is put back
    // before the check, so the font must have been taken at construction and kept.
    const XFig fig(0, 0, 10, 10);
    defaults.SetFont(saved);
    EXPECT_EQ(fig.GetFont(), XFont(XString("Mono 27")));
}

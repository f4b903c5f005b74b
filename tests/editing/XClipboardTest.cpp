// The own clipboard format without the system clipboard: placement on the grid, connectors attached to the
// copies, and data from anywhere refused whole when it is damaged.
#include "editing/XClipboard.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "core/XBuffer.h"
#include "core/XDataOutputStream.h"
#include "editing/XEditContext.h"
#include "editing/XFigPicture.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XRectFig.h"

namespace {

// Grid and snapping for one test, put back afterwards.
class GridScope
{
public:
    // The old values are read in the initialiser list, before the body overwrites them in the
    // shared context. The destructor puts them back even when a failed ASSERT leaves the test
    // early.
    GridScope(double step, bool snap)
        : savedStep(XEditContext::Get().GetGridSize()), savedSnap(XEditContext::Get().IsSnapToGrid())
    {
        XEditContext::Get().SetGridSize(step);
        XEditContext::Get().SetSnapToGrid(snap);
    }
    ~GridScope()
    {
        XEditContext::Get().SetGridSize(savedStep);
        XEditContext::Get().SetSnapToGrid(savedSnap);
    }

private:
    double savedStep;
    bool savedSnap;
};

// Figures a test made or read; released at the end.
struct Held
{
    // Gives back one reference per entry. That covers the figures added by Keep and those ReadFigs
    // appends to the list, which arrive with a reference for the caller to release.
    ~Held()
    {
        for (XFig* fig : figs) {
            fig->Release();
        }
    }
    // Takes the reference that the destructor later gives back, so a figure passed in straight
    // from new is freed with the holder.
    XFig* Keep(XFig* fig)
    {
        fig->IncRef();
        figs.Append(fig);
        return fig;
    }
    XList<XFig*> figs;
};

XNodeFig* Shape(Held& held, double x, double y)
{
    XFig* fig = XFigFactory::Instance().CreateFig(XFig::rectType, x, y, 60, 40, true);
    return static_cast<XNodeFig*>(held.Keep(fig));
}

// Ties the last port of a to the first port of b. The damaged data test looks up exactly these two
// ports, so a different choice here would break its byte patch.
XEdgeFig* Join(Held& held, XNodeFig* a, XNodeFig* b)
{
    auto* edge = static_cast<XEdgeFig*>(held.Keep(XFigFactory::Instance().CreateFig(32, 0, 0, 10, 10, true)));
    edge->SetStartPort(a->GetPorts().GetTail()->item);
    edge->SetStartFig(a);
    edge->SetEndPort(b->GetPorts().GetHead()->item);
    edge->SetEndFig(b);
    edge->UpdateEnds();
    return edge;
}

bool Read(const XByteArray& bytes, double x, double y, Held& into)
{
    return XClipboard::ReadFigs(bytes.Data(), size_t(bytes.Length()), x, y, into.figs);
}

// Writes just the start of the clipboard format: the bounds as four doubles, then the number of
// top-level figures. Tests append records of their own or leave the count unmatched.
XByteArray Header(double x, double y, double w, double h, int32_t count)
{
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    out.WriteDouble(x).WriteDouble(y).WriteDouble(w).WriteDouble(h).WriteInt32(count);
    return buffer.GetBuffer();
}

}  // namespace

TEST(Clipboard, APasteLandsItsCentreOnWholeGridStepsNearTheVisibleCentre)
{
    GridScope grid(16, true);
    Held copied;
    XFig* rect = copied.Keep(new XRectFig(100, 100, 50, 30));
    XList<XFig*> one;
    one.Append(rect);
    Held pasted;
    ASSERT_TRUE(Read(XClipboard::WriteFigs(one), 400, 300, pasted));
    ASSERT_EQ(pasted.figs.Count(), 1);
    const XRect r = pasted.figs.GetHead()->item->GetRect();
    // The centre moves from (125, 115) towards (400, 300), a shift of 275 by 185. In steps of 16
    // that is nearest to 17 and 12 steps, 272 by 192, so the corner goes from (100, 100) to (372,
    // 292).
    EXPECT_EQ(r, XRect(372, 292, 50, 30));
    EXPECT_NE(pasted.figs.GetHead()->item, rect);
}

TEST(Clipboard, ConnectorsAttachToTheCopiesAndALoneConnectorComesLoose)
{
    GridScope grid(10, true);
    Held held;
    XNodeFig* a = Shape(held, 0, 0);
    XNodeFig* b = Shape(held, 200, 0);
    XEdgeFig* edge = Join(held, a, b);

    Held pasted;
    ASSERT_TRUE(Read(XClipboard::WriteFigs(held.figs), 500, 500, pasted));
    ASSERT_EQ(pasted.figs.Count(), 3);
    // The copies come in the order written: a, b, then the connector. Head, next and tail
    // therefore name them without a search.
    auto* pastedEdge = static_cast<XEdgeFig*>(pasted.figs.GetTail()->item);
    EXPECT_EQ(pastedEdge->GetStartFig(), pasted.figs.GetHead()->item);
    EXPECT_EQ(pastedEdge->GetEndFig(), pasted.figs.GetHead()->next->item);
    EXPECT_NE(pastedEdge->GetStartFig(), a);

    // The same connector without its shapes: the ends it refers to are not in the data, so they
    // must come back as null and not point at the originals still alive in this test.
    XList<XFig*> lone;
    lone.Append(edge);
    Held loose;
    ASSERT_TRUE(Read(XClipboard::WriteFigs(lone), 500, 500, loose));
    ASSERT_EQ(loose.figs.Count(), 1);
    auto* looseEdge = static_cast<XEdgeFig*>(loose.figs.GetHead()->item);
    EXPECT_EQ(looseEdge->GetStartFig(), nullptr);
    EXPECT_EQ(looseEdge->GetEndFig(), nullptr);
}

TEST(Clipboard, DamagedDataPastesNothingAtAll)
{
    Held held;
    XNodeFig* a = Shape(held, 0, 0);
    XNodeFig* b = Shape(held, 200, 0);
    Join(held, a, b);
    const XByteArray good = XClipboard::WriteFigs(held.figs);
    const double nan = std::numeric_limits<double>::quiet_NaN();

    // An entry naming the second shape's port as the first's: the connector refuses a port of another shape.
    XByteArray wrongPort(good.Data(), good.Length());
    {
        const int32_t portOfB = b->GetPorts().GetHead()->item->GetId();
        const int32_t portOfA = a->GetPorts().GetTail()->item->GetId();
        // The highest byte goes first, as in the stored form; id 258 would become 0, 0, 1, 2.
        const char needle[4] = {char(portOfA >> 24), char(portOfA >> 16), char(portOfA >> 8), char(portOfA)};
        const char patch[4] = {char(portOfB >> 24), char(portOfB >> 16), char(portOfB >> 8), char(portOfB)};
        // The last mention of A's port is the connector's start port.
        const std::string bytes(good.Data(), size_t(good.Length()));
        const size_t at = bytes.rfind(std::string(needle, 4));
        ASSERT_NE(at, std::string::npos);
        wrongPort.Replace(int(at), 4, patch, 4);
    }
    XByteArray tooDeep = Header(0, 0, 10, 10, 1);
    // Builds 71 group records, one after another, each claiming the next as its child.
    for (int level = 0; level <= 70; ++level) {
        XGroupFig shell;
        XBuffer buffer;
        buffer.Open(XIODevice::WriteOnly);
        XDataOutputStream out(&buffer);
        XFigFactory::Instance().WriteFig(out, &shell);
        XByteArray record = buffer.GetBuffer();
        // An empty group's record ends with its child count, here overwritten with 1. The length
        // is given because the bytes contain zeros, which would end a C string.
        record.Replace(record.Length() - 4, 4, "\0\0\0\1", 4);
        tooDeep.Append(record);
    }
    XByteArray unknownType = Header(0, 0, 10, 10, 1);
    // Type number 99 in the place where the first figure's record would begin.
    unknownType.Append("\0\0\0\x63", 4);

    const struct
    {
        const char* label;
        XByteArray bytes;
    } cases[] = {
        {"nothing", XByteArray()},
        {"short header", XByteArray(good.Data(), 20)},
        {"bounds not a number", Header(nan, 0, 1, 1, 0)},
        {"bounds beyond the page bounds", Header(1e300, 0, 1, 1, 0)},
        {"negative count", Header(0, 0, 1, 1, -1)},
        {"count beyond the data", Header(0, 0, 1, 1, 0x7fffffff)},
        {"unknown type", unknownType},
        {"cut short", XByteArray(good.Data(), good.Length() - 7)},
        {"a port of another shape", wrongPort},
        {"nested too deep", tooDeep},
    };
    for (const auto& c : cases) {
        Held pasted;
        EXPECT_FALSE(Read(c.bytes, 100, 100, pasted)) << c.label;
        // Checked besides the return value, since figures read before the damage was found must
        // not be left in the list.
        EXPECT_EQ(pasted.figs.Count(), 0) << c.label;
    }
    Held pasted;
    // The length claimed exceeds the buffer really behind the pointer, so the call has to refuse
    // on the size alone, before it reads the data.
    EXPECT_FALSE(XClipboard::ReadFigs(good.Data(), XClipboard::maxBytes + 1, 0, 0, pasted.figs)) << "too large";
    // Shows that the refusals above come from the damage and not from the data the cases were cut
    // from.
    EXPECT_TRUE(Read(good, 100, 100, pasted)) << "the undamaged data";
}

TEST(Clipboard, ThePicturesShowOnlyTheFiguresAndKeepTextAsText)
{
    Held held;
    XFig* text = held.Keep(XFigFactory::Instance().CreateFig(4, 300, 300, 0, 0, true));
    text->SetText("Hello <&> clipboard");
    held.Keep(new XRectFig(100, 100, 50, 30));
    const XRect area = XFigPicture::Area(held.figs);
    EXPECT_LE(area.x, 100);
    // The rectangle starts at 100 and the text at 300, so an area around these two stays well
    // below 400 wide.
    EXPECT_LT(area.width, 400) << "the copied figures only, not the page";

    const std::string png = XFigPicture::Png(held.figs);
    ASSERT_GT(png.size(), 8u);
    // A PNG file opens with an eight-byte signature whose second to fourth bytes are these
    // letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const std::string svg = XFigPicture::Svg(held.figs);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    // The markup characters must arrive escaped and the words in one piece inside a text element,
    // which would fail if the text were drawn as outlines.
    EXPECT_NE(svg.find(">Hello &lt;&amp;&gt; clipboard</tspan>"), std::string::npos) << svg;
    EXPECT_TRUE(XFigPicture::Png(XList<XFig*>()).empty());
}

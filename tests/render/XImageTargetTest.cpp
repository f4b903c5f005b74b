/*
 * Checks an image held in memory that painters draw on: its first colour, clearing, which painter
 * a render mode gives, sizes without area, and saving as PNG. Where a test draws, the painter
 * lives in an inner block and is destroyed before the pixels are read or saved. Colours are
 * compared with tolerance 0, so a pixel one step off would fail.
 */
#include "render/XImageTarget.h"

#include <typeinfo>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include "XRenderTestSupport.h"
#include "render/XCairoPainter.h"
#include "render/XDCPainter.h"

TEST(XImageTarget, StartsWhiteAndClearsToAColour)
{
    XImageTarget target(30, 20);
    EXPECT_EQ(target.GetWidth(), 30);
    EXPECT_EQ(target.GetHeight(), 20);
    wxImage image = target.GetImage();
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 30);
    EXPECT_EQ(image.GetHeight(), 20);
    EXPECT_EQ(CountPixels(image, 0, 0, 30, 20, XColour::White(), 0), 30 * 20);
    target.Clear(XColour(10, 20, 30));
    image = target.GetImage();
    EXPECT_EQ(CountPixels(image, 0, 0, 30, 20, XColour(10, 20, 30), 0), 30 * 20);
}

TEST(XImageTarget, RenderModeChoosesThePainter)
{
    XImageTarget target(10, 10);
    struct Case
    {
        int mode;
        bool cairo;
    };
    // Of these three modes 1 alone gives a Cairo painter; 0 and 2 both give the plain
    // device-context one.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.mode);
        auto painter = target.CreatePainter(c.mode);
        ASSERT_NE(painter, nullptr);
        if (c.cairo) {
            auto* cairo = dynamic_cast<XCairoPainter*>(painter.get());
            ASSERT_NE(cairo, nullptr);
            EXPECT_FALSE(cairo->IsBuffered());
        } else {
            // The exact type is compared, because a dynamic_cast would also accept a class derived
            // from XDCPainter.
            EXPECT_TRUE(typeid(*painter) == typeid(XDCPainter));
        }
    }
}

TEST(XImageTarget, EmptyTargetAcceptsEveryPainterAndKeepsNoPixels)
{
    // No area at all, no width, no height, and negative sides: each must count as empty.
    const wxSize sizes[] = {wxSize(0, 0), wxSize(0, 10), wxSize(10, 0), wxSize(-5, -5)};
    const XPainterKind kinds[] = {XPainterKind::DeviceContext, XPainterKind::BufferedDeviceContext,
                                  XPainterKind::Cairo, XPainterKind::BufferedCairo};
    for (const wxSize& size : sizes) {
        for (XPainterKind kind : kinds) {
            SCOPED_TRACE(PainterKindName(kind) + " " + std::to_string(size.x) + "x" + std::to_string(size.y));
            XImageTarget target(size.x, size.y);
            EXPECT_TRUE(target.IsEmpty());
            {
                auto painter = MakePainter(kind, target);
                const XRect clip = painter->GetClipRect();
                EXPECT_TRUE(clip.width <= 0 || clip.height <= 0);
                painter->SetPen(XPen(XColour::Red(), 3.0, XPen::Dash));
                painter->SetFill(XFill(XColour::Blue(), XColour::Black(), XFill::CrossHatch));
                painter->DrawRectangle(0, 0, 10, 10);
                painter->DrawEllipse(0, 0, 10, 10);
                painter->SetTextColour(XColour::Black());
                DrawText(*painter, "ABCD", XRect(0, 0, 10, 10), XPainter::DefaultTextAlign, false);
                // A clip that has an area is set on a target that has none, and drawing after it
                // must still be accepted.
                painter->SetClipRect(XRect(0, 0, 10, 10));
                painter->DrawRectangle(0, 0, 10, 10);
            }
            EXPECT_FALSE(target.GetImage().IsOk());
            EXPECT_FALSE(target.SavePng(wxFileName::CreateTempFileName("quorel-empty") + ".png"));
        }
    }
}

TEST(XImageTarget, SavePngWritesTheDrawnImage)
{
    XImageTarget target(40, 30);
    {
        auto painter = target.CreatePainter(XImageTarget::CairoMode);
        painter->SetPen(XPen(XColour::Black(), 1.0, XPen::NoLine));
        painter->SetFill(XFill(XColour::Red()));
        // Fills x from 0 to 20 of 40, so the saved file holds both painted and untouched pixels:
        // 10 is red and 30 still white.
        painter->DrawRectangle(0, 0, 20, 30);
    }
    // CreateTempFileName creates the file it names, so the base file and the PNG beside it are
    // both removed at the end.
    const wxString base = wxFileName::CreateTempFileName("quorel-target");
    const wxString path = base + ".png";
    ASSERT_TRUE(target.SavePng(path));
    wxImage loaded;
    ASSERT_TRUE(loaded.LoadFile(path, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(loaded.GetWidth(), 40);
    EXPECT_EQ(loaded.GetHeight(), 30);
    EXPECT_TRUE(PixelIs(loaded, 10, 15, XColour::Red(), 0)) << DescribePixel(loaded, 10, 15);
    EXPECT_TRUE(PixelIs(loaded, 30, 15, XColour::White(), 0)) << DescribePixel(loaded, 30, 15);
    wxRemoveFile(path);
    wxRemoveFile(base);
    EXPECT_FALSE(target.SavePng("/nonexistent-folder/image.png"));
}

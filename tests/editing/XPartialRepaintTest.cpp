// The tools repaint only the area they change. A window keeps every pixel outside that area from its last paint,
// so after each step of a drag the kept picture, patched with the repainted areas, must equal a whole new paint:
// a missing piece of the area shows there as a stale outline, handle or grid line.
#include "XToolFixture.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int antialiasNoise = 24;

struct Step
{
    int kind;  // XMouseEvent::Down, Move or Up
    double x;
    double y;
};

struct Scenario
{
    const char* name;
    uint8_t mode;              // of the default tool
    bool selectFirst;          // the left shape is selected before the first step
    std::vector<Step> steps;
};

class XPartialRepaintTest : public XToolFixture
{
protected:
    XPartialRepaintTest() : kept(view.width, view.height, 24)
    {
        left = Add(XFig::rectType, 94.5, 94.5, 75.6, 56.7);
        Add(XFig::rectType, 245.7, 113.4, 75.6, 56.7);
        view.onRepaint = [this] { PaintInto(kept, nullptr); };
        view.onRepaintArea = [this](int x, int y, int w, int h) {
            const wxRect area(x, y, w, h);
            PaintInto(kept, &area);
        };
        PaintInto(kept, nullptr);
    }
    ~XPartialRepaintTest() override
    {
        // The base's teardown may still repaint, after the kept picture is gone.
        view.onRepaint = nullptr;
        view.onRepaintArea = nullptr;
    }

    void PaintInto(wxBitmap& bitmap, const wxRect* area)
    {
        wxMemoryDC memory(bitmap);
        if (area != nullptr) {
            memory.SetClippingRegion(*area);
        }
        controller.PaintWindow(memory);
    }

    // Empty when the kept picture equals a whole new paint, else where they first differ. Antialiased edges
    // drawn under a clip may come out a few levels apart; stale content differs by far more.
    std::string Difference()
    {
        wxBitmap whole(view.width, view.height, 24);
        PaintInto(whole, nullptr);
        const wxImage expected = whole.ConvertToImage();
        const wxImage actual = kept.ConvertToImage();
        const unsigned char* a = actual.GetData();
        const unsigned char* e = expected.GetData();
        for (int i = 0; i < view.width * view.height * 3; ++i) {
            if (std::abs(a[i] - e[i]) > antialiasNoise) {
                const int pixel = i / 3;
                return "stale pixel at (" + std::to_string(pixel % view.width) + ", " +
                       std::to_string(pixel / view.width) + ")";
            }
        }
        return {};
    }

    wxBitmap kept;  // what the window shows
    XFig* left = nullptr;
};

}  // namespace

TEST_F(XPartialRepaintTest, EveryStepOfADragLeavesThePictureOfAWholePaint)
{
    using M = XMouseEvent;
    const std::vector<Scenario> scenarios = {
        {"move a shape", XDefaultTool::selectMode, true,
         {{M::Down, 130, 120}, {M::Move, 160, 150}, {M::Move, 200, 210}, {M::Move, 140, 100}, {M::Up, 143, 104}}},
        {"resize by a corner handle", XDefaultTool::selectMode, true,
         {{M::Down, 170.1, 151.2}, {M::Move, 200, 190}, {M::Move, 150, 140}, {M::Up, 230, 220}}},
        {"rubber band up and left", XDefaultTool::selectMode, false,
         {{M::Down, 380, 280}, {M::Move, 300, 200}, {M::Move, 200, 90}, {M::Move, 60, 40}, {M::Up, 60, 40}}},
        {"draw a rectangle", XDefaultTool::createMode, false,
         {{M::Down, 60, 220}, {M::Move, 120, 260}, {M::Move, 90, 240}, {M::Up, 150, 280}}},
        {"connect two shapes", XDefaultTool::selectMode, false,
         {{M::Down, 170.1, 122.85}, {M::Move, 210, 140}, {M::Move, 240, 141}, {M::Up, 245.7, 141.75}}},
        {"hover over ports", XDefaultTool::selectMode, false,
         {{M::Move, 60, 60}, {M::Move, 170, 123}, {M::Move, 246, 142}, {M::Move, 60, 60}}},
    };
    // Grid lines between pixels and on whole pixels.
    struct Grid
    {
        double step;
        XPoint origin;
    };
    for (const Grid& grid : {Grid{9.45, XPoint(20.5, 15.5)}, Grid{10, XPoint(20, 15)}}) {
        SCOPED_TRACE(grid.step);
        XEditContext::Get().SetGridSize(grid.step);
        pageLayer->SetPageOrigin(grid.origin.x, grid.origin.y);
        for (const Scenario& scenario : scenarios) {
            SCOPED_TRACE(scenario.name);
            tool().SetMode(scenario.mode);
            selection().Clear();
            if (scenario.selectFirst) {
                selection().Select(left, true);
            }
            PaintInto(kept, nullptr);
            for (size_t i = 0; i < scenario.steps.size(); ++i) {
                const Step& step = scenario.steps[i];
                Send(step.kind, step.x, step.y, noKeys);
                ASSERT_EQ(Difference(), "") << "after step " << i;
            }
            while (history.GetUndoCount() > 0) {
                history.Undo();
                ASSERT_EQ(Difference(), "") << "after an undo";
            }
        }
    }
}

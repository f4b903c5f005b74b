// A page (paper with grid lines, then a figure layer with its connection rule), a history and a stand-in view,
// driven through the controller's entry points as the canvas drives it: the fixture of the tool tests. The grid
// step is 10 with snapping on; the edit context's switches are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <wx/event.h>

#include "editing/XCanvasController.h"
#include "editing/XCmdManager.h"
#include "editing/XDefaultTool.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "editing/XStatusHandler.h"
#include "editing/XToolStack.h"
#include "figures/XConnectConstrain.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"
#include "figures/XFigLayer.h"
#include "figures/XPageLayer.h"
#include "figures/XMouseEvent.h"
#include "XFakeView.h"

// Keeps the last status text.
class XStatusLog : public XStatusHandler
{
public:
    void ShowStatus(const XString& text) override { texts.push_back(text); }
    XString Last() const { return texts.empty() ? XString() : texts.back(); }
    bool Saw(const XString& text) const
    {
        for (const XString& seen : texts) {
            if (seen == text) {
                return true;
            }
        }
        return false;
    }

    std::vector<XString> texts;
};

class XToolFixture : public ::testing::Test
{
protected:
    enum Keys
    {
        noKeys = 0,
        shift = 1,
        ctrl = 2,
    };

    XToolFixture()
    {
        XEditContext& context = XEditContext::Get();
        savedGrid = context.GetGridSize();
        savedSnap = context.IsSnapToGrid();
        context.SetGridSize(10);
        context.SetSnapToGrid(true);
        context.SetHandleMode(0);
        context.SetStatusSink(&status);
        tool().SetMode(XDefaultTool::selectMode);
        tool().GetDrawTool().SetFigType(XFig::rectType);
        // As on a page: paper with a grid under the figures, its edges off whole pixels.
        pageLayer = new XPageLayer;
        pageLayer->SetGridLines(true);
        pageLayer->SetPageOrigin(20.5, 15.5);
        pageLayer->SetPageSize(360, 270);
        controller.GetDrawing()->AddLayer(pageLayer);
        layer = new XFigLayer(new XConnectConstrain);
        controller.GetDrawing()->AddLayer(layer);
        context.SetCurrentController(&controller);
    }
    ~XToolFixture() override
    {
        XEditContext& context = XEditContext::Get();
        context.SetCurrentController(nullptr);
        context.SetStatusSink(nullptr);
        context.SetGridSize(savedGrid);
        context.SetSnapToGrid(savedSnap);
        tool().SetMode(XDefaultTool::selectMode);
        tool().GetDrawTool().SetFigType(XFig::rectType);
    }

    static XDefaultTool& tool() { return *XEditContext::Get().GetDefaultTool(); }

    // A figure of the factory on the page with exactly the box (x, y, w, h) (a new figure may first shape its
    // box to its kind).
    XFig* Add(int type, double x, double y, double w, double h)
    {
        XFig* fig = XFigFactory::Instance().CreateFig(type, x, y, w, h, true);
        fig->SetRect(x, y, w, h);
        controller.AddFig(fig);
        return fig;
    }

    // Takes a figure of Add off the page as a case of a table ends; it is deleted unless a recorded command
    // still holds it.
    void Discard(XFig* fig)
    {
        fig->IncRef();
        controller.RemoveFig(fig);
        fig->Release();
    }

    void Send(int kind, double x, double y, int keys)
    {
        const wxEventType types[] = {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK};
        wxMouseEvent source(types[kind]);
        source.SetShiftDown((keys & shift) != 0);
        source.SetControlDown((keys & ctrl) != 0);
        source.m_leftDown = kind != XMouseEvent::Up;
        XMouseEvent event(kind, x, y, &source);
        switch (kind) {
        case XMouseEvent::Down: controller.OnMouseDown(event); break;
        case XMouseEvent::Move: controller.OnMouseMove(event); break;
        case XMouseEvent::Up: controller.OnMouseUp(event); break;
        default: controller.OnMouseDoubleClick(event); break;
        }
    }
    void Press(double x, double y, int keys = noKeys) { Send(XMouseEvent::Down, x, y, keys); }
    void Drag(double x, double y, int keys = noKeys) { Send(XMouseEvent::Move, x, y, keys); }
    void Release(double x, double y, int keys = noKeys) { Send(XMouseEvent::Up, x, y, keys); }

    XSelection& selection() { return *controller.GetSelection(); }
    int FigCount() const { return controller.GetFigs().Count(); }

    XStatusLog status;
    XFakeView view;
    XCmdManager history;
    XCanvasController controller{&view, new XDrawing, &history};
    XPageLayer* pageLayer = nullptr;  // the drawing's, which holds it
    XFigLayer* layer = nullptr;       // the drawing's, which holds it

private:
    double savedGrid = 0;
    bool savedSnap = true;
};

// Compares boxes exactly: every coordinate the tools make is a sum of snapped values.
inline void ExpectBox(const XFig* fig, double x, double y, double w, double h)
{
    const XRect r = fig->GetRect();
    EXPECT_EQ(r.x, x);
    EXPECT_EQ(r.y, y);
    EXPECT_EQ(r.width, w);
    EXPECT_EQ(r.height, h);
}

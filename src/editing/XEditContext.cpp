/*
 * Holds one process-wide set of editing settings and forwards the default styles and the grid step
 * to XFigDefaults, so that a change made here reaches the copy the getters read back. One default
 * tool is shared by all controllers and is rebound whenever the current controller changes. The
 * snap switch is read afresh at each Snap call, so code that flips it during a drag must put it
 * back.
 */
#include "editing/XEditContext.h"

#include <cmath>

#include "core/XString.h"
#include "editing/XCanvasController.h"
#include "editing/XStatusHandler.h"
#include "editing/XDefaultTool.h"
#include "figures/XFigDefaults.h"

XEditContext& XEditContext::Get()
{
    static XEditContext context;
    return context;
}

XEditContext::XEditContext()
    : defaultTool(new XDefaultTool(XDefaultTool::selectMode)),
      nextTool(nullptr),
      snapToGrid(true),
      currentController(nullptr),
      statusSink(nullptr),
      defaultStartArrow(0),
      defaultEndArrow(0),
      autoConnect(true),
      handleMode(0),
      renderMode(RenderCairo)
{
    // This reference keeps the tool alive as long as the context, which lets the getters and
    // NextTool hand out the bare pointer uncounted.
    defaultTool->IncRef();
}

XEditContext::~XEditContext()
{
    defaultTool->Release();
}

XTool* XEditContext::GetTool() const
{
    return defaultTool;
}

XDefaultTool* XEditContext::GetDefaultTool() const
{
    return defaultTool;
}

XTool* XEditContext::NextTool()
{
    if (nextTool == nullptr) {
        nextTool = defaultTool;
    }
    return nextTool;
}

void XEditContext::SetCurrentController(XCanvasController* controller)
{
    // Without this test, choosing the same controller again would end its text edit and cancel its
    // drag.
    if (controller == currentController) {
        return;
    }
    // A drag going on in the old controller is abandoned there, not carried over; a text edit there ends and is
    // recorded in that controller's history.
    if (currentController != nullptr) {
        currentController->EndTextEdit();
        currentController->CancelTool();
    }
    // Switched only after the old controller has wound up, so that its clean-up still runs with it
    // as the current one.
    currentController = controller;
    defaultTool->SetController(controller);
}

void XEditContext::ShowStatus(const XString& text) const
{
    if (statusSink != nullptr) {
        statusSink->ShowStatus(text);
    }
}

void XEditContext::Snap(double& x, double& y) const
{
    // With a step of 10, 14 gives trunc(19 / 10) = 1 and so 10, while 15 gives trunc(20 / 10) = 2
    // and so 20.
    const double step = snapToGrid ? GetGridSize() : looseSnapStep;
    // Adding 0.0 turns the -0.0 that small negative values round to into 0.0.
    x = step * std::trunc((x + step / 2) / step) + 0.0;
    y = step * std::trunc((y + step / 2) / step) + 0.0;
}

void XEditContext::ApplyDefaults(XFig* fig) const
{
    if (fig != nullptr) {
        XFigDefaults::Instance().Apply(*fig);
    }
}

double XEditContext::GetGridSize() const
{
    return XFigDefaults::Instance().GetGridStep();
}

void XEditContext::SetGridSize(double value)
{
    // Snap divides by the step, so zero must never be stored; a rejected value leaves the old step
    // in force.
    if (std::isfinite(value) && value > 0.0) {
        XFigDefaults::Instance().SetGridStep(value);
    }
}

const XPen& XEditContext::GetDefaultPen() const
{
    return XFigDefaults::Instance().GetPen();
}

void XEditContext::SetDefaultPen(const XPen& value)
{
    XFigDefaults::Instance().SetPen(value);
}

const XFill& XEditContext::GetDefaultFill() const
{
    return XFigDefaults::Instance().GetFill();
}

void XEditContext::SetDefaultFill(const XFill& value)
{
    XFigDefaults::Instance().SetFill(value);
}

const XFont& XEditContext::GetDefaultFont() const
{
    return XFigDefaults::Instance().GetFont();
}

void XEditContext::SetDefaultFont(const XFont& value)
{
    XFigDefaults::Instance().SetFont(value);
}

const XColour& XEditContext::GetDefaultTextColour() const
{
    return XFigDefaults::Instance().GetTextColour();
}

void XEditContext::SetDefaultTextColour(const XColour& value)
{
    XFigDefaults::Instance().SetTextColour(value);
}

int XEditContext::GetDefaultTextAlign() const
{
    return XFigDefaults::Instance().GetTextAlign();
}

void XEditContext::SetDefaultTextAlign(int value)
{
    XFigDefaults::Instance().SetTextAlign(value);
}

void XEditContext::SetDefaultArrows(int start, int end)
{
    // The arrow getters read these members and not XFigDefaults, so both copies have to change
    // together.
    defaultStartArrow = start;
    defaultEndArrow = end;
    XFigDefaults::Instance().SetArrows(start, end);
}

int XEditContext::GetDefaultAntialias() const
{
    return XFigDefaults::Instance().GetAntialias();
}

void XEditContext::SetDefaultAntialias(int value)
{
    XFigDefaults::Instance().SetAntialias(value);
}

// The one application-wide editing state shared by the main frame and the editing code: the current canvas
// controller, the shared default tool, grid and snapping, renderer choice, status sink and the styles new figures
// take. Default styles and the grid step live in XFigDefaults, which figures read; the accessors here write
// through to it so that there is only one copy.
#pragma once

#include <cstdint>

#include "render/XColour.h"
#include "render/XFill.h"
#include "render/XFont.h"
#include "render/XPen.h"

class XCanvasController;
class XDefaultTool;
class XFig;
class XStatusHandler;
class XString;
class XTool;

class XEditContext
{
public:
    // Renderer choices: 1 paints with Cairo, any other value with the plain device-context painter.
    enum
    {
        RenderPlain = 0,
        RenderCairo = 1,
    };
    // The step snapping uses while the grid is switched off.
    static constexpr double looseSnapStep = 2.0;

    // Created on first use, destroyed by the runtime's exit handlers.
    static XEditContext& Get();

    XEditContext(const XEditContext&) = delete;
    XEditContext& operator=(const XEditContext&) = delete;

    // The tool a controller uses and the one that follows a finished tool: both are the shared default tool.
    XTool* GetTool() const;
    XTool* NextTool();
    // The same tool as the switch between selecting and drawing that the toolbar sets.
    XDefaultTool* GetDefaultTool() const;

    // Making the current controller current again does nothing. Otherwise the old one ends its text edit
    // (recorded in its own history), abandons any drag and resets its tool (CancelTool), and the
    // default tool moves to the new one (or to none).
    void SetCurrentController(XCanvasController* controller);
    XCanvasController* GetCurrentController() const { return currentController; }

    // The frame registers itself once its status bar exists and clears this before it is destroyed.
    void SetStatusSink(XStatusHandler* sink) { statusSink = sink; }
    XStatusHandler* GetStatusSink() const { return statusSink; }
    // Nothing without a sink.
    void ShowStatus(const XString& text) const;

    // Rounds both coordinates to the nearest multiple of the grid step, or of 2 while snapping is off:
    // v becomes step * trunc((v + step / 2) / step).
    void Snap(double& x, double& y) const;

    // The current default styles onto a new figure; null is ignored.
    void ApplyDefaults(XFig* fig) const;

    // Screen pixels between grid lines; values that are not finite and positive are ignored.
    double GetGridSize() const;
    void SetGridSize(double value);
    bool IsSnapToGrid() const { return snapToGrid; }
    void SetSnapToGrid(bool value) { snapToGrid = value; }

    const XPen& GetDefaultPen() const;
    void SetDefaultPen(const XPen& value);
    const XFill& GetDefaultFill() const;
    void SetDefaultFill(const XFill& value);
    const XFont& GetDefaultFont() const;
    void SetDefaultFont(const XFont& value);
    const XColour& GetDefaultTextColour() const;
    void SetDefaultTextColour(const XColour& value);
    // Toolkit alignment bits: 0x100 centre and 0x200 right horizontally, 0x800 middle and 0x400 bottom
    // vertically.
    int GetDefaultTextAlign() const;
    void SetDefaultTextAlign(int value);
    // Arrow-head kinds new connectors take at their start and end; 0 is none.
    int GetDefaultStartArrow() const { return defaultStartArrow; }
    int GetDefaultEndArrow() const { return defaultEndArrow; }
    void SetDefaultArrows(int start, int end);
    int GetDefaultAntialias() const;
    void SetDefaultAntialias(int value);

    // While true, a press on a port of a connectable shape starts a connection.
    bool IsAutoConnect() const { return autoConnect; }
    void SetAutoConnect(bool value) { autoConnect = value; }
    // 1 while the Rotate tool is chosen: selection handles then rotate.
    uint8_t GetHandleMode() const { return handleMode; }
    void SetHandleMode(uint8_t value) { handleMode = value; }
    uint8_t GetRenderMode() const { return renderMode; }
    void SetRenderMode(uint8_t value) { renderMode = value; }

private:
    XEditContext();
    // Releases the context's reference on the default tool.
    ~XEditContext();

    XDefaultTool* defaultTool;             // one reference held; shared by every controller's tool stack
    XTool* nextTool;                       // the default tool once asked for; holds no reference of its own
    bool snapToGrid;
    XCanvasController* currentController;  // not owned; its canvas clears it before destroying the controller
    XStatusHandler* statusSink;            // not owned; the main frame clears it before it is destroyed
    int defaultStartArrow;
    int defaultEndArrow;
    bool autoConnect;
    uint8_t handleMode;
    uint8_t renderMode;
};

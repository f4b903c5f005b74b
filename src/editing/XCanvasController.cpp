#include "editing/XCanvasController.h"

#include <cmath>

#include "core/XMatrix.h"
#include "core/XString.h"
#include "editing/XCanvasView.h"
#include "editing/XCmdManager.h"
#include "editing/XCommand.h"
#include "editing/XEditActions.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "editing/XTextEditGeometry.h"
#include "editing/XTextEditView.h"
#include "editing/XTool.h"
#include "editing/XToolStack.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigDefaults.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XGroupFig.h"
#include "render/XBufferedPainter.h"
#include "render/XCairoPainter.h"
#include "text/XTextTable.h"

X_IMPLEMENT_POOLED(XCanvasController, 2)

XCanvasController::XCanvasController(XCanvasView* view, XDrawing* drawing, XCmdManager* history)
    : view(view),
      drawing(drawing),
      history(history),
      selection(nullptr),
      tools(new XToolStack(this)),
      hoverFig(nullptr),
      textEditFig(nullptr),
      cursorLocked(false)
{
    drawing->IncRef();
    selection = new XSelection(this);
    SetTool(XEditContext::Get().GetTool());
    if (history != nullptr) {
        history->AddListener(this);
    }
}

XCanvasController::~XCanvasController()
{
    // The edit context must never point at a controller that is half gone.
    if (XEditContext::Get().GetCurrentController() == this) {
        XEditContext::Get().SetCurrentController(nullptr);
    }
    if (history != nullptr) {
        history->RemoveListener(this);
    }
    hoverFig = nullptr;
    // The view is going too: its editor is not asked for anything.
    if (textEditFig != nullptr) {
        textEditFig->SetTextVisible(true);
        textEditFig->Release();
        textEditFig = nullptr;
    }
    delete selection;
    delete tools;
    drawing->Release();
}

void XCanvasController::OnMouseDown(XMouseEvent& event)
{
    EndTextEdit();
    XEditContext::Get().SetCurrentController(this);
    ToCanvas(event);
    if (view != nullptr) {
        view->HoldPointer();
    }
    selection->OnMouseDown(event);
    tools->OnMouseDown(event);
}

void XCanvasController::OnMouseUp(XMouseEvent& event)
{
    if (view != nullptr) {
        view->ReleasePointer();
    }
    XEditContext::Get().SetCurrentController(this);
    ToCanvas(event);
    selection->OnMouseUp(event);
    tools->OnMouseUp(event);
}

void XCanvasController::OnMouseMove(XMouseEvent& event)
{
    XEditContext::Get().SetCurrentController(this);
    ToCanvas(event);
    TrackHover(event);
    UpdateTooltip();
    selection->OnMouseMove(event);
    tools->OnMouseMove(event);
}

void XCanvasController::OnMouseDoubleClick(XMouseEvent& event)
{
    ToCanvas(event);
    XEditContext::Get().SetCurrentController(this);
    selection->OnMouseDoubleClick(event);
    // A double-click that nothing else took opens the text of the figure under the pointer; the tools then
    // leave it alone.
    if (!event.consumed && BeginTextEdit(FigAt(event.x, event.y))) {
        event.consumed = true;
    }
    tools->OnMouseDoubleClick(event);
}

void XCanvasController::OnMouseEnter(XMouseEvent& event) {}

void XCanvasController::OnMouseLeave(XMouseEvent& event) {}

void XCanvasController::SetCursor(int id)
{
    if (cursorLocked || view == nullptr) {
        return;
    }
    view->ShowCursor(id);
}

void XCanvasController::Refresh()
{
    if (view != nullptr) {
        view->Repaint();
    }
}

void XCanvasController::Refresh(const XRect& area)
{
    if (view == nullptr) {
        return;
    }
    const XViewTransform transform = GetViewTransform();
    const XRect shown = transform.ToScreen(area);
    // figMargin holds the screen-sized marks at full scale and above; below it they reach farther in page units.
    const double grow = 1 + std::fmax(0.0, figMargin - transform.ToScreenLength(figMargin));
    const double left = std::floor(shown.x) - grow;
    const double top = std::floor(shown.y) - grow;
    const double right = std::ceil(shown.GetRight()) + grow;
    const double bottom = std::ceil(shown.GetBottom()) + grow;
    // A figure far off the page (or with a damaged box) is clamped to what a window can show at all.
    constexpr double limit = 1 << 24;
    const auto clamp = [](double v) { return std::isfinite(v) ? std::fmax(-limit, std::fmin(limit, v)) : 0.0; };
    const int x = int(clamp(left));
    const int y = int(clamp(top));
    view->RepaintArea(x, y, int(clamp(right)) - x, int(clamp(bottom)) - y);
}

void XCanvasController::RefreshFig(XFig* fig)
{
    if (fig != nullptr) {
        Refresh(FigArea(fig));
    }
}

XRect XCanvasController::FigArea(const XFig* fig)
{
    const XRect r = fig->GetRect();
    const XMatrix m = fig->GetFullTransform();
    const XPoint corners[] = {
        m.TransformPoint(XPoint(r.x, r.y)),
        m.TransformPoint(XPoint(r.GetRight(), r.y)),
        m.TransformPoint(XPoint(r.x, r.GetBottom())),
        m.TransformPoint(XPoint(r.GetRight(), r.GetBottom())),
        m.TransformPoint(fig->GetCenter()),
    };
    XRect area(corners[0].x, corners[0].y, 0, 0);
    for (const XPoint& p : corners) {
        area.Union(XRect(p.x, p.y, 0, 0));
    }
    const XPoint& shadow = fig->GetShadowOffset();
    const double margin = figMargin + std::fabs(fig->GetPen().GetWidth()) + std::fmax(std::fabs(shadow.x), std::fabs(shadow.y));
    return XRect(area.x - margin, area.y - margin, area.width + 2 * margin, area.height + 2 * margin);
}

void XCanvasController::PaintWindow(wxDC& dc)
{
    cairo_t* cr = XCairoPainter::ContextOf(dc);
    if (XEditContext::Get().GetRenderMode() == XEditContext::RenderCairo && cr != nullptr) {
        XCairoPainter painter(cr, true);
        PaintContent(painter);
    } else {
        XBufferedPainter painter(dc);
        PaintContent(painter);
    }
}

void XCanvasController::PaintContent(XPainter& painter)
{
    int width = 0;
    int height = 0;
    if (view != nullptr) {
        view->GetVisibleSize(width, height);
    }
    const XViewTransform transform = GetViewTransform();
    // The clip box is set in window pixels before the origin moves and the scale applies; read back, it is in
    // page units. Nothing is cleared first: the page layer covers the visible area.
    painter.SetClipRect(XRect(0, 0, width, height));
    const XPoint origin = transform.ToPage(XPoint(0, 0));
    painter.SetLogicalOrigin(origin.x, origin.y);
    painter.SetViewScale(transform.GetZoom());
    drawing->Paint(painter);
    tools->Paint(painter);
    selection->PaintHandles(painter);
}

void XCanvasController::Paint(wxDC& dc)
{
    XCairoPainter painter(XCairoPainter::ContextOf(dc), false);
    painter.SetNoBackground(true);
    drawing->Paint(painter);
}

XFig* XCanvasController::FigAt(const XPoint& p) const
{
    return drawing->FigAt(p);
}

XFig* XCanvasController::FigAt(double x, double y) const
{
    return drawing->FigAt(XPoint(x, y));
}

const XList<XFig*>& XCanvasController::GetFigs() const
{
    return drawing->GetFigs();
}

void XCanvasController::AddFig(XFig* fig)
{
    drawing->AddFig(fig);
    RefreshFig(fig);
}

void XCanvasController::RemoveFig(XFig* fig)
{
    if (fig != nullptr && fig == hoverFig) {
        hoverFig = nullptr;
    }
    drawing->RemoveFig(fig);
    RefreshFig(fig);
}

void XCanvasController::SetTool(XTool* tool)
{
    if (tool == nullptr) {
        return;
    }
    tools->Push(tool);
    tool->SetController(this);
    XEditContext::Get().ShowStatus(tool->GetStatusText());
}

void XCanvasController::ResetTool()
{
    XTool* old = tools->PopIfFinished();
    SetTool(XEditContext::Get().GetTool());
    XEditContext::Get().ShowStatus(XString(XTextTable::Core("sta.def.text")));
    // The reference the stack gave up with the old tool is dropped only now: if the old tool is the default
    // tool, SetTool has already put it back with a reference of its own.
    if (old != nullptr) {
        old->Release();
    }
    cursorLocked = false;
}

void XCanvasController::CancelTool()
{
    // A tool may drop its last reference while cancelling; each is held until all are done.
    XList<XTool*> held(tools->GetTools());
    for (XTool* tool : held) {
        tool->IncRef();
    }
    bool cancelled = false;
    for (auto* node = held.GetTail(); node != nullptr; node = node->prev) {
        cancelled = node->item->Cancel() || cancelled;
    }
    ResetTool();
    for (XTool* tool : held) {
        tool->Release();
    }
    if (cancelled) {
        Refresh();
    }
}

void XCanvasController::Execute(XCommand* cmd)
{
    if (history != nullptr) {
        history->Execute(cmd);
    } else {
        delete cmd;
    }
}

void XCanvasController::Snap(XPoint& p) const
{
    XEditContext::Get().Snap(p.x, p.y);
}

bool XCanvasController::BeginTextEdit(XFig* fig)
{
    XTextEditView* editor = view != nullptr ? view->GetTextEditView() : nullptr;
    if (fig == nullptr || editor == nullptr || fig->IsLocked() || !XTextEditGeometry::CarriesText(*fig)) {
        return false;
    }
    EndTextEdit();
    fig->IncRef();
    textEditFig = fig;
    fig->SetTextVisible(false);
    RefreshFig(fig);
    editor->Open(*fig);
    return true;
}

bool XCanvasController::EndTextEdit()
{
    if (textEditFig == nullptr) {
        return false;
    }
    XTextEditView* editor = view != nullptr ? view->GetTextEditView() : nullptr;
    const XString text = editor != nullptr ? XTextEditGeometry::NormaliseLineEnds(editor->GetEditedText())
                                           : textEditFig->GetText();
    XFig* fig = StopTextEdit();
    // A figure that left the page meanwhile lives on only in the history; nothing is recorded for it.
    if (Holds(GetFigs(), fig) && !XEditActions::ModifyFigProperty(*this, fig, XCmdPropModify::text,
                                                                  XCmdPropModify::Value::Of(text))) {
        RefreshFig(fig);
    }
    fig->Release();
    return true;
}

void XCanvasController::CancelTextEdit()
{
    if (XFig* fig = StopTextEdit()) {
        RefreshFig(fig);
        fig->Release();
    }
}

XFig* XCanvasController::StopTextEdit()
{
    XFig* fig = textEditFig;
    if (fig == nullptr) {
        return nullptr;
    }
    // Cleared first: closing the editor moves the focus, and nothing that follows may find the edit running.
    textEditFig = nullptr;
    if (XTextEditView* editor = view != nullptr ? view->GetTextEditView() : nullptr) {
        editor->Close();
    }
    // The hidden text is the edit's own state, undone even for a figure that left the page: the history may
    // bring it back.
    fig->SetTextVisible(true);
    return fig;
}

void XCanvasController::OnHistoryChanged(XCmdManager& changed, Change change)
{
    if (change == Change::undone || change == Change::redone) {
        Refresh();
    }
}

XViewTransform XCanvasController::GetViewTransform() const
{
    if (view == nullptr) {
        return XViewTransform();
    }
    int x = 0;
    int y = 0;
    view->GetScrollPosition(x, y);
    return XViewTransform(view->GetZoom(), x, y);
}

void XCanvasController::ToCanvas(XMouseEvent& event) const
{
    const XViewTransform transform = GetViewTransform();
    const XPoint p = transform.ToPage(XPoint(event.x, event.y));
    event.x = p.x;
    event.y = p.y;
    // Every hit test of this event (figures, ports, lines, handles) measures its screen-sized parts by this view.
    XFigDefaults::Instance().SetViewScale(transform.GetZoom());
}

void XCanvasController::TrackHover(XMouseEvent& event)
{
    // A figure that left the page by a way other than RemoveFig must not be told anything. It is compared, never
    // touched: it may be gone.
    if (hoverFig != nullptr && !Holds(GetFigs(), hoverFig)) {
        hoverFig = nullptr;
    }
    XFig* fig = FigAt(event.x, event.y);
    const bool follows = (fig != nullptr && fig->FollowsPointer()) || (hoverFig != nullptr && hoverFig->FollowsPointer());
    if (fig == hoverFig && !follows) {
        return;
    }
    if (hoverFig != nullptr) {
        hoverFig->OnMouseLeave(event);
    }
    if (fig != nullptr) {
        fig->OnMouseEnter(event);
    }
    // Only the two figures change: their ports light up or go out.
    if (hoverFig != nullptr && fig != nullptr) {
        XRect area = FigArea(hoverFig);
        area.Union(FigArea(fig));
        Refresh(area);
    } else {
        RefreshFig(hoverFig != nullptr ? hoverFig : fig);
    }
    hoverFig = fig;
}

bool XCanvasController::Holds(const XList<XFig*>& figs, const XFig* fig)
{
    for (XFig* held : figs) {
        if (held == fig) {
            return true;
        }
        if (held->IsKindOf(XGroupFig::ClassInfo()) && Holds(static_cast<XGroupFig*>(held)->GetChildren(), fig)) {
            return true;
        }
    }
    return false;
}

void XCanvasController::UpdateTooltip()
{
    const XString tip = hoverFig != nullptr && hoverFig->ShowsTooltip() ? hoverFig->GetTooltip() : XString();
    // Showing the same text again would restart the toolkit's tooltip on every motion.
    if (view == nullptr || tip == tooltip) {
        return;
    }
    tooltip = tip;
    view->ShowTooltip(tooltip);
}

/*
 * Plays numbered actions on a document as a user would and tests that the document still holds
 * together. Apply turns an action into mouse events, editing commands or calls on the project, and
 * reduces its raw numbers to choices that exist. Controller gives the canvas of the shown page and
 * makes it the current one in the shared XEditContext. CheckSound and CheckHistory compare against
 * the bytes that StartFrom stored when the document was new or last read back. Trouble met inside
 * an action waits in problem until CheckSound reports it.
 */
#include "walker/XEditWalker.h"

#include "core/XBuffer.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XClipboard.h"
#include "editing/XCmdCut.h"
#include "editing/XCmdManager.h"
#include "editing/XCmdPaste.h"
#include "editing/XDefaultTool.h"
#include "editing/XDrawFigTool.h"
#include "editing/XEditActions.h"
#include "editing/XEditContext.h"
#include "editing/XSelection.h"
#include "figures/XDrawing.h"
#include "figures/XFigLayer.h"
#include "figures/XLayer.h"
#include "figures/XMouseEvent.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"

#include <wx/event.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace
{
// The kinds a drawing tool makes on its own: every type but the point-less polyline, the group, the port and the
// connectors (made by connecting).
const int drawnTypes[] = {0, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                          26, 27, 28, 29, 30};
const int connectorTypes[] = {32, 33, 34, 35, 36, 37, 38, 39};
// The layer name counter every stored form is written with.
constexpr int storedLayerCounter = 1000;
// SelectMask looks at the first 12 figures only; later ones can still be reached through FigAt.
// The limit also keeps its shift below the 32 bits of the mask.
constexpr int figsAddressed = 12;

// How often users do each kind of thing, in the order of the kinds.
const int weights[XEditWalker::kindCount] = {
    14,  // create
    8,   // select
    10,  // move
    8,   // resize
    4,   // rotate
    8,   // connect
    4,   // group
    3,   // ungroup
    3,   // cut
    2,   // copy
    4,   // paste
    4,   // remove
    8,   // style
    3,   // order
    1,   // addPage
    1,   // deletePage
    1,   // reorderPages
    1,   // renamePage
    2,   // switchPage
    10,  // undo
    6,   // redo
    1,   // saveAndRead
};

// Indexed by kind and printed as source code by Describe, so a name in the wrong place would give
// rows that replay another action.
const char* const kindNames[XEditWalker::kindCount] = {
    "create", "select", "move", "resize", "rotate", "connect", "group", "ungroup", "cut", "copy", "paste",
    "remove", "style", "order", "addPage", "deletePage", "reorderPages", "renamePage", "switchPage", "undo", "redo",
    "saveAndRead",
};

template <typename T>
std::vector<T> Items(const XList<T>& list)
{
    std::vector<T> items;
    for (T item : list) {
        items.push_back(item);
    }
    return items;
}

// Gives a whole number from -range to range. With a range of 100 there are 201 results: 0 gives
// -100, 100 gives 0, 200 gives 100 and 201 starts again at -100.
double Offset(uint32_t value, int range)
{
    // Back to int before the subtraction, which would wrap round below zero in unsigned
    // arithmetic.
    return double(int(value % uint32_t(2 * range + 1)) - range);
}

// Every figure under `fig` (itself included): group members, and the ports of shapes.
void Collect(XFig* fig, std::vector<XFig*>& all)
{
    all.push_back(fig);
    if (auto* group = dynamic_cast<XGroupFig*>(fig)) {
        for (XFig* child : group->GetChildren()) {
            Collect(child, all);
        }
    }
    // Ports are gathered too because they are figures with ids of their own, which CheckSound
    // wants to be unique.
    if (auto* node = dynamic_cast<XNodeFig*>(fig)) {
        for (XPortFig* port : node->GetPorts()) {
            all.push_back(port);
        }
    }
}
}  // namespace

XEditWalker::Action XEditWalker::RandomAction(std::mt19937& random)
{
    int total = 0;
    for (int weight : weights) {
        total += weight;
    }
    int pick = int(random() % uint32_t(total));
    int kind = 0;
    // The weights add up to 106, so pick is 0 to 105 and the loop ends inside the table. A pick of
    // 25 loses 14 for create and 8 for select, and the 3 left is below 10: move.
    while (pick >= weights[kind]) {
        pick -= weights[kind];
        ++kind;
    }
    // A braced list is evaluated from left to right, which fixes the draw each field gets. In the
    // arguments of a plain function call the order would be open, and one seed could give
    // different walks.
    return {Kind(kind), uint32_t(random()), uint32_t(random()), uint32_t(random()), uint32_t(random())};
}

std::string XEditWalker::Describe(const Action& action)
{
    std::ostringstream line;
    line << "{XEditWalker::" << kindNames[action.kind] << ", " << action.a << "u, " << action.b << "u, " << action.c
         << "u, " << action.d << "u}";
    return line.str();
}

XEditWalker::XEditWalker()
{
    // The context is shared by all walkers, so an earlier one may have left other settings behind;
    // a replay must start from the same ones.
    XEditContext& context = XEditContext::Get();
    context.SetGridSize(10);
    context.SetSnapToGrid(true);
    context.SetHandleMode(0);
    context.GetDefaultTool()->SetMode(XDefaultTool::selectMode);
    StartFrom(XProject::NewDocument());
}

XEditWalker::~XEditWalker()
{
    // The controllers were built on the drawings and the history of the project, so they have to
    // go before it does.
    controllers.clear();
    project.reset();
}

// Takes ownership of next and makes it the base line for both checks. The clipboard is left alone,
// so figures copied from the old document can be pasted into the new one.
void XEditWalker::StartFrom(XProject* next)
{
    controllers.clear();
    project.reset(next);
    project->GetHistory().MarkSaved();
    saved = Stored();
}

// Makes the controller of a page when it is first needed and keeps it for later. Each call also
// sets the current controller, since the shown page may have changed after the last call.
XCanvasController& XEditWalker::Controller()
{
    XPage* page = project->GetPage(project->GetShownPage());
    std::unique_ptr<XCanvasController>& controller = controllers[page];
    // A page deleted for good may leave its address to a new page: the controller must show this page's drawing.
    if (!controller || controller->GetDrawing() != page->GetDrawing()) {
        controller.reset();
        controller = std::make_unique<XCanvasController>(nullptr, page->GetDrawing(), &project->GetHistory());
    }
    XEditContext::Get().SetCurrentController(controller.get());
    return *controller;
}

std::vector<XFig*> XEditWalker::Figs()
{
    return Items(Controller().GetFigs());
}

// Null when there are no figures. Otherwise any index works: 7 with three figures gives figure 1.
XFig* XEditWalker::FigAt(uint32_t index)
{
    const std::vector<XFig*> figs = Figs();
    return figs.empty() ? nullptr : figs[index % figs.size()];
}

// Bit i stands for figure i, so a mask of 5 selects figures 0 and 2, while 4096, with only bit 12
// set, leaves the selection empty.
void XEditWalker::SelectMask(uint32_t mask)
{
    const std::vector<XFig*> figs = Figs();
    XSelection& selection = *Controller().GetSelection();
    selection.Clear();
    for (size_t i = 0; i < figs.size() && i < figsAddressed; ++i) {
        if ((mask >> i) & 1u) {
            selection.Select(figs[i], false);
        }
    }
}

void XEditWalker::Press(double x, double y)
{
    wxMouseEvent source(wxEVT_LEFT_DOWN);
    source.m_leftDown = true;
    XMouseEvent event(XMouseEvent::Down, x, y, &source);
    Controller().OnMouseDown(event);
}

void XEditWalker::Drag(double x, double y)
{
    wxMouseEvent source(wxEVT_MOTION);
    // wxWidgets counts a motion as a drag only while the event says that a button is held.
    source.m_leftDown = true;
    XMouseEvent event(XMouseEvent::Move, x, y, &source);
    Controller().OnMouseMove(event);
}

void XEditWalker::Release(double x, double y)
{
    wxMouseEvent source(wxEVT_LEFT_UP);
    XMouseEvent event(XMouseEvent::Up, x, y, &source);
    Controller().OnMouseUp(event);
}

// Plays one whole gesture, with a stop halfway so that there is a movement under way before the
// end. From (300, 200) by (40, -20) it moves to (320, 190) and (340, 180) and lets go there. With
// no distance it is a click.
void XEditWalker::DragFrom(double x, double y, double dx, double dy)
{
    Press(x, y);
    Drag(x + dx / 2, y + dy / 2);
    Drag(x + dx, y + dy);
    Release(x + dx, y + dy);
}

void XEditWalker::Connect(uint32_t from, uint32_t to, uint32_t ports, uint32_t type)
{
    std::vector<XNodeFig*> nodes;
    for (XFig* fig : Figs()) {
        // Shapes without ports are left out, as the port is picked by a remainder, which would
        // divide by zero.
        if (auto* node = dynamic_cast<XNodeFig*>(fig); node != nullptr && !node->GetPorts().IsEmpty()) {
            nodes.push_back(node);
        }
    }
    if (nodes.size() < 2) {
        return;
    }
    XNodeFig* a = nodes[from % nodes.size()];
    XNodeFig* b = nodes[to % nodes.size()];
    const std::vector<XPortFig*> portsA = Items(a->GetPorts());
    const std::vector<XPortFig*> portsB = Items(b->GetPorts());
    const XPoint start = portsA[ports % portsA.size()]->GetCenterPoint();
    // Higher bits choose the end port, so that it varies apart from the start port: 515 with four
    // ports each gives port 3 at the start and port 2 at the end.
    const XPoint end = portsB[(ports >> 8) % portsB.size()]->GetCenterPoint();
    XEditContext::Get().GetDefaultTool()->GetDrawTool().SetFigType(
        connectorTypes[type % std::size(connectorTypes)]);
    // The automatic connection starts from a port of a shape that is not selected.
    Controller().GetSelection()->Clear();
    DragFrom(start.x, start.y, end.x - start.x, end.y - start.y);
}

// Builds a value of the sort the property takes and applies it to the selection, which the caller
// has to set first. All parts of the value are cut from the one number, so the same number gives
// the same style again.
void XEditWalker::Style(uint32_t kind, uint32_t value)
{
    using Prop = XCmdPropModify;
    const XColour colour(uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16));
    Prop::Value v;
    switch (Prop::Kind(kind % Prop::kindCount)) {
    case Prop::pen: v = Prop::Value::Of(XPen(colour, 1 + value % 6, int16_t(value % 11))); break;
    case Prop::fill: v = Prop::Value::Of(XFill(colour, XColour::Black(), int16_t(value % 8))); break;
    case Prop::font:
    case Prop::fontAndTextColour: {
        const XFont font(XString(value % 2 ? "Sans 9" : "Serif Bold 14"));
        v = kind % Prop::kindCount == Prop::font ? Prop::Value::Of(font) : Prop::Value::Of(font, colour);
        break;
    }
    case Prop::pointSize: v = Prop::Value::Number(int32_t(5 + value % 40)); break;
    case Prop::fontWeight: v = Prop::Value::Number(value % 2 ? 400 : 700); break;
    case Prop::fontStyle: v = Prop::Value::Number(int32_t(value % 3)); break;
    case Prop::underline:
    case Prop::shadow:
    case Prop::locked: v = Prop::Value::Flag(value % 2 == 0); break;
    case Prop::faceName: v = Prop::Value::Of(XString(value % 2 ? "Serif" : "Sans")); break;
    case Prop::text: v = Prop::Value::Of(XString(value % 3 == 0 ? "" : value % 3 == 1 ? "文字" : "two\nlines")); break;
    case Prop::textColour:
    case Prop::lineColour:
    case Prop::fillColour: v = Prop::Value::Of(colour); break;
    // The two remainders land in separate bits and can be added: 5 gives 2 * 0x100 + 1 * 0x400 =
    // 0x600.
    case Prop::textAlign: v = Prop::Value::Number(int32_t((value % 3) * 0x100 + (value / 3 % 3) * 0x400)); break;
    case Prop::lineStyle: v = Prop::Value::Number(int32_t(value % 11)); break;
    case Prop::lineWidth: v = Prop::Value::Width(double(value % 8)); break;
    case Prop::fillType: v = Prop::Value::Number(int32_t(value % 8)); break;
    case Prop::arrowEnds: v = Prop::Value::Arrows(int(value % 6), int(value / 6 % 6)); break;
    }
    XEditActions::ModifyProperty(Controller(), Prop::Kind(kind % Prop::kindCount), v);
}

void XEditWalker::Paste(uint32_t where)
{
    if (clipboard.Length() == 0) {
        return;
    }
    XList<XFig*> figs;
    if (!XClipboard::ReadFigs(clipboard.Data(), size_t(clipboard.Length()), 200 + where % 400,
                              150 + (where >> 10) % 300, figs)) {
        problem = "what was copied does not paste";
        return;
    }
    XCanvasController& controller = Controller();
    controller.Execute(new XCmdPaste(controller.GetDrawing()->GetCurrentLayer(), figs));
    // Released only after the command has run, since it is handed the same figures.
    for (XFig* fig : figs) {
        fig->Release();
    }
}

void XEditWalker::SaveAndRead()
{
    // Has to be stored first: StartFrom destroys the old project and overwrites saved.
    const XByteArray before = Stored();
    XByteArray bytes;
    {
        XBuffer buffer(&bytes);
        buffer.Open(XIODevice::WriteOnly);
        XDataOutputStream out(&buffer);
        if (!project->Write(out)) {
            problem = "the document could not be written";
            return;
        }
    }
    XBuffer buffer(bytes);
    buffer.Open(XIODevice::ReadOnly);
    XDataInputStream in(&buffer);
    auto* read = new XProject();
    XString error;
    if (!read->Read(in, error)) {
        delete read;
        problem = std::string("the document written does not read: ") + error.CStr();
        return;
    }
    // From here on read belongs to the walker. It brings its own history, so steps made before the
    // reading can no longer be undone.
    StartFrom(read);
    if (saved.Length() != before.Length()) {
        problem = "the document read again does not store as many bytes as were written";
    }
}

// Gives the pages, in order, as bytes, so that two states can be compared. The global layer
// counter is held at a fixed number while writing, so that its value alone cannot make equal
// documents differ, and is put back so that storing has no effect on the walk.
XByteArray XEditWalker::Stored() const
{
    XByteArray bytes;
    XBuffer buffer(&bytes);
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    const int counter = XFigLayer::GetLayerCounter();
    XFigLayer::SetLayerCounter(storedLayerCounter);
    for (int i = 0; i < project->GetPageCount(); ++i) {
        project->GetPage(i)->Write(out);
    }
    XFigLayer::SetLayerCounter(counter);
    return bytes;
}

void XEditWalker::Apply(const Action& action)
{
    XDefaultTool& tool = *XEditContext::Get().GetDefaultTool();
    const uint32_t a = action.a;
    const uint32_t b = action.b;
    const uint32_t c = action.c;
    const uint32_t d = action.d;
    switch (action.kind) {
    case create:
        tool.GetDrawTool().SetFigType(drawnTypes[a % std::size(drawnTypes)]);
        tool.SetMode(XDefaultTool::createMode);
        // A click without dragging makes a figure of the default size.
        DragFrom(200 + b % 500, 150 + c % 400, d % 4 == 0 ? 0 : Offset(d, 120), d % 4 == 0 ? 0 : Offset(d >> 8, 90));
        // The other actions drag in select mode, so create mode must not outlast this one.
        tool.SetMode(XDefaultTool::selectMode);
        break;
    case select:
        SelectMask(a);
        break;
    case move:
        if (XFig* fig = FigAt(a)) {
            const XPoint centre = fig->GetCenterPoint();
            DragFrom(centre.x, centre.y, Offset(b, 100), Offset(c, 100));
        }
        break;
    case resize:
    case rotate:
        if (XFig* fig = FigAt(a)) {
            Controller().GetSelection()->Select(fig, true);
            const XRect r = fig->GetRect();
            // Three by three points of the frame: a b of 5 gives the right edge at middle height,
            // a b of 4 the centre.
            const double xs[] = {r.x, r.x + r.width / 2, r.x + r.width};
            const double ys[] = {r.y, r.y + r.height / 2, r.y + r.height};
            XEditContext::Get().SetHandleMode(action.kind == rotate ? 1 : 0);
            DragFrom(xs[b % 3], ys[(b / 3) % 3], Offset(c, 80), Offset(d, 80));
            // Back to the mode the constructor set, which later gestures count on.
            XEditContext::Get().SetHandleMode(0);
        }
        break;
    case connect:
        Connect(a, b, c, d);
        break;
    case group:
        SelectMask(a);
        XEditActions::Group(Controller());
        break;
    case ungroup:
        Controller().GetSelection()->Select(FigAt(a), true);
        XEditActions::Ungroup(Controller());
        break;
    case cut:
    case copy: {
        SelectMask(a);
        XCanvasController& controller = Controller();
        const XList<XFig*> figs = controller.GetSelection()->GetTopLevelFigs();
        // With nothing selected the clipboard keeps what it had.
        if (figs.IsEmpty()) {
            break;
        }
        clipboard = XClipboard::WriteFigs(figs);
        if (action.kind == cut) {
            controller.Execute(new XCmdCut(controller.GetDrawing()->GetCurrentLayer(), figs));
        }
        break;
    }
    case paste:
        Paste(a);
        break;
    case remove:
        SelectMask(a);
        XEditActions::Delete(Controller());
        break;
    case style:
        SelectMask(a);
        Style(b, c);
        break;
    case order:
        SelectMask(a);
        XEditActions::Order(Controller(), XCmdOrder::Kind(b % 4));
        break;
    case addPage:
        project->AddPage();
        break;
    case deletePage:
        project->DeletePage(int(a % uint32_t(project->GetPageCount())));
        break;
    case reorderPages: {
        const int count = project->GetPageCount();
        XArray<int> order;
        for (int i = 0; i < count; ++i) {
            // Turns the order round by a places, which gives each page once for any a: 1 with four
            // pages gives 1, 2, 3, 0.
            order.Append((i + int(a % uint32_t(count))) % count);
        }
        project->ReorderPages(order);
        break;
    }
    case renamePage:
        project->RenamePage(int(a % uint32_t(project->GetPageCount())),
                            XString(("页" + std::to_string(b % 5)).c_str()));
        break;
    case switchPage:
        project->SwitchPage(int(a % uint32_t(project->GetPageCount())));
        break;
    case undo:
        project->GetHistory().Undo();
        break;
    case redo:
        project->GetHistory().Redo();
        break;
    case saveAndRead:
        SaveAndRead();
        break;
    case kindCount:
        break;
    }
}

std::string XEditWalker::CheckSound()
{
    if (!problem.empty()) {
        return problem;
    }
    // Kept across the pages: a figure or an id may occur once in the whole document, not once per
    // page.
    std::set<const XFig*> placed;
    std::set<int32_t> ids;
    for (int i = 0; i < project->GetPageCount(); ++i) {
        const std::string page = "page " + std::to_string(i + 1) + ": ";
        std::vector<XFig*> all;
        std::vector<XFig*> topLevel;
        for (XLayer* layer : project->GetPage(i)->GetDrawing()->GetLayers()) {
            for (XFig* fig : layer->GetFigs()) {
                topLevel.push_back(fig);
                Collect(fig, all);
            }
        }
        // Holds this page alone, so a connector to a figure of another page is found out.
        const std::set<const XFig*> onPage(all.begin(), all.end());
        // An ungrouped figure still names its group, which is off the page until a redo brings it back.
        for (XFig* fig : topLevel) {
            if (onPage.count(fig->GetParent()) != 0) {
                return page + "a figure of a layer is also in a group of the page";
            }
        }
        for (XFig* fig : all) {
            if (!placed.insert(fig).second) {
                return page + "a figure is in two places";
            }
            if (!ids.insert(fig->GetId()).second) {
                return page + "two figures have the id " + std::to_string(fig->GetId());
            }
            if (auto* group = dynamic_cast<XGroupFig*>(fig)) {
                for (XFig* child : group->GetChildren()) {
                    if (child->GetParent() != group) {
                        return page + "a group member's parent is not its group";
                    }
                }
            }
            auto* edge = dynamic_cast<XEdgeFig*>(fig);
            if (edge == nullptr) {
                continue;
            }
            // Both ends follow the same rules. A free end has no figure and is passed over, and an
            // attached end may have no port.
            for (const auto& [node, port] : {std::pair(edge->GetStartFig(), edge->GetStartPort()),
                                             std::pair(edge->GetEndFig(), edge->GetEndPort())}) {
                if (node == nullptr) {
                    continue;
                }
                if (onPage.count(node) == 0) {
                    return page + "a connector is attached to a figure that is not on its page";
                }
                if (port != nullptr && !node->GetPorts().Contains(port)) {
                    return page + "a connector is attached to a port its figure does not have";
                }
            }
        }
    }
    // A step and its opposite (a figure drawn and deleted) may leave the very document saved, marked modified.
    if (!project->IsModified() && !(Stored() == saved)) {
        return "the document differs from the one saved but is not marked modified";
    }
    return std::string();
}

// Undoes and redoes the whole history and, when all is well, leaves the document as it found it,
// so a walk can go on.
std::string XEditWalker::CheckHistory()
{
    XCmdManager& history = project->GetHistory();
    const XByteArray now = Stored();
    // Fixed before undoing starts, and only these steps are redone: with 7 steps to undo and 2
    // that the walk itself had undone, 7 go back and forth and the 2 stay undone.
    const int steps = history.GetUndoCount();
    for (int i = 0; i < steps; ++i) {
        history.Undo();
    }
    // The bytes in saved date from the start of this project's history, so undoing everything must
    // lead back to them.
    if (!(Stored() == saved)) {
        return "undoing every step does not give the document saved";
    }
    for (int i = 0; i < steps; ++i) {
        history.Redo();
    }
    if (!(Stored() == now)) {
        return "undoing and redoing every step does not give the document back";
    }
    return std::string();
}

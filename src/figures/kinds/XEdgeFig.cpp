/*
 * Implements a connector as a wrapper around an inner path figure, to which it passes geometry,
 * style, text and mouse events. Around that path it keeps what makes it a connector: the shapes
 * and ports at its two ends and an optional arrow head at each. MakePath has to run before nearly
 * anything else, since the forwarding methods use the path unchecked. Changes to the geometry
 * mostly end in UpdateEnds, which puts attached ends back on their ports, or in OnChildChanged,
 * which copies the path's box into the connector and tells the parent. Attach and HoldHead are the
 * single places where shape links and head references change hands.
 */
#include "figures/kinds/XEdgeFig.h"

#include <new>

#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "figures/XFigDefaults.h"
#include "figures/XFigFactory.h"
#include "figures/XReadContext.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeGeomState.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "render/XPainter.h"

X_IMPLEMENT_CLASS(XEdgeFig, XFig)

namespace {

// Reads one head entry: its kind, then its record unless the kind is noHead. True with `head` null for none.
bool ReadHead(XDataInputStream& in, XArrowHead*& head)
{
    // Cleared first so that the caller finds null after a failure as well as for noHead.
    head = nullptr;
    int32_t kind = XArrowHead::noHead;
    in.ReadInt32(kind);
    if (in.HasFailed()) {
        return false;
    }
    if (kind == XArrowHead::noHead) {
        return true;
    }
    XArrowHead* made = XArrowHead::CreateArrowHead(kind);
    if (made == nullptr) {
        return in.Reject();
    }
    // Takes a reference before reading, so that Release can dispose of the head if its record is
    // refused. On success that reference passes to the caller, who must release it.
    made->IncRef();
    if (!made->Read(in)) {
        made->Release();
        return in.Reject();
    }
    head = made;
    return true;
}

void WriteHead(XDataOutputStream& out, const XArrowHead* head)
{
    // A missing head is stored as the kind noHead with nothing after it, which is how ReadHead
    // knows not to expect sizes.
    if (head == nullptr) {
        out.WriteInt32(XArrowHead::noHead);
        return;
    }
    out.WriteInt32(head->GetKind());
    head->Write(out);
}

}  // namespace

XEdgeFig::XEdgeFig(int figType, double x, double y, double w, double h)
    : XFig(x, y, w, h),
      path(nullptr),
      startPort(nullptr),
      endPort(nullptr),
      startFig(nullptr),
      endFig(nullptr),
      startArrow(nullptr),
      endArrow(nullptr)
{
    // The path is still null at this point; MakePath creates it in a separate step.
    type = figType;
    name = XFigFactory::Instance().GetTypeName(figType);
}

XEdgeFig::XEdgeFig(const XEdgeFig& other)
    : XFig(other),
      path(nullptr),
      startPort(nullptr),
      endPort(nullptr),
      startFig(nullptr),
      endFig(nullptr),
      startArrow(nullptr),
      endArrow(nullptr)
{
    // The copy gets its own path and its own heads, but stays unattached: shapes and ports are
    // left null, so no shape has the copy in its list of edges.
    path = other.path->Clone();
    if (path == nullptr) {
        throw std::bad_alloc();
    }
    path->IncRef();
    if (other.startArrow != nullptr) {
        SetStartArrow(other.startArrow->Clone());
    }
    if (other.endArrow != nullptr) {
        SetEndArrow(other.endArrow->Clone());
    }
}

XEdgeFig::~XEdgeFig()
{
    // Leaves the shapes first, so that none keeps a dead connector in its list. If both ends are
    // on one shape, the first call leaves the entry in place and the second removes it.
    SetStartFig(nullptr);
    SetEndFig(nullptr);
    if (path != nullptr) {
        path->Release();
    }
    // Goes through the setters rather than a bare Release because a head can outlive the connector
    // in a saved geometry state, and its owner pointer must then be cleared.
    SetStartArrow(nullptr);
    SetEndArrow(nullptr);
}

void XEdgeFig::MakePath()
{
    XFig* made = CreatePath(x, y, w, h);
    if (made == nullptr) {
        throw std::bad_alloc();
    }
    // Expects path to be null, since an earlier path is not released here. The box is taken at the
    // end because the path may not fill exactly the box it was given.
    path = made;
    path->IncRef();
    TakePathBox();
}

void XEdgeFig::TakeDefaultArrows()
{
    const XFigDefaults& defaults = XFigDefaults::Instance();
    const int startKind = defaults.GetStartArrow();
    const int endKind = defaults.GetEndArrow();
    // In the defaults 0 means no head, whereas CreateArrowHead knows only noHead for that. Without
    // the test, 0 would give a head object that draws nothing.
    SetStartArrow(startKind != 0 ? XArrowHead::CreateArrowHead(startKind) : nullptr);
    SetEndArrow(endKind != 0 ? XArrowHead::CreateArrowHead(endKind) : nullptr);
}

bool XEdgeFig::Contains(double px, double py) const
{
    return path->Contains(px, py);
}

bool XEdgeFig::Contains(const XPoint& p) const
{
    return path->Contains(p);
}

const XPen& XEdgeFig::GetPen() const
{
    // Readers get the path's pen, and the arrow heads take their width and colour from here
    // through their owner.
    return path->GetPen();
}

void XEdgeFig::SetPen(const XPen& value)
{
    // Set on both figures: the path is the one drawn and asked, while the connector's own copy is
    // kept in step with it. SetFill, SetAntialias, SetFont and SetTextColour work the same way.
    XFig::SetPen(value);
    path->SetPen(value);
}

const XFill& XEdgeFig::GetFill() const
{
    return path->GetFill();
}

void XEdgeFig::SetFill(const XFill& value)
{
    XFig::SetFill(value);
    path->SetFill(value);
}

void XEdgeFig::SetAntialias(int mode)
{
    XFig::SetAntialias(mode);
    path->SetAntialias(mode);
}

int XEdgeFig::GetAntialias() const
{
    return path->GetAntialias();
}

bool XEdgeFig::HitTest(double px, double py) const
{
    return path->HitTest(px, py);
}

void XEdgeFig::Draw(XPainter& painter)
{
    const XMatrix pathTransform = path->GetFullTransform();
    // Shadows of the heads are painted before the path and the heads themselves, so that they lie
    // underneath. A translation by the shadow offset is combined with the path's transform for
    // this pass only.
    if (path->HasShadow() && (startArrow != nullptr || endArrow != nullptr)) {
        const XPoint& offset = path->GetShadowOffset();
        painter.SetTransform(pathTransform.Multiply(XMatrix(1.0, 0.0, 0.0, 1.0, offset.x, offset.y)));
        if (startArrow != nullptr) {
            startArrow->DrawShadow(painter, *path, true, path->GetShadowFill());
        }
        if (endArrow != nullptr) {
            endArrow->DrawShadow(painter, *path, false, path->GetShadowFill());
        }
    }
    path->Draw(painter);
    if (startArrow == nullptr && endArrow == nullptr) {
        return;
    }
    // Set afresh because the shadow pass used a shifted transform and the path has drawn since.
    // Heads take their points from the path's own coordinates, so they need the path's full
    // transform.
    painter.SetTransform(pathTransform);
    if (startArrow != nullptr) {
        startArrow->DrawAtStart(painter, *path);
    }
    if (endArrow != nullptr) {
        endArrow->DrawAtEnd(painter, *path);
    }
}

bool XEdgeFig::IsInsideRect(const XRect& r) const
{
    return path->IsInsideRect(r);
}

bool XEdgeFig::IsPointBased() const
{
    return path->IsPointBased();
}

XRect XEdgeFig::GetRect() const
{
    return path->GetRect();
}

void XEdgeFig::SetRect(double nx, double ny, double nw, double nh)
{
    // The path may move its end points to fit the new box, so UpdateEnds then returns attached
    // ends to their ports and refreshes the connector's box. Move, Rotate, Shear and SetTransform
    // follow the same pattern.
    path->SetRect(nx, ny, nw, nh);
    UpdateEnds();
}

XRect XEdgeFig::GetTextRect() const
{
    return path->GetTextRect();
}

void XEdgeFig::Move(double dx, double dy)
{
    path->Move(dx, dy);
    UpdateEnds();
}

void XEdgeFig::Rotate(double degrees, double px, double py)
{
    path->Rotate(degrees, px, py);
    UpdateEnds();
}

void XEdgeFig::SetCenter(double px, double py)
{
    path->SetCenter(px, py);
}

XPoint XEdgeFig::GetCenter() const
{
    return path->GetCenter();
}

void XEdgeFig::Shear(double a, double b, double px, double py)
{
    path->Shear(a, b, px, py);
    UpdateEnds();
}

void XEdgeFig::OnChildChanged()
{
    // The order matters: the path settles first, then its box is copied, and only then is the
    // parent told, so that it finds the new box when it asks.
    path->OnChildChanged();
    TakePathBox();
    if (parent != nullptr) {
        parent->OnChildChanged();
    }
}

void XEdgeFig::SetRectFromCorners(double x1, double y1, double x2, double y2)
{
    path->SetRectFromCorners(x1, y1, x2, y2);
    // The connector's own box is stored with it and must be the path's, as a read makes it.
    OnChildChanged();
}

XPoint XEdgeFig::GetCenterPoint() const
{
    return path->GetCenterPoint();
}

int XEdgeFig::GetPointCount() const
{
    return path->GetPointCount();
}

XArray<XPoint> XEdgeFig::GetPoints() const
{
    return path->GetPoints();
}

void XEdgeFig::SetPoint(int index, double px, double py, int* heldIndex)
{
    path->SetPoint(index, px, py, heldIndex);
    // Calls OnChildChanged and not UpdateEnds, so this method does not pull an edited end point
    // back to its port. MovePoint does the same, which also lets UpdateEnds use the path's
    // MovePoint without looping.
    OnChildChanged();
}

void XEdgeFig::MovePoint(int index, double px, double py)
{
    path->MovePoint(index, px, py);
    OnChildChanged();
}

XPoint XEdgeFig::GetPoint(int index) const
{
    return path->GetPoint(index);
}

void XEdgeFig::GetPerimeterPoint(double d, XPoint& out) const
{
    path->GetPerimeterPoint(d, out);
}

double XEdgeFig::GetPerimeterLength() const
{
    return path->GetPerimeterLength();
}

void XEdgeFig::Write(XDataOutputStream& out) const
{
    XFig::Write(out);
    // Ends are stored as ids, with 0 for none. Read takes the fields in this same order: start
    // shape, start port, end shape, end port, the two heads, then the path.
    out.WriteInt32(startFig != nullptr ? startFig->GetId() : 0);
    out.WriteInt32(startPort != nullptr ? startPort->GetId() : 0);
    out.WriteInt32(endFig != nullptr ? endFig->GetId() : 0);
    out.WriteInt32(endPort != nullptr ? endPort->GetId() : 0);
    WriteHead(out, startArrow);
    WriteHead(out, endArrow);
    XFigFactory::Instance().WriteFig(out, path);
}

bool XEdgeFig::Read(XDataInputStream& in, XReadContext& context)
{
    if (!XFig::Read(in, context)) {
        return false;
    }
    int32_t startFigId = 0;
    int32_t startPortId = 0;
    int32_t endFigId = 0;
    int32_t endPortId = 0;
    in.ReadInt32(startFigId).ReadInt32(startPortId).ReadInt32(endFigId).ReadInt32(endPortId);
    if (in.HasFailed()) {
        return false;
    }
    // A port with no shape to belong to would leave the connector half attached.
    if ((startPortId != 0 && startFigId == 0) || (endPortId != 0 && endFigId == 0)) {
        return in.Reject();
    }
    XArrowHead* storedStart = nullptr;
    XArrowHead* storedEnd = nullptr;
    if (!ReadHead(in, storedStart)) {
        return false;
    }
    if (!ReadHead(in, storedEnd)) {
        // The first head still carries the reference ReadHead took, which nobody else would drop
        // on this way out.
        if (storedStart != nullptr) {
            storedStart->Release();
        }
        return false;
    }
    // The stored heads replace whatever heads the connector was made with, none included.
    SetStartArrow(storedStart);
    // Each setter adds a reference of its own, so the one from ReadHead is given back below. A
    // head's count goes from 1 to 2 here and returns to 1, held by the connector alone.
    SetEndArrow(storedEnd);
    if (storedStart != nullptr) {
        storedStart->Release();
    }
    if (storedEnd != nullptr) {
        storedEnd->Release();
    }
    int32_t pathType = XFigFactory::noType;
    in.ReadInt32(pathType);
    if (in.HasFailed()) {
        return false;
    }
    // The path is read into the one the connector made, which must be of the stored type.
    if (pathType != path->GetType() || !context.EnterNesting()) {
        return in.Reject();
    }
    // The result is kept in a variable so that the nesting level is left even when the path fails
    // to read.
    const bool pathRead = path->Read(in, context);
    context.LeaveNesting();
    if (!pathRead) {
        return in.Reject();
    }
    TakePathBox();
    // Drops any earlier attachment, so that the ends are empty until the references below fill
    // them in.
    SetStartFig(nullptr);
    SetEndFig(nullptr);
    startPort = nullptr;
    endPort = nullptr;
    // Only ids are known here, so each end is filled in by a callback given the object itself. The
    // callbacks hold this, so the connector must still exist when they run. The cast needs a
    // target of the class named in the call.
    context.AddRequiredReference(XReadContext::ConnectorStartFigRef, startFigId, XNodeFig::ClassInfo(),
                                 [this](XObject* target) {
                                     SetStartFig(static_cast<XNodeFig*>(target));
                                     return true;
                                 });
    context.AddRequiredReference(XReadContext::ConnectorEndFigRef, endFigId, XNodeFig::ClassInfo(),
                                 [this](XObject* target) {
                                     SetEndFig(static_cast<XNodeFig*>(target));
                                     return true;
                                 });
    // A port must be one of the shape's at the same end: any other would be left pointing at a port that dies
    // with a shape this connector does not hear from.
    context.AddRequiredReference(XReadContext::ConnectorStartPortRef, startPortId, XPortFig::ClassInfo(),
                                 [this](XObject* target) {
                                     auto* port = static_cast<XPortFig*>(target);
                                     // Relies on the start shape having been set already: if the
                                     // port's callback came first, startFig would be null and the
                                     // reference refused.
                                     if (startFig == nullptr || !startFig->GetPorts().Contains(port)) {
                                         return false;
                                     }
                                     startPort = port;
                                     return true;
                                 });
    context.AddRequiredReference(XReadContext::ConnectorEndPortRef, endPortId, XPortFig::ClassInfo(),
                                 [this](XObject* target) {
                                     auto* port = static_cast<XPortFig*>(target);
                                     if (endFig == nullptr || !endFig->GetPorts().Contains(port)) {
                                         return false;
                                     }
                                     endPort = port;
                                     return true;
                                 });
    return true;
}

XGeomState* XEdgeFig::SaveGeometry() const
{
    // The path's state belongs to this method until the connector's state has been built around
    // it, hence the delete if that allocation fails.
    XGeomState* pathState = path->SaveGeometry();
    try {
        return new XEdgeGeomState(XGeomState(x, y, w, h, cx, cy, transform), pathState, startFig, startPort, endFig,
                                  endPort, startArrow, endArrow);
    } catch (const std::bad_alloc&) {
        delete pathState;
        throw;
    }
}

void XEdgeFig::RestoreGeometry(const XGeomState* state)
{
    if (state == nullptr) {
        return;
    }
    // A state of any other kind is taken as one for the path alone; shapes, ports and heads then
    // stay as they are.
    if (!state->IsKindOf(XEdgeGeomState::ClassInfo())) {
        path->RestoreGeometry(state);
        OnChildChanged();
        return;
    }
    const auto* saved = static_cast<const XEdgeGeomState*>(state);
    // Goes through the setters so that the shapes' lists of edges follow the restored ends. An end
    // that has not changed is left alone by Attach.
    SetStartFig(saved->startFig);
    SetEndFig(saved->endFig);
    startPort = saved->startPort;
    endPort = saved->endPort;
    SetStartArrow(saved->startArrow);
    SetEndArrow(saved->endArrow);
    path->RestoreGeometry(saved->pathState);
    // Does not use UpdateEnds, which would move the end points to where the ports are now instead
    // of keeping the restored ones. The connector's box is taken from the path again, not from the
    // saved state.
    OnChildChanged();
}

void XEdgeFig::SetTransform(const XMatrix& m)
{
    path->SetTransform(m);
    UpdateEnds();
}

const XString& XEdgeFig::GetText() const
{
    return path->GetText();
}

void XEdgeFig::SetText(const XString& value)
{
    path->SetText(value);
}

int XEdgeFig::GetTextAlign() const
{
    return path->GetTextAlign();
}

void XEdgeFig::SetTextAlign(int align)
{
    path->SetTextAlign(align);
}

void XEdgeFig::SetFont(const XFont& value)
{
    XFig::SetFont(value);
    path->SetFont(value);
}

const XFont& XEdgeFig::GetFont() const
{
    return path->GetFont();
}

void XEdgeFig::SetTextColour(const XColour& colour)
{
    XFig::SetTextColour(colour);
    path->SetTextColour(colour);
}

const XColour& XEdgeFig::GetTextColour() const
{
    return path->GetTextColour();
}

void XEdgeFig::SetTextVisible(bool visible)
{
    path->SetTextVisible(visible);
}

int XEdgeFig::GetControlHandleCount() const
{
    return path->GetControlHandleCount();
}

XPoint XEdgeFig::GetControlHandle(int index) const
{
    return path->GetControlHandle(index);
}

void XEdgeFig::MoveControlHandle(int index, double px, double py)
{
    path->MoveControlHandle(index, px, py);
}

const XFill& XEdgeFig::GetShadowFill() const
{
    return path->GetShadowFill();
}

void XEdgeFig::SetShadowFill(const XFill& value)
{
    path->SetShadowFill(value);
}

void XEdgeFig::SetShadow(bool value)
{
    path->SetShadow(value);
}

bool XEdgeFig::HasShadow() const
{
    return path->HasShadow();
}

const XPoint& XEdgeFig::GetShadowOffset() const
{
    return path->GetShadowOffset();
}

void XEdgeFig::SetShadowOffset(const XPoint& offset)
{
    path->SetShadowOffset(offset);
}

void XEdgeFig::OnMouseDown(XMouseEvent& event)
{
    path->OnMouseDown(event);
}

void XEdgeFig::OnMouseUp(XMouseEvent& event)
{
    path->OnMouseUp(event);
    // A drag may have changed the path, so the connector's box and the parent are brought up to
    // date once the button is released, not on each mouse move.
    OnChildChanged();
}

void XEdgeFig::OnMouseMove(XMouseEvent& event)
{
    path->OnMouseMove(event);
}

void XEdgeFig::OnMouseEnter(XMouseEvent& event)
{
    path->OnMouseEnter(event);
}

void XEdgeFig::OnMouseLeave(XMouseEvent& event)
{
    path->OnMouseLeave(event);
}

void XEdgeFig::OnMouseDoubleClick(XMouseEvent& event)
{
    path->OnMouseDoubleClick(event);
}

void XEdgeFig::SetEndFig(int i, XNodeFig* fig)
{
    // Index 0 is the start and 1 the end, as in SetEndPort and Detach; other values are ignored.
    if (i == 0) {
        SetStartFig(fig);
    } else if (i == 1) {
        SetEndFig(fig);
    }
}

void XEdgeFig::SetEndPort(int i, XPortFig* port)
{
    if (i == 0) {
        SetStartPort(port);
    } else if (i == 1) {
        SetEndPort(port);
    }
}

void XEdgeFig::UpdateEnds()
{
    // Only an end with a port is moved; one attached to a shape alone keeps its point. A port
    // centre is converted first, because the path's points are held in the path's own coordinates.
    if (startPort != nullptr) {
        const XPoint p = PortCentre(*startPort);
        path->MovePoint(0, p.x, p.y);
    }
    if (endPort != nullptr) {
        const XPoint p = PortCentre(*endPort);
        path->MovePoint(path->GetPointCount() - 1, p.x, p.y);
    }
    // Runs even when neither end has a port, since Move, SetRect and the others count on it to
    // refresh the box.
    OnChildChanged();
}

XPoint XEdgeFig::GetStartPoint() const
{
    return path->GetPoint(0);
}

XPoint XEdgeFig::GetEndPoint() const
{
    return path->GetPoint(path->GetPointCount() - 1);
}

void XEdgeFig::DetachNode(XNodeFig* node)
{
    if (node == nullptr) {
        return;
    }
    // Both ends are tested independently because a connector may start and end on the same shape.
    if (startFig == node) {
        Detach(0);
    }
    if (endFig == node) {
        Detach(1);
    }
}

void XEdgeFig::SetStartFig(XNodeFig* fig)
{
    Attach(startFig, fig);
}

void XEdgeFig::SetEndFig(XNodeFig* fig)
{
    Attach(endFig, fig);
}

void XEdgeFig::SetStartPort(XPortFig* port)
{
    // Stored as given, without a reference or a check. The port should belong to the shape at the
    // same end, which is the rule Read enforces for stored connectors.
    startPort = port;
}

void XEdgeFig::SetEndPort(XPortFig* port)
{
    endPort = port;
}

void XEdgeFig::SetStartArrow(XArrowHead* head)
{
    HoldHead(startArrow, head, this);
}

void XEdgeFig::SetEndArrow(XArrowHead* head)
{
    HoldHead(endArrow, head, this);
}

void XEdgeFig::Detach(int i)
{
    if (i == 0) {
        // The port belongs to the shape, so it is dropped together with it and cannot be followed
        // later by UpdateEnds.
        startPort = nullptr;
        SetStartFig(nullptr);
    } else if (i == 1) {
        endPort = nullptr;
        SetEndFig(nullptr);
    }
}

XPoint XEdgeFig::PortCentre(const XPortFig& port) const
{
    return ToPath(port.GetCenterPoint());
}

XPoint XEdgeFig::ToPath(const XPoint& p) const
{
    XMatrix inverse = path->GetFullTransform();
    // Undoes the path's transform. If that is a shift by (10, 0), a port centre at (50, 20)
    // becomes (40, 20) in the path, which is drawn at (50, 20) again. A transform with no inverse
    // leaves the point unchanged.
    return inverse.Invert() ? inverse.TransformPoint(p) : p;
}

void XEdgeFig::TakePathBox()
{
    // Overwrites the connector's own box and centre with the path's. SaveGeometry reads these
    // fields directly, so they have to be current by then.
    const XRect r = path->GetRect();
    x = r.x;
    y = r.y;
    w = r.width;
    h = r.height;
    const XPoint centre = path->GetCenter();
    cx = centre.x;
    cy = centre.y;
}

void XEdgeFig::Attach(XNodeFig*& end, XNodeFig* fig)
{
    if (end == fig) {
        return;
    }
    XNodeFig* old = end;
    // The parameter end refers to startFig or endFig itself, so the test below already sees the
    // new value. With both ends on A and the start moved to B, endFig is still A and the connector
    // stays in A's list; moving the end as well then removes it.
    end = fig;
    // The shape keeps the connector in its list while either end is on it.
    if (old != nullptr && old != startFig && old != endFig) {
        old->RemoveEdge(this);
    }
    if (fig != nullptr) {
        // Also reached when the other end is already on this shape.
        fig->AddEdge(this);
    }
}

void XEdgeFig::HoldHead(XArrowHead*& end, XArrowHead* head, XEdgeFig* owner)
{
    if (head != nullptr) {
        // The new head is counted before the old one is released. If both are the same object with
        // a count of 1, it goes to 2 and back to 1; the other order would destroy it while still
        // in use.
        head->IncRef();
        head->SetOwner(owner);
    }
    XArrowHead* old = end;
    end = head;
    if (old != nullptr) {
        // The owner is cleared only if it is still this connector, since a shared head may have
        // been taken by another one meanwhile. It is also kept when the same head is set again.
        if (old->GetOwner() == owner && old != head) {
            old->SetOwner(nullptr);
        }
        old->Release();
    }
}

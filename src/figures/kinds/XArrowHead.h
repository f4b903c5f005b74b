// The decoration at one end of a connector (filled triangle, open V, filled circle or notched head), shared by
// reference count between a connector, its copies' geometry states and the undo history; stored with the
// connector's record.
#pragma once

#include <cstdint>

#include "core/XMemPool.h"
#include "core/XObject.h"
#include "core/XPoint.h"

class XDataInputStream;
class XDataOutputStream;
class XEdgeFig;
class XFig;
class XFill;
class XPainter;
class XPen;

class XArrowHead : public XObject
{
    X_DECLARE_CLASS(XArrowHead)
    X_DECLARE_POOLED(XArrowHead)

public:
    enum Kind
    {
        noHead = -1,
        filledTriangle = 1,
        openV = 2,
        filledCircle = 3,
        // Kind 4 and every unknown kind are kept and stored but draw nothing.
        notched = 5,
    };

    static constexpr double defaultWidth = 4.0;
    static constexpr double defaultLength = 12.0;
    // The direction of a head is taken over this much of the path next to its tip.
    static constexpr double directionLength = 5.0;
    // Heads whose tip and inner point lie closer than this have no direction and are not drawn.
    static constexpr double minDirection = 0.01;
    // Largest half-width or length a stored head may bring: the size of a page bound.
    static constexpr double maxSize = 1 << 20;

    explicit XArrowHead(int kind);
    XArrowHead(const XArrowHead&) = delete;
    XArrowHead& operator=(const XArrowHead&) = delete;
    ~XArrowHead() override = default;

    // A new head of `kind` (reference count 0), or null for noHead or when storage runs out.
    static XArrowHead* CreateArrowHead(int kind);

    // Drawn at the path's first point, pointing away from the path.
    virtual void DrawAtStart(XPainter& painter, const XFig& path);
    // Drawn at the path's last point.
    virtual void DrawAtEnd(XPainter& painter, const XFig& path);
    // Same kind, sizes and flag; no owner. The caller takes it.
    virtual XArrowHead* Clone() const;
    // Width and length as doubles, then the flag byte; the kind is written by the connector in front.
    virtual void Write(XDataOutputStream& out) const;
    // Refuses sizes that are not numbers, negative or beyond maxSize.
    virtual bool Read(XDataInputStream& in);
    // The head with its tip at `tip`, pointing from `inner` to `tip`, in the owner's pen.
    virtual void Draw(XPainter& painter, const XPoint& inner, const XPoint& tip);

    // The shadow of the head at the start or the end of `path`, in a stock pen and `shadowFill`.
    void DrawShadow(XPainter& painter, const XFig& path, bool atStart, const XFill& shadowFill);

    // The outline corners of the head: tip, the two wings and, for the notched kind, the notch between them.
    // False when the head has no direction or its kind draws no outline.
    bool GetOutline(const XPoint& inner, const XPoint& tip, XPoint& wingA, XPoint& wingB, XPoint& notch) const;
    // The circle of the circle kind: centre at the tip and its radius for the given inner point.
    double GetCircleRadius(const XPoint& inner, const XPoint& tip) const;

    int GetKind() const { return kind; }
    double GetWidth() const { return width; }
    void SetWidth(double value) { width = value; }
    double GetLength() const { return length; }
    void SetLength(double value) { length = value; }
    XEdgeFig* GetOwner() const { return owner; }
    void SetOwner(XEdgeFig* value) { owner = value; }
    bool IsEqual(const XArrowHead& other) const;

private:
    // Tip and inner point at the start or the end of `path`.
    static void EndPoints(const XFig& path, bool atStart, XPoint& inner, XPoint& tip);
    // The head in the given styles: lines of the open kind in `linePen`, filled kinds in `solidPen` and
    // `solidFill`.
    void DrawIn(XPainter& painter, const XPoint& inner, const XPoint& tip, const XPen& linePen,
                const XPen& solidPen, const XFill& solidFill) const;
    // The pen width the head grows by: none for the hairline of width 1.
    double PenGrowth() const;

    int32_t kind;
    double width;   // half the width of the head
    double length;  // along the path
    XEdgeFig* owner;  // the connector drawing this head, or null; not owned, set by the connector that takes it
    uint8_t flag;   // stored only
};

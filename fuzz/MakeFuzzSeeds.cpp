// Writes the fuzz targets' first inputs with the program's own writers into the folder named on the command line:
// document/ (three pages: every kind the factory makes on its own, connectors of every kind between shapes with
// heads, a group and texts, and an empty page), library/ (every offerable type) and clipboard/ (figures with a
// group and a connector joining two copied shapes).
#include <wx/init.h>

#include <cstdio>
#include <memory>
#include <string>

#include "document/XPage.h"
#include "document/XProject.h"
#include "editing/XClipboard.h"
#include "figures/XDrawing.h"
#include "figures/XFigFactory.h"
#include "figures/XShapeLibrary.h"
#include "figures/kinds/XArrowHead.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"

namespace
{
constexpr int firstConnectorType = 32;
constexpr int lastConnectorType = 39;

XFig* Make(int type, double x, double y, double w = 60, double h = 40)
{
    return XFigFactory::Instance().CreateFig(type, x, y, w, h, true);
}

XPortFig* FirstPort(const XNodeFig& node)
{
    return node.GetPorts().IsEmpty() ? nullptr : node.GetPorts().GetHead()->item;
}

// A connector of `type` from the first port of `a` to the first port of `b`, with heads at both ends.
XEdgeFig* Connect(int type, XNodeFig* a, XNodeFig* b)
{
    auto* edge = static_cast<XEdgeFig*>(Make(type, 0, 0, 10, 10));
    const XPoint from = FirstPort(*a)->GetCenterPoint();
    const XPoint to = FirstPort(*b)->GetCenterPoint();
    edge->SetRectFromCorners(from.x, from.y, to.x, to.y);
    edge->SetStartFig(a);
    edge->SetStartPort(FirstPort(*a));
    edge->SetEndFig(b);
    edge->SetEndPort(FirstPort(*b));
    edge->SetStartArrow(XArrowHead::CreateArrowHead(type % 4));
    edge->SetEndArrow(XArrowHead::CreateArrowHead(1 + type % 3));
    edge->UpdateEnds();
    return edge;
}

// Every kind that stands on its own, in rows, some with a label, one rotated.
void AddEveryKind(XDrawing& drawing, const XPage::Geometry& g)
{
    int placed = 0;
    for (int type = 0; type < XFigFactory::typeCount; ++type) {
        if (type == 6 || type == 8 || (type >= firstConnectorType && type <= lastConnectorType)) {
            continue;
        }
        XFig* fig = Make(type, g.originX + 20 + (placed % 6) * 90, g.originY + 20 + (placed / 6) * 70);
        if (fig == nullptr) {
            continue;
        }
        if (placed % 3 == 0) {
            fig->SetText(XString("标签 label"));
        }
        if (placed == 4) {
            fig->Rotate(30.0);
        }
        drawing.AddFig(fig);
        ++placed;
    }
}

// Shapes joined by connectors of every kind, and a group of two shapes; the figures made are appended to
// `copied` too.
void AddConnectedShapes(XDrawing& drawing, const XPage::Geometry& g, XList<XFig*>* copied)
{
    double y = g.originY + 20;
    for (int type = firstConnectorType; type <= lastConnectorType; ++type, y += 70) {
        auto* a = static_cast<XNodeFig*>(Make(3, g.originX + 20, y));
        auto* b = static_cast<XNodeFig*>(Make(2, g.originX + 220, y + 10));
        drawing.AddFig(a);
        drawing.AddFig(b);
        XEdgeFig* edge = Connect(type, a, b);
        drawing.AddFig(edge);
        if (copied != nullptr && type == firstConnectorType) {
            copied->Append(a);
            copied->Append(b);
            copied->Append(edge);
        }
    }
    auto* group = new XGroupFig();
    group->AddChild(Make(3, g.originX + 400, g.originY + 20));
    group->AddChild(Make(22, g.originX + 480, g.originY + 40));
    drawing.AddFig(group);
    if (copied != nullptr) {
        copied->Append(group);
    }
}

bool WriteBytes(const std::string& path, const XByteArray& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.Data(), 1, size_t(bytes.Length()), file) == size_t(bytes.Length());
    return std::fclose(file) == 0 && written;
}

bool Report(bool ok, const std::string& path, const XString& error = XString())
{
    if (!ok) {
        std::fprintf(stderr, "%s: not written %s\n", path.c_str(), error.CStr());
    }
    return ok;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        return 1;
    }
    const std::string folder = argv[1];
    XString error;

    std::unique_ptr<XProject> document(XProject::NewDocument());
    document->AddPage();
    document->AddPage();
    AddEveryKind(*document->GetPage(0)->GetDrawing(), document->GetPage(0)->GetGeometry());
    AddConnectedShapes(*document->GetPage(1)->GetDrawing(), document->GetPage(1)->GetGeometry(), nullptr);
    const std::string documentPath = folder + "/document/every-kind.xfd";
    bool ok = Report(document->Save(XString(documentPath.c_str()), error), documentPath, error);

    XShapeLibrary library;
    library.SetTitle(XString("全部"));
    for (int type = 0; type < XFigFactory::typeCount; ++type) {
        if (XShapeLibrary::IsOfferedType(type)) {
            library.Add(type, XFigFactory::Instance().GetTypeName(type), XString("extra"));
        }
    }
    const std::string libraryPath = folder + "/library/every-type.xft";
    ok = Report(library.Save(XString(libraryPath.c_str()), error), libraryPath, error) && ok;

    std::unique_ptr<XProject> source(XProject::NewDocument());
    XList<XFig*> copied;
    AddConnectedShapes(*source->GetPage(0)->GetDrawing(), source->GetPage(0)->GetGeometry(), &copied);
    const std::string clipboardPath = folder + "/clipboard/connected-and-grouped.xvgf";
    ok = Report(WriteBytes(clipboardPath, XClipboard::WriteFigs(copied)), clipboardPath) && ok;
    return ok ? 0 : 1;
}

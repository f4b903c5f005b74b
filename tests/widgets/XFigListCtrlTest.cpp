// The shape list: a library becomes one item per entry with the figure's own icon, a damaged library leaves the
// list as it was, and a drag reaches the drop target it is bound to until it is dropped or abandoned.
#include "widgets/XFigListCtrl.h"

#include "figures/XFigFactory.h"
#include "figures/XShapeLibrary.h"
#include "widgets/XFigDropTarget.h"
#include "widgets/XOutBar.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/imaglist.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// Records what a drag tells it.
class RecordingTarget : public XFigDropTarget
{
public:
    // Each call is written down with the figure type it carried, so one comparison checks the
    // order, the number and the types of a drag's calls.
    void OnFigDrop(const wxMouseEvent& event, int figType) override
    {
        calls.push_back("drop " + std::to_string(figType));
    }
    bool OnFigDragOver(const wxMouseEvent& event, int figType) override
    {
        calls.push_back("over " + std::to_string(figType));
        return true;
    }
    void OnFigDragCancel() override { calls.push_back("cancel"); }

    std::vector<std::string> calls;
};

struct ListHost
{
    // The target may be null for a list that is never dragged from. Otherwise the list calls it
    // during a drag, so it has to be declared before the host and outlive it.
    explicit ListHost(XFigDropTarget* target)
    {
        frame = new wxFrame(nullptr, wxID_ANY, "shapes", wxDefaultPosition, wxSize(300, 400));
        bar = new XOutBar(frame);
        list = new XFigListCtrl(bar, target);
        frame->Show();
    }
    ~ListHost() { frame->Destroy(); }

    // The window the list's pointer and keys arrive on.
    wxWindow* Inner() const { return list->GetChildren().IsEmpty() ? list : list->GetChildren().GetFirst()->GetData(); }

    wxFrame* frame;
    XOutBar* bar;
    XFigListCtrl* list;
};

// Each entry is labelled with the factory's own name for its type, so the label a test expects
// follows from the type number. The entries keep the order of the types given.
XShapeLibrary Library(const char* title, const std::vector<int>& types)
{
    XShapeLibrary library;
    library.SetTitle(title);
    for (int type : types) {
        library.Add(type, XFigFactory::Instance().GetTypeName(type));
    }
    return library;
}

// The process id keeps test runs going on at the same time from writing to each other's files, and
// the name keeps the tests of one run apart.
std::string TempPath(const char* name)
{
    return ::testing::TempDir() + "quorel-" + name + "-" + std::to_string(getpid()) + ".xft";
}

// Counts pixels more than half opaque, so the faint edge pixels of smooth drawing are left out.
// The image must have an alpha channel, since wxImage has no alpha to read otherwise.
int OpaquePixels(const wxImage& image)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            count += image.GetAlpha(x, y) > 128 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

TEST(FigListCtrl, ALibraryBecomesOneItemPerEntryWithItsLabelTypeAndIcon)
{
    const std::string path = TempPath("list");
    XString error;
    // The library goes through a real file, so saving and loading are both part of what is
    // checked.
    ASSERT_TRUE(Library("多边形", {9, 18, 19}).Save(path.c_str(), error));
    ListHost host(nullptr);
    XString title;
    ASSERT_TRUE(host.list->Load(path.c_str(), title, error)) << error.CStr();
    // Removed before the checks, so that a failing one leaves no file behind.
    std::remove(path.c_str());
    EXPECT_STREQ("多边形", title.CStr());
    ASSERT_EQ(3, host.list->GetItemCount());
    EXPECT_EQ(18, host.list->GetItemType(1));
    EXPECT_EQ(wxString::FromUTF8("右直三角形"), host.list->GetItemText(1));
    // Three entries have the indices 0 to 2; an index past the end answers -1, not a figure type.
    EXPECT_EQ(-1, host.list->GetItemType(3));
    wxImageList* images = host.list->GetImageList(wxIMAGE_LIST_NORMAL);
    ASSERT_NE(nullptr, images);
    EXPECT_EQ(3, images->GetImageCount());
}

TEST(FigListCtrl, ADamagedLibraryLeavesTheListAsItWas)
{
    const std::string path = TempPath("damaged");
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    // A title of 0x7fffffff bytes in a file of eight.
    std::fwrite("\x7f\xff\xff\xff\x00\x00\x00\x01", 1, 8, file);
    std::fclose(file);
    ListHost host(nullptr);
    // The list and the title are filled beforehand, because an empty list could not show whether a
    // failed load had cleared it.
    host.list->SetLibrary(Library("basic", {3}));
    XString title("kept");
    XString error;
    EXPECT_FALSE(host.list->Load(path.c_str(), title, error));
    std::remove(path.c_str());
    // The message has to name the file that could not be read.
    EXPECT_NE(nullptr, std::strstr(error.CStr(), path.c_str()));
    EXPECT_STREQ("kept", title.CStr());
    EXPECT_EQ(1, host.list->GetItemCount());
}

TEST(FigListCtrl, AnIconIsTheFigureDrawnInsideATransparentCell)
{
    for (int type : {0, 2, 3, 5, 9, 15, 20, 22, 24, 29, 30}) {
        SCOPED_TRACE(type);
        const wxImage icon = XFigListCtrl::RenderIcon(type);
        ASSERT_EQ(XFigListCtrl::iconSize, icon.GetWidth());
        ASSERT_EQ(XFigListCtrl::iconSize, icon.GetHeight());
        ASSERT_TRUE(icon.HasAlpha());
        EXPECT_GT(OpaquePixels(icon), 10);
        // The cell's background is transparent.
        EXPECT_LT(OpaquePixels(icon), XFigListCtrl::iconSize * XFigListCtrl::iconSize);
    }
    // An unknown type is no error: it gives a cell with nothing drawn in it.
    EXPECT_EQ(0, OpaquePixels(XFigListCtrl::RenderIcon(XFigFactory::noType)));
}

TEST(FigListCtrl, ADragGoesToItsTargetUntilDroppedOrAbandoned)
{
    RecordingTarget target;
    ListHost host(&target);
    host.list->SetLibrary(Library("stars", {15, 16, 17}));

    // The toolkit's notice that a drag begins is made by hand, naming the item by its index. The
    // list turns the index into the type the target hears: item 1 of 15, 16, 17 is reported as 16.
    const auto beginDrag = [&](long item) {
        wxListEvent begin(wxEVT_LIST_BEGIN_DRAG, host.list->GetId());
        begin.SetEventObject(host.list);
        begin.m_itemIndex = item;
        host.list->GetEventHandler()->ProcessEvent(begin);
    };
    const auto send = [&](wxEventType type) {
        wxMouseEvent event(type);
        // The left button is down while the pointer moves and up in the release event, as in a
        // real drag.
        event.SetLeftDown(type == wxEVT_MOTION);
        event.SetPosition(wxPoint(5, 5));
        host.Inner()->GetEventHandler()->ProcessEvent(event);
    };

    beginDrag(1);
    EXPECT_TRUE(host.list->IsDragging());
    send(wxEVT_MOTION);
    send(wxEVT_LEFT_UP);
    EXPECT_FALSE(host.list->IsDragging());
    EXPECT_EQ((std::vector<std::string>{"over 16", "drop 16"}), target.calls);

    target.calls.clear();
    beginDrag(2);
    send(wxEVT_MOTION);
    wxKeyEvent escape(wxEVT_KEY_DOWN);
    escape.m_keyCode = WXK_ESCAPE;
    host.Inner()->GetEventHandler()->ProcessEvent(escape);
    EXPECT_FALSE(host.list->IsDragging());
    // The button is let go after Escape has ended the drag, and this must add neither a drop nor a
    // second cancel.
    send(wxEVT_LEFT_UP);
    EXPECT_EQ((std::vector<std::string>{"over 17", "cancel"}), target.calls);

    // Losing the pointer abandons the drag too.
    target.calls.clear();
    // This drag is lost before the pointer has moved, so the target gets a cancel without any call
    // before it.
    beginDrag(0);
    wxMouseCaptureLostEvent lost(host.Inner()->GetId());
    lost.SetEventObject(host.Inner());
    host.Inner()->GetEventHandler()->ProcessEvent(lost);
    EXPECT_FALSE(host.list->IsDragging());
    EXPECT_EQ((std::vector<std::string>{"cancel"}), target.calls);
}

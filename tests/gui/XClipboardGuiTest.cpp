// Copy and paste through the frame's Edit commands and the real clipboard of the display: every kind of copied
// set comes back equal apart from ids and the paste offset, connectors attached to the copies; other programs
// see the own format, a PNG and an SVG; a damaged offer of the own format pastes nothing.
#include "GuiTestSupport.h"

#include "app/XCommandIds.h"
#include "app/XDocumentFiles.h"
#include "app/XMainFrame.h"
#include "document/XProject.h"
#include "editing/XCanvasController.h"
#include "editing/XClipboard.h"
#include "editing/XCmdManager.h"
#include "editing/XSelection.h"
#include "figures/XFigFactory.h"
#include "figures/XRecordTestSupport.h"
#include "figures/kinds/XEdgeFig.h"
#include "figures/kinds/XGroupFig.h"
#include "figures/kinds/XNodeFig.h"
#include "figures/kinds/XPortFig.h"
#include "figures/kinds/XTextFig.h"
#include "widgets/XCanvasWindow.h"
#include "widgets/XFolderWindow.h"
#include "widgets/XPageWindow.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace
{
// Each test gets one fresh document, and the canvas controller and undo history of that document
// are what it works on. SetUp insists on an empty notebook, so a document left over from another
// test fails here and not in some later count.
class ClipboardThroughTheFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = MainFrame();
        ASSERT_NE(nullptr, frame);
        ASSERT_EQ(0u, frame->GetNotebook()->GetPageCount());
        frame->NewDocument();
        XFolderWindow* document = frame->GetCurrentDocument();
        ASSERT_NE(nullptr, document);
        // The page window may not exist yet, so it is tested for null before its canvas is asked
        // for; the same chain is followed without a check right after the wait.
        ASSERT_TRUE(WaitFor([&] {
            return document->GetShownPageWindow() != nullptr
                   && document->GetShownPageWindow()->GetCanvas()->IsShownOnScreen();
        }));
        controller = document->GetShownPageWindow()->GetCanvas()->GetController();
        history = &document->GetProject()->GetHistory();
    }

    void TearDown() override
    {
        // GoogleTest runs TearDown even after a fatal failure in SetUp. Closing everything
        // restores the empty notebook that the next SetUp asserts.
        EXPECT_TRUE(CloseEveryDocument(frame));
    }

    void Command(int id)
    {
        // The event goes straight to the frame and is handled before this returns, so a test can
        // look at the page on the next line.
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    XFig* Add(int type, double x, double y, double w, double h)
    {
        XFig* fig = XFigFactory::Instance().CreateFig(type, x, y, w, h, true);
        controller->AddFig(fig);
        return fig;
    }

    XEdgeFig* Join(XNodeFig* a, XNodeFig* b)
    {
        // The cast is unchecked, so type 32 has to be a connector. It runs from the last port of
        // `a` to the first port of `b`, and its ends are updated before the page gets it.
        auto* edge = static_cast<XEdgeFig*>(XFigFactory::Instance().CreateFig(32, 0, 0, 10, 10, true));
        edge->SetStartPort(a->GetPorts().GetTail()->item);
        edge->SetStartFig(a);
        edge->SetEndPort(b->GetPorts().GetHead()->item);
        edge->SetEndFig(b);
        edge->UpdateEnds();
        controller->AddFig(edge);
        return edge;
    }

    // The X tool reading the clipboard while this process serves it.
    std::string ReadWithXclip(const std::string& target)
    {
        // The flag is atomic because the reader thread sets it while this thread polls it. The
        // plain string needs no lock, as it is read only after the join.
        std::atomic<bool> done{false};
        std::string out;
        std::thread reader([&] {
            // The clipboard's owner has to answer the request itself, so a blocking call on this
            // thread would leave xclip without its data. The 10 second limit is shorter than the
            // 12 second wait below, so the join cannot hang on a stuck xclip.
            out = CommandOutput("timeout 10 xclip -selection clipboard -t " + target + " -o 2>/dev/null");
            done = true;
        });
        WaitFor([&] { return done.load(); }, 12000);
        reader.join();
        return out;
    }

    XMainFrame* frame = nullptr;
    XCanvasController* controller = nullptr;
    XCmdManager* history = nullptr;
};

// The bytes the factory writes for one figure, which lets two figures be compared by their whole
// record and not getter by getter.
XByteArray Entry(const XFig& fig)
{
    XBuffer buffer;
    buffer.Open(XIODevice::WriteOnly);
    XDataOutputStream out(&buffer);
    XFigFactory::Instance().WriteFig(out, &fig);
    return buffer.GetBuffer();
}

} // namespace

TEST_F(ClipboardThroughTheFrame, EveryKindOfCopyPastesBackEqualApartFromIdsAndOffset)
{
    using Maker = std::function<std::vector<XFig*>()>;
    // The makers run one by one inside the loop, so each case builds its figures only when its
    // turn comes, on the same page as those of the earlier cases.
    const struct
    {
        const char* label;
        Maker make;
    } cases[] = {
        {"shape with ports", [this] { return std::vector<XFig*>{Add(3, 40, 40, 80, 50)}; }},
        {"nested groups",
         [this] {
             auto* inner = new XGroupFig();
             inner->AddChild(XFigFactory::Instance().CreateFig(2, 40, 40, 30, 30, true));
             inner->AddChild(XFigFactory::Instance().CreateFig(22, 90, 40, 30, 30, true));
             auto* outer = new XGroupFig();
             outer->AddChild(inner);
             outer->AddChild(XFigFactory::Instance().CreateFig(3, 40, 100, 80, 20, true));
             // Only the outer group is added and returned, so this case counts as one figure on
             // the page although five are nested in it.
             controller->AddFig(outer);
             return std::vector<XFig*>{outer};
         }},
        {"two shapes and a connector",
         [this] {
             auto* a = static_cast<XNodeFig*>(Add(3, 40, 40, 60, 40));
             auto* b = static_cast<XNodeFig*>(Add(3, 240, 60, 60, 40));
             // The list follows the order in which the figures reach the page, which the checks on
             // `pasted[2]` as the connector depend on.
             return std::vector<XFig*>{a, b, Join(a, b)};
         }},
        {"lone connector",
         [this] {
             auto* a = static_cast<XNodeFig*>(Add(3, 40, 40, 60, 40));
             auto* b = static_cast<XNodeFig*>(Add(3, 240, 60, 60, 40));
             // The two shapes are on the page but not in the returned list, so they are neither
             // selected nor copied.
             return std::vector<XFig*>{Join(a, b)};
         }},
        {"polygon", [this] { return std::vector<XFig*>{Add(15, 40, 40, 90, 90)}; }},
        {"text",
         [this] {
             XFig* text = Add(4, 40, 40, 0, 0);
             text->SetText("文字 text");
             return std::vector<XFig*>{text};
         }},
    };
    for (const auto& c : cases) {
        const std::vector<XFig*> copied = c.make();
        controller->GetSelection()->Clear();
        for (XFig* fig : copied) {
            controller->GetSelection()->Select(fig, false);
        }
        // Taken after the maker has run, so the figures of this and earlier cases are included and
        // the difference is the paste alone.
        const int before = controller->GetFigs().Count();
        Command(XCommandIds::idCopy);
        Command(XCommandIds::idPaste);
        // Fatal, because the walk below takes as many figures from the end of the list as were
        // copied and would otherwise pick up originals.
        ASSERT_EQ(controller->GetFigs().Count(), before + int(copied.size())) << c.label;
        std::vector<XFig*> pasted;
        // Pasted figures are last in the list. Walking back from the tail and inserting at the
        // front keeps their order: connector, then b, then a gives {a, b, connector}, so
        // `pasted[i]` is the copy of `copied[i]`.
        for (auto* node = controller->GetFigs().GetTail(); pasted.size() < copied.size(); node = node->prev) {
            pasted.insert(pasted.begin(), node->item);
        }
        // The offset is measured on the first figure and not assumed. It is then applied to the
        // whole set, so a figure pasted at a different distance fails the record comparison.
        const XRect from = copied[0]->GetRect();
        const XRect to = pasted[0]->GetRect();
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const bool loneConnector = copied.size() == 1 && copied[0]->IsKindOf(XEdgeFig::ClassInfo());
        if (loneConnector) {
            // Its shapes stay behind: the copy comes loose and keeps its shape.
            auto* edge = static_cast<XEdgeFig*>(pasted[0]);
            EXPECT_EQ(edge->GetStartFig(), nullptr) << c.label;
            EXPECT_EQ(edge->GetEndFig(), nullptr) << c.label;
            EXPECT_NEAR(to.width, from.width, 1e-9) << c.label;
            EXPECT_NEAR(to.height, from.height, 1e-9) << c.label;
        } else {
            // The originals make the same moves the paste made, so both records hold the very same numbers.
            for (XFig* fig : copied) {
                fig->Move(dx, dy);
            }
            for (size_t i = 0; i < copied.size(); ++i) {
                // Checked first, since comparing a figure with itself would prove nothing.
                EXPECT_NE(pasted[i], copied[i]) << c.label;
                EXPECT_TRUE(SameExceptIds(Entry(*pasted[i]), FigIdsInWriteOrder(*pasted[i]), Entry(*copied[i]),
                                          FigIdsInWriteOrder(*copied[i])))
                    << c.label << " figure " << i;
            }
        }
        EXPECT_TRUE(dx != 0 || dy != 0) << c.label;
        // Only the case with two shapes and a connector has three figures. The copy must be
        // attached to the copied shapes and not to the originals.
        if (copied.size() == 3) {
            auto* edge = static_cast<XEdgeFig*>(pasted[2]);
            EXPECT_EQ(edge->GetStartFig(), pasted[0]) << c.label;
            EXPECT_EQ(edge->GetEndFig(), pasted[1]) << c.label;
        }
        // One undo step takes the paste back.
        history->Undo();
        // The count is back where it was before the paste, while the originals stay on the page
        // for the next case.
        EXPECT_EQ(controller->GetFigs().Count(), before) << c.label;
    }
}

TEST_F(ClipboardThroughTheFrame, OtherProgramsSeeTheOwnFormatAPngAndAnSvg)
{
    // `command -v` prints nothing when the program is not found, which makes the output empty.
    if (CommandOutput("command -v xclip").empty()) {
        GTEST_SKIP() << "xclip is not installed";
    }
    XFig* rect = Add(3, 40, 40, 80, 50);
    rect->SetText("Hello");
    controller->GetSelection()->Select(rect, true);
    Command(XCommandIds::idCopy);
    const std::string targets = ReadWithXclip("TARGETS");
    EXPECT_NE(targets.find("xvgf/xvgf"), std::string::npos) << targets;
    EXPECT_NE(targets.find("image/png"), std::string::npos) << targets;
    EXPECT_NE(targets.find("image/svg+xml"), std::string::npos) << targets;
    const std::string png = ReadWithXclip("image/png");
    // A PNG begins with an eight-byte signature whose second to fourth bytes are the letters PNG.
    // The size check is fatal because `substr` throws when its start lies past the end.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const std::string svg = ReadWithXclip("image/svg+xml");
    EXPECT_NE(svg.find(">Hello</tspan>"), std::string::npos) << svg;
}

TEST_F(ClipboardThroughTheFrame, CutTakesTheFiguresAndPastesThemBack)
{
    XFig* rect = Add(3, 40, 40, 80, 50);
    controller->GetSelection()->Select(rect, true);
    Command(XCommandIds::idCut);
    EXPECT_EQ(controller->GetFigs().Count(), 0);
    history->Undo();
    EXPECT_EQ(controller->GetFigs().Count(), 1);
    Command(XCommandIds::idPaste);
    Command(XCommandIds::idPaste);
    EXPECT_EQ(controller->GetFigs().Count(), 3) << "the clipboard still holds the cut figure";
    // The cut makes one step and its undo leaves none to undo; the first paste then makes one and
    // the second makes two. Adding the rectangle through the controller is not counted.
    EXPECT_EQ(history->GetUndoCount(), 2) << "the undone cut left with the first paste";
}

TEST_F(ClipboardThroughTheFrame, TextOnTheClipboardPastesOneTextFigure)
{
    {
        // The locker closes the clipboard at the end of this block, before the paste command runs.
        // The clipboard takes ownership of the data object, so it is not deleted here.
        wxClipboardLocker open;
        ASSERT_FALSE(!open);
        wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8("从别处复制")));
    }
    Command(XCommandIds::idPaste);
    ASSERT_EQ(controller->GetFigs().Count(), 1);
    XFig* fig = controller->GetFigs().GetHead()->item;
    ASSERT_TRUE(fig->IsKindOf(XTextFig::ClassInfo()));
    EXPECT_EQ(fig->GetText(), XString("从别处复制"));
}

TEST_F(ClipboardThroughTheFrame, ADamagedOfferOfTheOwnFormatPastesNothing)
{
    // The length is taken with `sizeof` because the data contains zero bytes; a string length
    // would stop after the second byte. The closing zero of the literal is sent as well.
    const char damaged[] = "\x40\x59\0\0\0\0\0\0 not a figure list at all";
    {
        wxClipboardLocker open;
        ASSERT_FALSE(!open);
        // Offered under the same format name as a real copy, so the paste has to reject it by its
        // content.
        auto* offer = new wxCustomDataObject(wxDataFormat(XClipboard::formatName));
        offer->SetData(sizeof damaged, damaged);
        wxTheClipboard->SetData(offer);
    }
    Command(XCommandIds::idPaste);
    EXPECT_EQ(controller->GetFigs().Count(), 0);
    // The refused paste must leave no empty step behind, and the document must not count as
    // changed.
    EXPECT_EQ(history->GetUndoCount(), 0);
    EXPECT_FALSE(history->IsModified());
}

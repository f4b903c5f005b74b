// Documents are data: one is made, edited through its commands, saved, read again and compared byte for byte in
// a process that has no display and never starts the window system.
#include "document/XPage.h"
#include "document/XProject.h"
#include "document/XSampleDocument.h"
#include "figures/XDrawing.h"
#include "figures/XFig.h"
#include "figures/XFigLayer.h"
#include "figures/kinds/XRectFig.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>


TEST(ProjectWithoutDisplay, IsMadeEditedSavedAndReadWithoutTheWindowSystem)
{
    // Both checks are preconditions: ASSERT ends the test at once, so nothing below can run with a
    // display and pass for the wrong reason.
    ASSERT_EQ(nullptr, std::getenv("DISPLAY"));
    // Having no application object at all is accepted, and so is having a console one.
    ASSERT_FALSE(wxAppConsole::GetInstance() != nullptr && wxAppConsole::GetInstance()->IsGUI());

    std::unique_ptr<XProject> document(XProject::NewDocument());
    document->GetPage(0)->GetDrawing()->AddFig(new XRectFig(10, 20, 30, 40));
    document->AddPage();
    document->AddPage();
    document->RenamePage(1, "平面图");
    document->DeletePage(0);
    // Undoing the deletion brings the first page back with its rectangle, which is why three pages
    // and one figure are expected after reading.
    document->GetHistory().Undo();
    document->SwitchPage(1);
    ASSERT_TRUE(document->IsModified());

    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char folder[] = "/tmp/quorel-nodisplay-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const XString path = (std::string(folder) + "/plan.xfd").c_str();
    XString error;
    const int counter = XFigLayer::GetLayerCounter();
    ASSERT_TRUE(document->Save(path, error)) << error.CStr();
    EXPECT_FALSE(document->IsModified());

    XProject read;
    ASSERT_TRUE(read.Load(path, error)) << error.CStr();
    EXPECT_EQ(3, read.GetPageCount());
    EXPECT_EQ(1, read.GetShownPage());
    EXPECT_EQ(XString("平面图"), read.GetPage(1)->GetName());
    EXPECT_EQ(1, read.GetPage(0)->GetDrawing()->GetFigs().Count());
    // The counter goes back to its value from before the save ahead of each DocumentBytes call, so
    // both documents are written from the same starting point.
    XFigLayer::SetLayerCounter(counter);
    const XByteArray saved = DocumentBytes(*document);
    XFigLayer::SetLayerCounter(counter);
    EXPECT_TRUE(SameExceptIds(saved, DocumentIds(*document), DocumentBytes(read), DocumentIds(read)));

    const std::string command = std::string("rm -rf '") + folder + "'";
    EXPECT_EQ(0, std::system(command.c_str()));
}

TEST(ProjectWithoutDisplay, AThousandPagesReadWithoutAnyWindow)
{
    std::unique_ptr<XProject> document(XProject::NewDocument());
    // Starts at 1 because a new document already has one page: 999 additions make 1000, and the
    // last page added is the shown one, index 999.
    for (int i = 1; i < 1000; ++i) {
        document->AddPage();
    }
    const XByteArray bytes = DocumentBytes(*document);
    XBuffer buffer(bytes);
    ASSERT_TRUE(buffer.Open(XIODevice::ReadOnly));
    XDataInputStream in(&buffer);
    XProject read;
    XString error;
    ASSERT_TRUE(read.Read(in, error)) << error.CStr();
    EXPECT_EQ(1000, read.GetPageCount());
    EXPECT_EQ(999, read.GetShownPage());
}

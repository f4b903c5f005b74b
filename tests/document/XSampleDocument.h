// Documents for the document tests: made through the project's own operations, shown as a line of page names,
// and their stored form with the ids of the objects it holds.
#pragma once

#include "document/XPage.h"
#include "document/XProject.h"
#include "figures/XDrawing.h"
#include "figures/XFigLayer.h"
#include "figures/XRecordTestSupport.h"
#include "support/StreamTestSupport.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Page names in document order, the shown one in brackets: "第1页 [第2页]".
inline std::string Pages(const XProject& project)
{
    std::string out;
    for (int i = 0; i < project.GetPageCount(); ++i) {
        const std::string name = project.GetPage(i)->GetName().CStr();
        out += (out.empty() ? "" : " ") + (i == project.GetShownPage() ? "[" + name + "]" : name);
    }
    return out;
}

// A document whose pages are named as given, the page `shown` shown, made through commands and saved.
inline std::unique_ptr<XProject> SampleDocument(const std::vector<const char*>& names, int shown = 0)
{
    std::unique_ptr<XProject> project(XProject::NewDocument());
    for (size_t i = 1; i < names.size(); ++i) {
        project->AddPage();
    }
    for (size_t i = 0; i < names.size(); ++i) {
        project->RenamePage(int(i), names[i]);
    }
    project->SwitchPage(shown);
    project->GetHistory().MarkSaved();
    return project;
}

// The stored form of the document.
inline XByteArray DocumentBytes(const XProject& project)
{
    return Written([&](XDataOutputStream& out) { EXPECT_TRUE(project.Write(out)); });
}

// The ids of every page's layers and figures in the order the stored form holds them.
inline std::vector<int32_t> DocumentIds(const XProject& project)
{
    std::vector<int32_t> ids;
    for (int i = 0; i < project.GetPageCount(); ++i) {
        const std::vector<int32_t> page = IdsInWriteOrder(*project.GetPage(i)->GetDrawing());
        ids.insert(ids.end(), page.begin(), page.end());
    }
    return ids;
}

// Saves `document` at `path` and loads it into `read`; the two store the same bytes but for the ids. Layer names
// count on, so both are written from the same counter.
inline void ExpectSavedAndReadAlike(XProject& document, const XString& path, XProject& read)
{
    XString error;
    const int counter = XFigLayer::GetLayerCounter();
    ASSERT_TRUE(document.Save(path, error)) << error.CStr();
    ASSERT_TRUE(read.Load(path, error)) << error.CStr();
    XFigLayer::SetLayerCounter(counter);
    const XByteArray saved = DocumentBytes(document);
    XFigLayer::SetLayerCounter(counter);
    EXPECT_TRUE(SameExceptIds(saved, DocumentIds(document), DocumentBytes(read), DocumentIds(read)));
}

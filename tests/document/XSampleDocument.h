// Documents for the document tests: made through the project's own operations, and shown as a line of page
// names.
#pragma once

#include "document/XPage.h"
#include "document/XProject.h"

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

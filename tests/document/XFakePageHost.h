// A page host without windows for the document tests: tabs are a list of members, and a member that loses its
// last reference while it has no tab is deleted, as the folder window destroys such a page.
#pragma once

#include "document/XPageHost.h"
#include "document/XProjectMember.h"

#include <algorithm>
#include <string>
#include <vector>

// A page that counts its own destruction.
class XFakePage : public XProjectMember
{
public:
    XFakePage(const char* name, int* deaths) : name(name), deaths(deaths) {}
    ~XFakePage() override { ++*deaths; }

    void Write(XDataOutputStream&) override {}
    bool Read(XDataInputStream&) override { return true; }
    XString GetPageName() const override { return name; }

    XString name;

private:
    int* deaths;  // owned by the test
};

class XFakePageHost : public XPageHost
{
public:
    int GetPageCount() const override { return int(tabs.size()); }
    int IndexOfPage(const XProjectMember* page) const override
    {
        auto found = std::find(tabs.begin(), tabs.end(), page);
        return found == tabs.end() ? -1 : int(found - tabs.begin());
    }
    XProjectMember* GetPageAt(int index) const override
    {
        return index >= 0 && index < GetPageCount() ? tabs[index] : nullptr;
    }
    int GetShownPage() const override { return tabs.empty() ? -1 : shown; }
    int AddPageTab(XProjectMember* page, const XString& name) override
    {
        return InsertPageTab(GetPageCount(), page, name);
    }
    int InsertPageTab(int index, XProjectMember* page, const XString& name) override
    {
        if (IndexOfPage(page) >= 0) {
            return IndexOfPage(page);
        }
        index = std::max(0, std::min(index, GetPageCount()));
        tabs.insert(tabs.begin() + index, page);
        page->IncRef();
        shown = index;
        return index;
    }
    void RemovePageTab(XProjectMember* page) override
    {
        const int index = IndexOfPage(page);
        if (index < 0) {
            return;
        }
        tabs.erase(tabs.begin() + index);
        if (index < shown || shown >= GetPageCount()) {
            shown = std::max(0, shown - 1);
        }
        ReleasePage(page);
    }
    void MovePageTab(int from, int to) override
    {
        XProjectMember* showing = GetPageAt(shown);
        XProjectMember* page = tabs[from];
        tabs.erase(tabs.begin() + from);
        tabs.insert(tabs.begin() + to, page);
        shown = IndexOfPage(showing);
    }
    int ShowPage(int index) override
    {
        if (index < 0 || index >= GetPageCount()) {
            return -1;
        }
        return shown = index;
    }
    void SetPageName(int index, const XString& name) override
    {
        if (auto* page = dynamic_cast<XFakePage*>(GetPageAt(index))) {
            page->name = name;
        }
    }
    void ReleasePage(XProjectMember* page) override
    {
        if (page->DecRef() <= 0 && IndexOfPage(page) < 0) {
            delete page;
        }
    }

    // Tab names, left to right, with the shown one in brackets.
    std::string Tabs() const
    {
        std::string out;
        for (int i = 0; i < GetPageCount(); ++i) {
            const std::string name = tabs[i]->GetPageName().CStr();
            out += (out.empty() ? "" : " ") + (i == shown ? "[" + name + "]" : name);
        }
        return out;
    }

    std::vector<XProjectMember*> tabs;  // the host holds one reference on each
    int shown = 0;
};

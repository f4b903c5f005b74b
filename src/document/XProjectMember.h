// One member of a project, in practice one page: the part of a page window the document code sees. The project
// lists its members, the page commands hold them, and the folder window shows them as tabs.
//
// The member keeps its own reference count rather than deriving from XObject: a page window is also a toolkit
// object, and the two class-identity operations of the same name cannot both be overridden by one class.
#pragma once

#include "core/XString.h"

class XCanvasController;
class XDataInputStream;
class XDataOutputStream;

class XProjectMember
{
public:
    // Member types as stored in documents; pages are the only members this system makes.
    enum
    {
        PageMember = 0,
    };

    explicit XProjectMember(int memberType = PageMember);
    XProjectMember(const XProjectMember&) = delete;
    XProjectMember& operator=(const XProjectMember&) = delete;
    virtual ~XProjectMember();

    // The member's record in a document.
    virtual void Write(XDataOutputStream& out) = 0;
    // False, with the stream failed, on damaged input; the member then holds what was read so far.
    virtual bool Read(XDataInputStream& in) = 0;
    virtual void SetModified(bool value);
    virtual bool IsModified() const;

    // The name shown on the member's tab.
    virtual XString GetPageName() const = 0;
    // The controller editing the page; null for members that are not edited.
    virtual XCanvasController* GetController() const;

    int GetMemberType() const { return memberType; }

    // One reference for the member's tab and one for each page command that names it; the folder window
    // destroys a page whose last reference goes while it has no tab (XPageHost::ReleasePage).
    void IncRef() { ++refCount; }
    // Lowers the count and returns it; never destroys anything.
    int DecRef() { return --refCount; }
    int GetRefCount() const { return refCount; }

private:
    int memberType;
    bool modified = false;
    int refCount = 0;
};

// Base of the page commands that take a page out of its document and put it back (add and delete page). It
// holds one reference on the page for as long as the command lives, so a page that is out stays alive, hidden,
// while undo or redo can still bring it back.
//
// Destruction rule: the destructor hands its reference back through the host (XPageHost::ReleasePage), which
// destroys the page only when that was the last reference and the page has no tab. A page that has a tab is
// owned by the folder window's window tree and is never destroyed here. The project deletes its commands before
// its folder window goes, so the host and the page are alive whenever a command dies.
#pragma once

#include "editing/XCommand.h"

class XPageHost;
class XProject;
class XProjectMember;

class XCmdPageMember : public XCommand
{
    X_DECLARE_CLASS(XCmdPageMember)

public:
    // Takes one reference on `page`.
    XCmdPageMember(XCanvasController* controller, const XString& name, XProject* project, XPageHost* host,
                   XProjectMember* page);
    // Releases the reference (see the destruction rule above).
    ~XCmdPageMember() override;

    XProject* GetProject() const { return project; }
    XPageHost* GetHost() const { return host; }
    XProjectMember* GetPage() const { return page; }

protected:
    // Removes the page's tab (hiding the page) and takes it off the project's members.
    void TakePageOut();
    // Gives the page its tab back at `index` (-1: as the last tab), shows it and lists it as a member again
    // (at the end of the member list).
    void PutPageBack(int index);

private:
    XProject* project;     // not owned; deletes this command with its history
    XPageHost* host;       // the folder window, not owned; outlives the project's commands
    XProjectMember* page;  // one reference held, handed back by the destructor
};

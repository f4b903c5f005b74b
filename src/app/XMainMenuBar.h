// The main frame's menu bar: File, Edit, Draw and Help, built from the action table in the order of each menu's
// layout list, with every item's label, accelerator, help text and image. The check marks of the Draw menu start
// from the edit context; the frame answers the items.
#pragma once

#include <wx/menu.h>

class XAction;

class XMainMenuBar : public wxMenuBar
{
public:
    XMainMenuBar();

private:
    // Appends the item of `action` labelled "<stem>.title", with "<stem>.status" as its help text and, when the
    // item is a plain one and the command has one, its image.
    static void AppendAction(wxMenu* menu, const XAction& action);
};

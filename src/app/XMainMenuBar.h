// The main frame's menu bar: File, Edit, Draw and Help with every item's label, accelerator, help text and image
// from the text table. The check marks of the Draw menu start from the edit context; the frame answers the items.
#pragma once

#include <wx/menu.h>

class XMainMenuBar : public wxMenuBar
{
public:
    XMainMenuBar();

private:
    static wxMenu* CreateFileMenu();
    static wxMenu* CreateEditMenu();
    static wxMenu* CreateDrawMenu();
    static wxMenu* CreateHelpMenu();
    // Appends the item of command `id` labelled "<stem>.title", with "<stem>.status" as its help text and, when
    // the command has one, its image.
    static wxMenuItem* AppendCommand(wxMenu* menu, int id, const char* stem, wxItemKind kind = wxITEM_NORMAL);
};

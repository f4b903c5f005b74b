// The style toolbar of the main frame: font face and size boxes, bold, italic and underline, the horizontal and
// vertical text alignment groups, the three colour tools and the line weight, pattern and arrow-end tools, built
// from the action table in the order of its layout list. The frame answers the controls and adds the bar as a
// docking pane below the main toolbar.
#pragma once

#include "app/XCommandToolBar.h"

class wxComboBox;
class XFont;

class XStyleToolBar : public XCommandToolBar
{
public:
    static constexpr int sizeBoxWidth = 50;
    static constexpr int faceBoxWidth = 150;

    explicit XStyleToolBar(wxWindow* parent);

    wxComboBox* GetFaceBox() const { return faceBox; }
    wxComboBox* GetSizeBox() const { return sizeBox; }

    // The boxes show the font's face name and select the first size entry of its point size; a size not listed
    // leaves the size box as it was.
    void ShowFont(const XFont& font);
    // The point size an entry of the size box stands for, 0 for an index out of range.
    int SizeOfEntry(int index) const;

private:
    // The face box or the size box.
    wxControl* CreateBox(int id) override;
    wxComboBox* CreateFaceBox();
    wxComboBox* CreateSizeBox();

    wxComboBox* faceBox = nullptr;  // child control, owned by the window tree
    wxComboBox* sizeBox = nullptr;  // child control, owned by the window tree
};

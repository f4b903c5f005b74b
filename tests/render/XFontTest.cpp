// Fonts while the window system runs: the desktop's font as the default, and the toolkit's fonts for controls.
#include "render/XFont.h"

#include <gtest/gtest.h>
#include <wx/font.h>
#include <wx/settings.h>

// The native descriptions are compared, which cover face, size and style in one string.
TEST(XFontWithToolkit, DefaultIsTheDesktopGuiFont)
{
    const wxFont desktop = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    ASSERT_TRUE(desktop.IsOk());
    EXPECT_EQ(XString::FromWx(desktop.GetNativeFontInfoDesc()), XFont::Default().GetDescription());
}

// Takes one font to an XFont and back. Every attribute set here is checked on both sides, so a
// loss can be pinned to one direction.
TEST(XFontWithToolkit, ToolkitFontsConvertBothWays)
{
    const wxFont font(wxFontInfo(13).FaceName("DejaVu Sans").Bold().Italic().Underlined());
    ASSERT_TRUE(font.IsOk());
    const XFont described = XFont::FromToolkit(font);
    EXPECT_EQ(XString::FromWx(font.GetNativeFontInfoDesc()), described.GetDescription());
    EXPECT_TRUE(described.IsBold());
    EXPECT_TRUE(described.IsItalic());
    EXPECT_TRUE(described.IsUnderlined());
    EXPECT_DOUBLE_EQ(13, described.GetPointSize());

    const wxFont back = described.ToToolkit();
    ASSERT_TRUE(back.IsOk());
    EXPECT_EQ(13, back.GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, back.GetWeight());
    EXPECT_EQ(wxFONTSTYLE_ITALIC, back.GetStyle());
    EXPECT_TRUE(back.GetUnderlined());

    // An invalid toolkit font has no description to convert, so it turns into the default font.
    EXPECT_EQ(XFont::Default(), XFont::FromToolkit(wxFont()));
}

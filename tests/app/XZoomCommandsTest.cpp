/*
 * Pins down the two text conversions of the zoom box as tables. Parse turns what the user picked
 * or typed into a kind plus a zoom factor, and Format turns a factor back into the text shown. The
 * tables are independent of each other, so a new accepted spelling only needs a row in the first
 * one.
 */
#include "app/XZoomCommands.h"

#include <gtest/gtest.h>

using Request = XZoomCommands::Request;

TEST(XZoomCommands, TheBoxEntriesAndTypedPercentagesFromTenToEightHundredAreAccepted)
{
    const struct
    {
        // The zoom is compared only for percent rows; the 1.0 in the other rows is filler. Blanks
        // around the number and before the sign are dropped, so " 60 % " gives 0.6, but "5 0%" is
        // refused.
        const char* text;
        Request::Kind kind;
        double zoom;
    } cases[] = {
        {"400%", Request::percent, 4.0},   {"200%", Request::percent, 2.0},  {"150%", Request::percent, 1.5},
        {"100%", Request::percent, 1.0},   {"75%", Request::percent, 0.75},  {"50%", Request::percent, 0.5},
        {"10%", Request::percent, 0.1},    {"800%", Request::percent, 8.0},  {"125", Request::percent, 1.25},
        {" 60 % ", Request::percent, 0.6}, {"0300%", Request::percent, 3.0},
        {"Last", Request::last, 1.0},      {"Width", Request::width, 1.0},   {"Page", Request::page, 1.0},
        {" Page ", Request::page, 1.0},
        // Refused: the box shows the current zoom again.
        {"abc", Request::refused, 1.0},    {"5%", Request::refused, 1.0},    {"9%", Request::refused, 1.0},
        {"801%", Request::refused, 1.0},   {"900%", Request::refused, 1.0},  {"", Request::refused, 1.0},
        {"%", Request::refused, 1.0},      {"-50%", Request::refused, 1.0},  {"+50%", Request::refused, 1.0},
        {"50.5%", Request::refused, 1.0},  {"1e2%", Request::refused, 1.0},  {"5 0%", Request::refused, 1.0},
        {"50%%", Request::refused, 1.0},   {"0x20", Request::refused, 1.0},  {"last", Request::refused, 1.0},
        {"99999999999999999999%", Request::refused, 1.0},
    };
    for (const auto& c : cases) {
        const Request request = XZoomCommands::Parse(wxString::FromUTF8(c.text));
        EXPECT_EQ(c.kind, request.kind) << '"' << c.text << '"';
        if (c.kind == Request::percent) {
            EXPECT_DOUBLE_EQ(c.zoom, request.zoom) << '"' << c.text << '"';
        }
    }
}

TEST(XZoomCommands, TheBoxShowsTheZoomAsAWholePercentage)
{
    // Rounds to the nearest whole number instead of cutting off: 1.666 is 166.6 percent and shows
    // as 167%.
    const struct
    {
        double zoom;
        const char* shown;
    } cases[] = {
        {1.0, "100%"}, {0.5, "50%"}, {4.0, "400%"}, {0.1, "10%"}, {8.0, "800%"}, {1.0 / 3, "33%"}, {1.666, "167%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wxString(c.shown), XZoomCommands::Format(c.zoom)) << c.zoom;
    }
}

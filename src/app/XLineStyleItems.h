// The items of the line weight, line pattern and arrow-end popups: which value each item stands for, which item
// a value shows as current, and the items' texts and pictures for the frame to fill the popups with.
#pragma once

class XBitmapMenu;

class XLineStyleItems
{
public:
    XLineStyleItems() = delete;

    // Weight popup: 0 no line, 1 … 6 the widths, 7 more.
    static constexpr int weightCount = 8;
    static constexpr int weightMore = 7;
    // The width of item 1 … 6, 0 for the no-line item; -1 for others.
    static double WidthOfItem(int index);
    // The item of a pen: no line, one of the widths, else the more item.
    static int WeightItemOf(int style, double width);

    // Pattern popup: 0 no line, 1 … 8 the patterns, 9 more.
    static constexpr int patternCount = 10;
    static constexpr int patternMore = 9;
    // The line style of item 0 … 8; -1 for others.
    static int StyleOfItem(int index);
    static int PatternItemOf(int style);

    // Arrow-end popup: 0 none, 1 … 12 the pairs, 13 more.
    static constexpr int endsCount = 14;
    static constexpr int endsMore = 13;
    // The (start, end) arrow kinds of item 0 … 12; false for others.
    static bool EndsOfItem(int index, int& start, int& end);
    static int EndsItemOf(int start, int end);

    // The items with their command ids (XCommandIds), texts and pictures.
    static void FillWeightMenu(XBitmapMenu& menu);
    static void FillPatternMenu(XBitmapMenu& menu);
    static void FillEndsMenu(XBitmapMenu& menu);
};

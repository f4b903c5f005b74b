// A shape library file (".xft"): a title and the figure types the library pane offers, each with its label. The
// library pane reads it at start-up; the build writes the shipped libraries with it. The file is outside input:
// the reader takes only what it can trust and refuses the rest.
#pragma once

#include <vector>

#include "core/XString.h"

class XDataInputStream;
class XDataOutputStream;

class XShapeLibrary
{
public:
    // One offered shape: a figure type id, the text under its icon and a text kept only for the file's sake.
    struct Entry
    {
        int type;
        XString label;
        XString extra;
    };

    // More entries than a pane can show in any useful way: a larger count is taken for damage, not allocated.
    static constexpr int maxEntries = 1000;
    // The least an entry takes in a file: the type id and two empty strings' lengths.
    static constexpr int minEntryBytes = 12;

    // Whether a library may offer `type`: a shape or line the factory builds with that very id (not an id it
    // silently builds as a rectangle, nor −1), and none of the kinds that cannot stand alone (the point-less
    // polyline, the empty group, the port) or that join shapes (connectors).
    static bool IsOfferedType(int type);

    const XString& GetTitle() const { return title; }
    void SetTitle(const XString& value) { title = value; }
    const std::vector<Entry>& GetEntries() const { return entries; }
    void Add(int type, const XString& label, const XString& extra = XString());

    // Title, int32 count, then each entry's int32 type and its two strings.
    void Write(XDataOutputStream& out) const;
    // Replaces this library with the one in `in`. A count of zero or less is an empty library. False, with the
    // stream failed and this library emptied, for a count above maxEntries or more than the input can hold, a
    // short or damaged record, or a type IsOfferedType refuses.
    bool Read(XDataInputStream& in);

    // Reads the file at `path`; false with a message naming the file and the fault in `error`.
    bool Load(const XString& path, XString& error);
    // Writes the file at `path`, replacing it only once complete; false with the reason in `error`.
    bool Save(const XString& path, XString& error) const;

private:
    XString title;
    std::vector<Entry> entries;
};

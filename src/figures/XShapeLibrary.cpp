/*
 * Reads and writes a titled list of figure types, testing each type it reads by having the factory
 * build one. Load opens a file and leaves the parsing to Read, which gathers everything in locals
 * and takes it over only after the last entry has passed. Save runs Write into an atomic file and
 * then commits it. Add accepts a type unchecked, whereas Read refuses the whole library for one
 * unsuitable type.
 */
#include "figures/XShapeLibrary.h"

#include <memory>

#include "core/XAtomicFile.h"
#include "core/XDataInputStream.h"
#include "core/XDataOutputStream.h"
#include "core/XFile.h"
#include "figures/XFig.h"
#include "figures/XFigFactory.h"

namespace {

// Types the factory builds that cannot stand alone on a page as a dropped shape: the polyline without points,
// the group without members, the port without its shape.
constexpr int polylineType = 1;
constexpr int groupType = 6;
constexpr int portType = 8;
// Connectors join shapes; the pane offers shapes and lines only.
constexpr int firstConnectorType = 31;

}  // namespace

bool XShapeLibrary::IsOfferedType(int type)
{
    // This leaves 0 to 30 without 1, 6 and 8 as candidates for the factory test.
    if (type < 0 || type >= firstConnectorType || type == polylineType || type == groupType || type == portType) {
        return false;
    }
    XFig* fig = XFigFactory::Instance().CreateFig(type, 0, 0, 0, 0, false);
    if (fig == nullptr) {
        return false;
    }
    // The factory may answer an id it does not know with a figure of another type, so a non-null
    // result alone proves nothing.
    const bool offered = fig->GetType() == type;
    // Taking and dropping one reference disposes of the trial figure; the answer is worked out
    // beforehand because the figure may not be used afterwards.
    fig->IncRef();
    fig->Release();
    return offered;
}

void XShapeLibrary::Add(int type, const XString& label, const XString& extra)
{
    entries.push_back(Entry{type, label, extra});
}

void XShapeLibrary::Write(XDataOutputStream& out) const
{
    out.WriteString(title);
    out.WriteInt32(int32_t(entries.size()));
    for (const Entry& entry : entries) {
        out.WriteInt32(entry.type);
        out.WriteString(entry.label);
        out.WriteString(entry.extra);
    }
}

bool XShapeLibrary::Read(XDataInputStream& in)
{
    // Emptying the library first means that each failing return below leaves it empty, not holding
    // its former entries.
    title = XString();
    entries.clear();
    XString readTitle;
    int32_t count = 0;
    in.ReadString(readTitle).ReadInt32(count);
    if (in.HasFailed()) {
        return false;
    }
    if (count <= 0) {
        title = readTitle;
        return true;
    }
    // Both tests come before the reserve, so a damaged count cannot cause a large allocation: 1001
    // is refused outright, and 1000 needs 12000 bytes of input.
    if (count > maxEntries || !in.RequireBytes(int64_t(count) * minEntryBytes)) {
        return in.Reject();
    }
    std::vector<Entry> read;
    read.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
        Entry entry{XFigFactory::noType, XString(), XString()};
        int32_t type = 0;
        in.ReadInt32(type).ReadString(entry.label).ReadString(entry.extra);
        if (in.HasFailed() || !IsOfferedType(type)) {
            return in.Reject();
        }
        entry.type = type;
        read.push_back(entry);
    }
    title = readTitle;
    entries.swap(read);
    return true;
}

bool XShapeLibrary::Load(const XString& path, XString& error)
{
    XFile file(path);
    // A file that cannot be opened leaves the library as it was, while a damaged one leaves it
    // empty, because Read has then already started.
    if (!file.OpenRegularForReading()) {
        error = path;
        error.Append(": ");
        error.Append(file.IsNotRegularFile() ? XString("not a regular file") : file.GetErrorString());
        return false;
    }
    XDataInputStream in(&file);
    if (!Read(in)) {
        error = path;
        error.Append(": damaged shape library");
        return false;
    }
    return true;
}

bool XShapeLibrary::Save(const XString& path, XString& error) const
{
    XAtomicFile file(path);
    if (!file.Open()) {
        error = file.GetErrorString();
        return false;
    }
    XDataOutputStream out(file.GetDevice());
    Write(out);
    // Write returns no result, so the outcome of Save after opening rests on Commit.
    if (!file.Commit()) {
        error = file.GetErrorString();
        return false;
    }
    return true;
}

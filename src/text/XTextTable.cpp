/*
 * Reads "key=value" lines grouped under "[section]" headings into an ordered list and answers
 * lookups from it. Loading happens within the constructor and nothing is stored afterwards, so the
 * pointers that Lookup takes from the list stay usable. Gui and Core consult the process-wide
 * table first and hand it the built-in text as the default; GuiWx and GuiWith build on Gui.
 */
#include "text/XTextTable.h"

#include "text/XTextDefaults.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
const size_t maxPathBytes = 255;
const int lineBufferBytes = 512;
// Limits in bytes, not characters, and inclusive. A longer section name or key is ignored whole,
// since a shortened one could coincide with another.
const size_t maxSectionBytes = 19;
const size_t maxKeyBytes = 63;
const size_t maxValueBytes = 255;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string TrimRight(const char* begin, const char* end)
{
    while (end > begin && IsBlank(end[-1]))
        --end;
    return std::string(begin, end);
}

std::string TrimBoth(const char* begin, const char* end)
{
    while (begin < end && IsBlank(*begin))
        ++begin;
    return TrimRight(begin, end);
}
} // namespace

XTextTable& XTextTable::Instance(const char* path)
{
    static XTextTable table(path);
    return table;
}

XTextTable::XTextTable(const char* filePath)
{
    // A longer path would not fit the table's path field; truncating it could name another
    // file, so such a path loads nothing.
    if (filePath && *filePath && std::strlen(filePath) <= maxPathBytes)
    {
        path.Assign(filePath);
        Load(filePath);
    }
}

void XTextTable::Load(const char* filePath)
{
    // A file that cannot be opened leaves the table empty, though its path stays set; lookups then
    // give their defaults.
    FILE* file = std::fopen(filePath, "r");
    if (!file)
        return;

    std::string section;
    char buffer[lineBufferBytes];
    bool firstLine = true;
    while (std::fgets(buffer, sizeof buffer, file))
    {
        const char* p = buffer;
        // A file saved by an editor that writes a byte-order mark still loads.
        if (firstLine && std::strncmp(p, "\xEF\xBB\xBF", 3) == 0)
            p += 3;
        firstLine = false;

        while (*p && IsBlank(*p))
            ++p;
        const char* end = p + std::strlen(p);
        if (*p == '#')
            continue;
        if (*p == '[')
        {
            const char* close = std::strchr(p, ']');
            if (!close)
                continue;
            // "[GUI ]" selects GUI. An empty or over-long name leaves the previous section in
            // force.
            std::string name = TrimRight(p + 1, close);
            if (!name.empty() && name.size() <= maxSectionBytes)
                section = name;
            continue;
        }
        const char* equals = std::strchr(p, '=');
        if (!equals)
            continue;
        std::string key = TrimRight(p, equals);
        if (key.empty() || key.size() > maxKeyBytes)
            continue;
        std::string value = TrimBoth(equals + 1, end);
        // The entry is still stored, so Lookup finds it and returns an empty text, not the
        // default.
        if (value.size() > maxValueBytes)
            value.clear();
        // Must match the form Lookup builds: key "a.b" under [GUI] is stored as "GUI:a.b".
        std::string fullKey = section.empty() ? key : section + ":" + key;
        Store(XString(fullKey.c_str()), XString(value.c_str()));
    }
    std::fclose(file);
}

void XTextTable::Store(const XString& fullKey, const XString& value)
{
    // A repeated key takes the last value read but keeps its first position.
    for (auto& entry : entries)
    {
        if (entry.first.IsEqual(fullKey))
        {
            entry.second = value;
            return;
        }
    }
    entries.emplace_back(fullKey, value);
}

const char* XTextTable::Lookup(const char* key, const char* defaultText, const char* section) const
{
    if (!key)
        return defaultText;
    std::string fullKey = section && *section ? std::string(section) + ":" + key : std::string(key);
    for (const auto& entry : entries)
        if (entry.first.IsEqual(fullKey.c_str()))
            return entry.second.CStr();
    return defaultText;
}

// For an unknown key the result may be the caller's own pointer, valid only as long as that
// string.
const char* XTextTable::Gui(const char* key)
{
    const char* builtIn = XTextDefaults::Find(key, "GUI");
    // An unknown key shows itself, so a misspelt key is seen rather than blank.
    return Instance().Lookup(key, builtIn ? builtIn : key, "GUI");
}

wxString XTextTable::GuiWx(const char* key)
{
    return XString(Gui(key)).ToWx();
}

const char* XTextTable::Core(const char* key)
{
    const char* builtIn = XTextDefaults::Find(key, nullptr);
    return Instance().Lookup(key, builtIn ? builtIn : key);
}

XString XTextTable::GuiWith(const char* key, const XString& value)
{
    const std::string pattern = Gui(key);
    // With "Delete %s?" the mark is at 7, so the value goes between "Delete " and the "?" at 9.
    const size_t at = pattern.find("%s");
    if (at == std::string::npos)
        return XString((pattern + " " + value.CStr()).c_str());
    return XString((pattern.substr(0, at) + value.CStr() + pattern.substr(at + 2)).c_str());
}

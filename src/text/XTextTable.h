// The localised text table: every text the user sees is looked up here by a dotted key.
// Menus, dialogs and messages ask in section "GUI"; the editing core asks without a section.
#pragma once

#include "core/XString.h"

#include <wx/string.h>

#include <utility>
#include <vector>

class XTextTable
{
public:
    // The process-wide table. The first call creates it and loads `path` when one is given;
    // later calls ignore the argument. The program itself never names a file.
    static XTextTable& Instance(const char* path = nullptr);

    // A table loaded from `path` (null or empty: an empty table).
    explicit XTextTable(const char* path = nullptr);

    // The stored value of section:key (or key alone without a section), even when empty;
    // otherwise `defaultText`. The pointer stays valid while the table lives.
    const char* Lookup(const char* key, const char* defaultText, const char* section = nullptr) const;

    const char* GetPath() const { return path.CStr(); }
    int Count() const { return static_cast<int>(entries.size()); }

    // Shorthands for the process-wide table with the built-in default of the key.
    static const char* Gui(const char* key);
    static wxString GuiWx(const char* key);
    static const char* Core(const char* key);
    // The GUI text of `key` with `value` in place of its first "%s". The replacement is plain text, so that a
    // pattern from a text file can never read an argument that is not there; other "%" signs stay as they are.
    // A text without "%s" gets `value` after it, so that what it names is never lost.
    static XString GuiWith(const char* key, const XString& value);

private:
    void Load(const char* filePath);
    void Store(const XString& fullKey, const XString& value);

    XString path;
    std::vector<std::pair<XString, XString>> entries;  // (full key, value) in first-read order
};

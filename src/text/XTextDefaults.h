// The built-in text of every key the program looks up; the text table falls back to these.
#pragma once

class XTextDefaults
{
public:
    struct Entry
    {
        const char* section;  // "GUI" for user-interface texts, "" for the editing core's
        const char* key;
        const char* text;
    };

    // The built-in text of `key` in `section` (null or "" = no section), or null when unknown.
    static const char* Find(const char* key, const char* section);

    static const Entry* Begin();
    static const Entry* End();

    // The Save As dialog's title shares its key with the Save tool's label but not its text.
    static const char* const saveAsTitle;
};

/*
 * Turns a broken promise, a failed toolkit start included, into an abort.
 */
#include "FuzzTarget.h"

#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

void StartToolkitWithoutDisplay()
{
    // Cleared before the initializer runs, so it finds no display.
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    static wxInitializer toolkit;
    Require(toolkit.IsOk(), "the toolkit's base starts");
}

void Require(bool promise, const char* what)
{
    if (!promise) {
        std::fprintf(stderr, "broken promise: %s\n", what);
        std::abort();
    }
}

// Runs the GoogleTest suites of a test program inside a started toolkit application.
#pragma once

class wxApp;

// Takes ownership of `app`. Listing the tests starts nothing, so it needs no display.
int RunToolkitTests(int argc, char** argv, wxApp* app);

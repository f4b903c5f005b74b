// A tool for editing tests: logs what it receives (with the coordinates it saw) into a shared log, and can be
// told to consume events, to count as finished, or to finish itself when the button is released.
#pragma once

#include <string>
#include <vector>

#include "editing/XTool.h"
#include "figures/XMouseEvent.h"

class XTestTool : public XTool
{
public:
    struct Entry
    {
        std::string tool;
        std::string what;
        double x;
        double y;
    };
    using Log = std::vector<Entry>;

    XTestTool(std::string name, Log* log, int* deaths = nullptr) : name(std::move(name)), log(log), deaths(deaths) {}
    ~XTestTool() override
    {
        if (deaths != nullptr) {
            ++*deaths;
        }
    }

    void OnMouseDown(XMouseEvent& event) override { Receive("down", event); }
    void OnMouseUp(XMouseEvent& event) override
    {
        if (Receive("up", event) && finishOnUp) {
            Finish();
            // Touches the tool after Finish, as real tools do when they clean up their own state.
            finishedCount += 1;
            log->push_back({name, "after-finish", event.x, event.y});
        }
    }
    void OnMouseMove(XMouseEvent& event) override { Receive("move", event); }
    void OnMouseDoubleClick(XMouseEvent& event) override { Receive("dclick", event); }
    void Paint(XPainter& painter) override { log->push_back({name, "paint", 0, 0}); }
    bool IsFinished() const override { return finished; }
    XString GetStatusText() const override { return statusText; }
    int GetCursorId() const override { return cursorId; }

    bool consume = false;
    bool finished = false;
    bool finishOnUp = false;
    int finishedCount = 0;
    int cursorId = 0;
    XString statusText;

private:
    // False when the event was consumed already.
    bool Receive(const char* what, XMouseEvent& event)
    {
        if (event.consumed) {
            return false;
        }
        log->push_back({name, what, event.x, event.y});
        if (consume) {
            event.consumed = true;
        }
        return true;
    }

    std::string name;
    Log* log;     // owned by the test
    int* deaths;  // owned by the test, or null
};

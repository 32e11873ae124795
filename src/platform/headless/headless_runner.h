#pragma once
// Fixed-step runner: plays a script or a number of simulated seconds, then quits as the
// platform would (quit broadcast; no pause).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/gfx/draw_list.h"
#include "platform/headless/script.h"
#include "platform/ui/scene_drawer.h"
#include "platform/ui/stage_report.h"

namespace zedu {

class Button;
class ScrollRect;

struct HeadlessOptions {
    float dt = 1.0f / 60.0f;
    double seconds = -1;  // < 0: not given
    std::vector<ScriptAction> script;
    // Makes a renderer for screenshots when the engine has none.
    std::function<std::unique_ptr<IRenderer>()> makeRenderer;
    // Where `buttons` and `shown` print, one line at a time; standard output when not set.
    std::function<void(const std::string& line)> print;
};

struct HeadlessResult {
    int exitCode = 0;
    std::string error;  // one line, when exitCode != 0
    std::uint64_t frames = 0;
    double simulated = 0;
    std::vector<std::string> screenshots;
};

class HeadlessRunner {
public:
    HeadlessRunner(Engine& engine, HeadlessOptions options);
    ~HeadlessRunner();
    HeadlessResult Run();

private:
    void Frame();
    bool RunAction(const ScriptAction& a, HeadlessResult& r);
    // The tap of a player at the centre of `go`; false with `error` set when it cannot be tapped.
    bool TapObject(GameObject* go, std::string& error);
    // True when a tap at the button's centre would press it now; else `why` says what stops it.
    bool CanTap(Button* button, std::string& why) const;
    // Drags the scroll view that holds `go` as a player would, until `go` lies in its view;
    // false with `error` set when nothing scrolls it there.
    bool ScrollIntoView(GameObject* go, std::string& error);
    // Frames until the content of `view` rests (a fling glided out, an overscroll sprung back).
    void Settle(const ScrollRect& view);
    void Print(const std::string& line);

    Engine& engine_;
    HeadlessOptions opts_;
    std::unique_ptr<IRenderer> ownRenderer_;
    HeadlessResult* result_ = nullptr;
    // `shown` draws the scene as it stands into a list of its own.
    SceneDrawer drawer_;
    DrawList shownList_;
    StageReport report_;
};

}  // namespace zedu

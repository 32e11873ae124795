#pragma once
// The desktop front end: the game in an SDL window, and the offscreen renderer that headless
// runs take screenshots with.
#include <memory>
#include <string>
#include <vector>

#include "platform/app/engine.h"

namespace zedu {

struct WindowOptions {
    int width = 540;   // window units; the canvas is letterboxed into whatever size it gets
    int height = 960;
    std::string title = "Zedu Tales";
    bool vsync = true;
    // Automation: close the window after this many seconds of real time (< 0: when the
    // player closes it), and write the last frame to `screenshotAtExit` when closing.
    double seconds = -1;
    long frames = -1;  // or after this many frames
    std::string screenshotAtExit;
    // The first run on a machine asks this command (the program itself with
    // kRendererCheckOption, present_choice.h) what would draw the renderer's textures, and
    // measures both ways of showing a frame in the window only where a GPU would. Empty:
    // both are measured without asking.
    std::vector<std::string> rendererCheck;
    double rendererCheckSeconds = 10;  // an answer later than this is none
};

// Opens the window and runs frames until the window is closed or the game quits; then
// calls engine.Quit() and returns 0 (1 when no window could be made, with the reason logged).
// Minimising the window sends the game to the background (engine.Pause(true)) and
// stops its frames; bringing it back resumes (engine.Pause(false)).
int RunWindowed(Engine& engine, const WindowOptions& opts = {});

// The renderer's check, run as a process of its own: prints its one report line and ends the
// process without touching anything else.
[[noreturn]] void RunRendererCheck();

// Whether a window can be shown to a player; when not, `why` says so in one line.
bool DisplayAvailable(std::string& why);

// Software renderer on a w x h picture: needs no window and no video driver. None (with the
// reason logged) when it cannot be made.
std::unique_ptr<IRenderer> CreateOffscreenRenderer(int w, int h);

}  // namespace zedu

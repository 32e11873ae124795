#pragma once
// How the window decides, once a machine, which way it shows a frame. Drawing with the
// renderer's textures pays where a GPU draws them; where the GL driver draws in software (as
// under Xvfb) the frame drawn by our own software raster and copied to the window is several
// times cheaper, and loading that driver into the game would cost more memory than the game
// itself. So the first run asks a process of its own (this program with
// kRendererCheckOption) what the textures would be drawn by: in software, the window streams
// and keeps that; on a GPU, the window measures both ways itself, as the check cannot.
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/sdl_renderer.h"

namespace zedu {

// The hidden option that makes the program the renderer's check: it prints one report line
// (RendererReportLine) and exits, touching no data folder.
inline constexpr const char* kRendererCheckOption = "--check-renderer";

// window-present.txt: the kept way as its first word ("stream" or "textures"), then the log
// line that chose it.
std::optional<PresentPath> ParsePresentChoice(std::string_view text);
std::string PresentChoiceText(PresentPath path, std::string_view why);

// What the check found out about the renderer the window's textures would be drawn with.
struct RendererReport {
    bool made = false;         // one could be made
    bool accelerated = false;  // SDL's own word for it
    std::string name;          // SDL's name: "opengl", "opengles2", "software", ...
    std::string gl;            // the GL driver's name for what draws (GL_RENDERER), if any
    std::string problem;       // why none could be made
};
// One line, with a marker the parent finds it by among whatever else the child prints.
std::string RendererReportLine(const RendererReport& r);
// The last report line in `output`; none when there is none.
std::optional<RendererReport> FindRendererReport(std::string_view output);
// Whether textures would be drawn by a software rasteriser (or not at all).
bool DrawsInSoftware(const RendererReport& r);

// How the check's process ended.
struct RendererCheckEnd {
    enum class How { NotStarted, TimedOut, Exited, Signalled };
    How how = How::NotStarted;
    int code = 0;         // Exited
    int signal = 0;       // Signalled
    std::string output;   // what it printed
    std::string error;    // NotStarted: why
    double seconds = 0;   // TimedOut: the time it was given
};

struct PresentDecision {
    bool measure = false;  // a GPU draws the textures: measure both ways in the window
    bool keep = false;     // keep streaming in window-present.txt (else asked again next start)
    bool warn = false;     // the check itself failed
    std::string line;      // what the log says
};
// Streaming unless a GPU was found; a check that failed to answer is said, and streaming,
// the way that needs no driver, is the safe way.
PresentDecision DecidePresentPath(const RendererCheckEnd& end);

}  // namespace zedu

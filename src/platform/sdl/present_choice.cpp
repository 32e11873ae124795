/*
 * Holds the text formats and the rules behind the choice between streaming and textures, without
 * touching files, processes or the window itself. The checking process prints what
 * RendererReportLine makes; the parent hands that output, with how the process ended, to
 * DecidePresentPath. That looks for the report, judges whether a GPU would draw, and fills in
 * flags and a log line for the window to act on. The kept choice has its own writer and parser,
 * which must agree on the words, just as the two report functions must agree on the marker and
 * keys.
 */
#include "platform/sdl/present_choice.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/ascii_case.h"
#include "platform/base/message_text.h"

namespace zedu {
namespace {

constexpr std::string_view kMarker = "zedu renderer check:";
constexpr std::string_view kStreamed = "the frame is drawn in software and copied to the window";

// The last line of what a child printed that says anything, for a message.
std::string LastLine(std::string_view output) {
    // Walks backwards, with `end` one past the line being tried. For "a\n\n" the two empty lines
    // after the breaks are passed over and "a" is returned.
    std::size_t end = output.size();
    while (end > 0) {
        std::size_t begin = output.rfind('\n', end - 1);
        begin = begin == std::string_view::npos ? 0 : begin + 1;
        std::string_view line = output.substr(begin, end - begin);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) return std::string(line);
        // The first line has been tried; going on would take 1 from 0 and wrap round.
        if (begin == 0) break;
        end = begin - 1;
    }
    return {};
}

}  // namespace

// Compares the whole first word, with case: "stream\nwindow: ..." gives Stream, "streamed" gives
// nothing.
std::optional<PresentPath> ParsePresentChoice(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t end = text.find_first_of(" \t\r\n", begin);
    const std::string_view word = text.substr(begin, end == std::string_view::npos ? text.npos : end - begin);
    if (word == "stream") return PresentPath::Stream;
    if (word == "textures") return PresentPath::Textures;
    return std::nullopt;
}

// The line break after the word is what lets ParsePresentChoice split it from the reason.
std::string PresentChoiceText(PresentPath path, std::string_view why) {
    return std::string(path == PresentPath::Stream ? "stream" : "textures") + "\n" + Printable(why) + "\n";
}

// A typical line ends in "made=1 accelerated=1 name=opengl gl=llvmpipe"; without a renderer it
// ends in "made=0 problem=..." instead.
std::string RendererReportLine(const RendererReport& r) {
    std::string line(kMarker);
    line += " made=";
    line += r.made ? "1" : "0";
    if (r.made) {
        line += " accelerated=";
        line += r.accelerated ? "1" : "0";
        // The name has to be a single word, since the reader ends it at the next space.
        line += " name=" + Printable(r.name.empty() ? std::string("?") : r.name);
        // Free text goes last: it runs to the end of the line.
        if (!r.gl.empty()) line += " gl=" + Printable(r.gl);
    } else {
        line += " problem=" + Printable(r.problem);
    }
    // The reader stops at the first line break, so one inside the free text would cut the report
    // short.
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

std::optional<RendererReport> FindRendererReport(std::string_view output) {
    std::optional<RendererReport> found;
    std::size_t at = 0;
    while ((at = output.find(kMarker, at)) != std::string_view::npos) {
        // The marker counts only at the start of a line; one quoted in the middle of other output
        // is stepped over.
        if (at > 0 && output[at - 1] != '\n') {
            at += kMarker.size();
            continue;
        }
        std::size_t end = output.find('\n', at);
        std::string_view rest = output.substr(at + kMarker.size(), end == std::string_view::npos ? output.npos
                                                                                                 : end - at - kMarker.size());
        // Takes off the carriage return of a "\r\n" line end, which would otherwise stay in the
        // last value.
        if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
        // Set before the fields are read, so that leaving the inner loop early still moves the
        // search past this line.
        at = end == std::string_view::npos ? output.size() : end;
        RendererReport r;
        bool sawMade = false;
        while (!rest.empty()) {
            const std::size_t start = rest.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            rest.remove_prefix(start);
            const std::size_t eq = rest.find('=');
            if (eq == std::string_view::npos) break;
            const std::string_view key = rest.substr(0, eq);
            rest.remove_prefix(eq + 1);
            // Takes everything left, so spaces and further '=' signs stay part of the text.
            if (key == "gl" || key == "problem") {
                (key == "gl" ? r.gl : r.problem) = std::string(rest);
                break;
            }
            const std::size_t space = rest.find(' ');
            const std::string_view value = rest.substr(0, space);
            rest.remove_prefix(space == std::string_view::npos ? rest.size() : space);
            // A line without a clear 0 or 1 here is not a report. Otherwise one cut off after the
            // marker would read as "no renderer" and streaming would be kept for good.
            if (key == "made") {
                sawMade = value == "0" || value == "1";
                r.made = value == "1";
            } else if (key == "accelerated") {
                r.accelerated = value == "1";
            } else if (key == "name") {
                r.name = std::string(value);
            }
        }
        // Overwrites an earlier find, but a damaged later line leaves the earlier report standing.
        if (sawMade) found = std::move(r);
    }
    return found;
}

// `accelerated` is false unless the report says 1, so a report lacking it counts as software. An
// accelerated renderer with no GL name, such as one that does not use GL, counts as a GPU.
bool DrawsInSoftware(const RendererReport& r) {
    if (!r.made || !r.accelerated || AsciiLower(r.name) == "software") return true;
    // Mesa's software drivers, Windows' fallback, Apple's: whatever names itself so.
    const std::string gl = AsciiLower(r.gl);
    // Matched anywhere in the lower-cased name, so entries added here must be lower case.
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"})
        if (gl.find(soft) != std::string::npos) return true;
    return false;
}

PresentDecision DecidePresentPath(const RendererCheckEnd& end) {
    PresentDecision d;
    const std::optional<RendererReport> report =
        end.how == RendererCheckEnd::How::NotStarted ? std::nullopt : FindRendererReport(end.output);
    // A report stands even when the check broke or hung on its way out.
    if (report) {
        // Tested before DrawsInSoftware, which is also true for a renderer that was not made, so
        // that the log gives the problem instead of an empty name.
        if (!report->made) {
            d.keep = true;
            d.line = "window: " + std::string(kStreamed) + " (no renderer can draw it with textures: " + report->problem + ")";
        } else if (DrawsInSoftware(*report)) {
            d.keep = true;
            d.line = "window: " + std::string(kStreamed) + " (the renderer's textures would be drawn in software too, by " +
                     report->name + (report->gl.empty() ? "" : ", " + report->gl) + ")";
        } else {
            // Nothing is kept yet: the window stores its own choice once it has measured.
            d.measure = true;
            d.line = "window: the renderer's textures are drawn by " + report->name +
                     (report->gl.empty() ? "" : ", " + report->gl) + "; measuring both ways of showing a frame";
        }
        return d;
    }
    // From here on there is no report. Where `keep` stays false nothing is stored, so the next
    // start runs the check again.
    d.warn = true;
    const std::string said = LastLine(end.output);
    const std::string clue = said.empty() ? std::string() : ", its last line " + Quoted(said, 160);
    switch (end.how) {
        case RendererCheckEnd::How::NotStarted:
            d.line = "window: the renderer's check cannot run (" + end.error + "); " + std::string(kStreamed) +
                     ", and the check is tried again next start";
            break;
        case RendererCheckEnd::How::TimedOut: {
            char secs[32];
            // %g writes 10 as "10" and 2.5 as "2.5", without trailing zeros.
            std::snprintf(secs, sizeof secs, "%g", end.seconds);
            d.line = "window: the renderer's check gave no answer within " + std::string(secs) + " s" + clue + "; " +
                     std::string(kStreamed) + ", and the check is tried again next start";
            break;
        }
        case RendererCheckEnd::How::Signalled:
            // A driver that crashes when asked would crash the game too: streaming is kept.
            d.keep = true;
            d.line = "window: the renderer's check crashed (signal " + std::to_string(end.signal) + clue + "); " +
                     std::string(kStreamed);
            break;
        case RendererCheckEnd::How::Exited:
            // The check ran to its end and said nothing usable, so streaming is stored and later
            // starts do not repeat it.
            d.keep = true;
            d.line = "window: the renderer's check ended without a report (status " + std::to_string(end.code) + clue +
                     "); " + std::string(kStreamed);
            break;
    }
    return d;
}

}  // namespace zedu

/*
 * Gathers frame times until at least a second of frame time has built up, then formats one line of
 * averages, the worst frame, shares and resident memory, and starts a new span.
 */
#include "platform/app/frame_report.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace zedu {

std::size_t FrameReport::ResidentBytes() {
    // Pages in all, then resident pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t total = 0, resident = 0;
    // Zero stands for unknown, as on a system without this file.
    if (!(statm >> total >> resident)) return 0;
    long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * static_cast<std::size_t>(page) : 0;
}

bool FrameReport::Add(const FrameTimes& frame, double dt) {
    span_ += dt;
    ++frames_;
    sum_.update += frame.update;
    sum_.draw += frame.draw;
    sum_.present += frame.present;
    worst_ = std::max(worst_, frame.total());
    const double span = span_;
    if (span < 1.0) return false;

    const double total = sum_.total();
    // Guards against dividing by zero when no time was measured.
    auto share = [&](double part) { return total > 0 ? 100.0 * part / total : 0.0; };
    char text[200];
    // The frame figure is measured work per frame, not the interval between frames: 60 frames with
    // 0.3 s of work in all give 5.00 ms.
    std::snprintf(text, sizeof text,
                  "perf: %d frames in %.2f s, frame %.2f ms (worst %.2f), update %.0f%%, drawing %.0f%%, "
                  "present %.0f%%, resident %.1f MB",
                  frames_, span, 1e3 * total / frames_, 1e3 * worst_, share(sum_.update), share(sum_.draw),
                  share(sum_.present), static_cast<double>(ResidentBytes()) / (1024.0 * 1024.0));
    line_ = text;
    span_ = 0;
    frames_ = 0;
    sum_ = {};
    worst_ = 0;
    return true;
}

}  // namespace zedu

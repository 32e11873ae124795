#pragma once
// The frame-time report (`--perf`, F3 in the window): the frames of each second of the
// frame clock (real time in the window, the fixed step headless) summed up in one line: how
// long a frame took on average and at worst, the shares of update, drawing and presenting,
// and the resident memory of the process.
#include <string>

#include "platform/app/engine.h"

namespace zedu {

class FrameReport {
public:
    // Adds one frame that stood for `dt` seconds; true when they make a second since the
    // last line, and line() is ready.
    bool Add(const FrameTimes& frame, double dt);
    const std::string& line() const { return line_; }

    // Resident memory of this process in bytes; 0 where it cannot be told.
    static std::size_t ResidentBytes();

private:
    double span_ = 0;
    int frames_ = 0;
    FrameTimes sum_{};
    double worst_ = 0;
    std::string line_;
};

}  // namespace zedu

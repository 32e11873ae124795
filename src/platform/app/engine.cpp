/*
 * Runs the game's frame loop and the life of one run. Construction clears shared state and makes
 * this engine, its scene and its event system current; each Frame then advances the clock and runs
 * its steps in a fixed order, each behind its own exception barrier. Shutdown, which the
 * destructor also calls, takes all this down once, and Frame, Pause and Quit do nothing
 * afterwards.
 */
#include "platform/app/engine.h"

#include <chrono>
#include <algorithm>
#include <exception>
#include <vector>

#include "platform/app/frame_report.h"
#include "platform/app/input.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"
#include "platform/res/resources.h"
#include "platform/time/time.h"

namespace zedu {
namespace {
Engine* g_engine = nullptr;
}  // namespace

Engine::Engine() : scene_(std::make_unique<Scene>()) {
    // Earlier runs in this process must not leak into this one.
    ResetHooks::RunAll();
    Time::Reset();
    Input::Reset();
    MainThreadQueue::Clear();
    g_engine = this;
    Scene::SetCurrent(scene_.get());
    EventSystem::SetCurrent(&events_);
}

Engine::~Engine() { Shutdown(); }

Engine* Engine::Current() { return g_engine; }

// An exception ends only the step that threw: it is logged, and the rest of the frame still runs.
template <class F>
void Engine::Step(const char* name, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("frame step ") + name + ": " + e.what());
    } catch (...) {
        Log::Error(std::string("frame step ") + name + ": unknown error");
    }
}

namespace {
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void Engine::Frame(float realDt) {
    if (shutDown_) return;
    const double begin = measure_ ? Now() : 0;
    Scene& s = *scene_;
    Time::BeginFrame(realDt);
    Step("main-thread queue", [] { MainThreadQueue::Drain(); });
    Step("input", [&] {
        const auto& pointer = Input::BeginFrame();
        // F11 or Alt+Enter, on whatever screen.
        if (Input::ConsumeKeyDown(KeyCode::Fullscreen)) Application::ToggleFullscreen();
        events_.Process(s, pointer);
    });
    Step("start", [&] { s.RunPendingStarts(); });
    Step("fixed update", [&] {
        // Scaled time is saved up and spent in whole steps. With a step of 0.02, a 0.05 s frame
        // ticks twice and carries 0.01 over to the next frame.
        fixedAccumulator_ += Time::deltaTime();
        float step = Time::fixedDeltaTime();
        int n = 0;
        while (fixedAccumulator_ >= step && n < 8) {
            // Subtracted before the tick, so a tick that throws is not repeated next frame.
            fixedAccumulator_ -= step;
            ++n;
            s.TickFixedUpdate();
        }
        if (n == 8) fixedAccumulator_ = 0;  // far behind: drop the backlog rather than spiral
    });
    Step("update", [&] { s.TickUpdate(); });
    Step("timeline", [&] { s.TickTimeline(); });
    Step("tasks", [&] { s.tasks().Tick(); });
    Step("animation", [&] { s.TickAnimation(); });
    Step("late update", [&] { s.TickLateUpdate(); });
    const double drawBegin = measure_ ? Now() : 0;
    if (renderer_) Step("render", [&] { renderer_->Render(s); });
    const double drawEnd = measure_ ? Now() : 0;
    Step("destroy", [&] { s.FlushDestroyed(); });
    if (measure_) {
        const double present = renderer_ ? renderer_->lastPresentSeconds() : 0;
        // The two stretches on either side of drawing are added together; the drawing stretch is
        // split below into present and draw.
        last_.update = (drawBegin - begin) + (Now() - drawEnd);
        last_.present = present;
        // Present time is the renderer's own measurement, so the difference is kept from going
        // below zero.
        last_.draw = std::max(0.0, drawEnd - drawBegin - present);
        if (report_ && report_->Add(last_, realDt) && reportSink_) reportSink_(report_->line());
    }
}

void Engine::ReportFrames(std::function<void(const std::string& line)> sink) {
    reportSink_ = std::move(sink);
    report_ = reportSink_ ? std::make_unique<FrameReport>() : nullptr;
    // Passing an empty sink also turns off measuring that MeasureFrames had switched on.
    measure_ = static_cast<bool>(reportSink_);
}

void Engine::Pause(bool pause) {
    if (shutDown_) return;
    // Nothing is heard from an application in the background.
    AudioListener::SetBackground(pause);
    Step("application pause", [&] { scene_->BroadcastPause(pause); });
}

void Engine::Quit() {
    if (shutDown_ || quit_) return;
    // Set before the broadcast, so a Quit called from a quit handler returns at once.
    quit_ = true;
    Step("application quit", [&] { scene_->BroadcastQuit(); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    // Set first, so a nested call, or the destructor after an explicit Shutdown, does nothing.
    shutDown_ = true;
    Step("shutdown", [&] { scene_->Clear(); });
    // reset() empties gameSession_ before the session's destructor runs, so this raw pointer is
    // what gameSession() answers with meanwhile. It is cleared right after, when the object may be
    // gone.
    endingSession_ = gameSession_.get();
    gameSession_.reset();
    endingSession_ = nullptr;
    ResetHooks::RunAll();
    Resources::ClearCache();
    Input::Reset();
    MainThreadQueue::Clear();
    // Each global is cleared only if it still points to this engine's own object, so an engine
    // constructed since then keeps its registration.
    if (Scene::Current() == scene_.get()) Scene::SetCurrent(nullptr);
    if (EventSystem::Current() == &events_) EventSystem::SetCurrent(nullptr);
    if (g_engine == this) g_engine = nullptr;
}

}  // namespace zedu

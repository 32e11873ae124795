#include "platform/app/engine.h"

#include <exception>
#include <vector>

#include "platform/app/input.h"
#include "platform/audio/audio_listener.h"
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
}

Engine::~Engine() { Shutdown(); }

Engine* Engine::Current() { return g_engine; }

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

void Engine::Frame(float realDt) {
    if (shutDown_) return;
    Scene& s = *scene_;
    Time::BeginFrame(realDt);
    Step("main-thread queue", [] { MainThreadQueue::Drain(); });
    Step("input", [&] { events_.Process(s, Input::BeginFrame()); });
    Step("start", [&] { s.RunPendingStarts(); });
    Step("fixed update", [&] {
        fixedAccumulator_ += Time::deltaTime();
        float step = Time::fixedDeltaTime();
        int n = 0;
        while (fixedAccumulator_ >= step && n < 8) {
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
    if (renderer_) Step("render", [&] { renderer_->Render(s); });
    Step("destroy", [&] { s.FlushDestroyed(); });
}

void Engine::Pause(bool pause) {
    if (shutDown_) return;
    // Nothing is heard from an application in the background.
    AudioListener::SetBackground(pause);
    Step("application pause", [&] { scene_->BroadcastPause(pause); });
}

void Engine::Quit() {
    if (shutDown_ || quit_) return;
    quit_ = true;
    Step("application quit", [&] { scene_->BroadcastQuit(); });
}

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    Step("shutdown", [&] { scene_->Clear(); });
    ResetHooks::RunAll();
    Resources::ClearCache();
    Input::Reset();
    MainThreadQueue::Clear();
    if (Scene::Current() == scene_.get()) Scene::SetCurrent(nullptr);
    if (g_engine == this) g_engine = nullptr;
}

}  // namespace zedu

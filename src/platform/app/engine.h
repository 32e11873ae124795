#pragma once
// One Engine is one run of the game: it owns the scene and runs the frame.
// Frame order: clock -> main-thread queue -> input -> pending Starts -> fixed steps ->
// Update -> timelines -> tasks -> animation -> LateUpdate -> render -> deferred destruction.
#include <functional>
#include <memory>
#include <string>

#include "platform/base/reset_hooks.h"
#include "platform/object/scene.h"
#include "platform/ui/event_system.h"

namespace zedu {

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void Render(Scene& scene) = 0;
    // Writes the last rendered frame as a PNG; false with `error` set when it cannot.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    // Seconds of the last Render spent handing the picture to the screen (0 offscreen).
    virtual double lastPresentSeconds() const { return 0; }
};

// Wall-clock seconds of one frame's parts, measured while asked for (Engine::MeasureFrames).
struct FrameTimes {
    double update = 0;   // every step but drawing: input, ticks, tasks, animation, destruction
    double draw = 0;     // the renderer building and drawing the picture
    double present = 0;  // the renderer handing it to the screen
    double total() const { return update + draw + present; }
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    Scene& scene() { return *scene_; }
    void SetRenderer(IRenderer* r) { renderer_ = r; }
    IRenderer* renderer() const { return renderer_; }

    // Runs one frame that lasted `realDt` seconds.
    void Frame(float realDt);
    // Application going to the background (true) or coming back (false).
    void Pause(bool pause);
    // Application quitting: quit broadcast once; the frame loop should stop afterwards.
    void Quit();
    bool quitting() const { return quit_; }
    // Destroys the scene, stops every task and resets every registered static.
    void Shutdown();

    EventSystem& eventSystem() { return events_; }

    // Off by default: the clock is read a few times a frame only while it is on.
    void MeasureFrames(bool on) { measure_ = on; }
    bool measuringFrames() const { return measure_; }
    const FrameTimes& lastFrame() const { return last_; }
    // Once a second, the frame-time report's line to `sink` (and the frames measured);
    // none stops it.
    void ReportFrames(std::function<void(const std::string& line)> sink);
    bool reportingFrames() const { return static_cast<bool>(reportSink_); }

    // What the game keeps for this run (its session), owned here so that it lives exactly as
    // long as the run: let go at shutdown, after the scene, whose components may still read it.
    // While it goes it is still answered, so what it destroys can reach what it has left.
    void SetGameSession(std::shared_ptr<void> session) { gameSession_ = std::move(session); }
    void* gameSession() const { return gameSession_ ? gameSession_.get() : endingSession_; }

private:
    template <class F>
    void Step(const char* name, F&& f);

    std::unique_ptr<Scene> scene_;
    IRenderer* renderer_ = nullptr;
    EventSystem events_;
    float fixedAccumulator_ = 0;
    bool quit_ = false;
    bool shutDown_ = false;
    bool measure_ = false;
    FrameTimes last_{};
    std::unique_ptr<class FrameReport> report_;
    std::function<void(const std::string&)> reportSink_;
    std::shared_ptr<void> gameSession_;
    void* endingSession_ = nullptr;
};

}  // namespace zedu

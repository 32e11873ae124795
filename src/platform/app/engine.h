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

private:
    template <class F>
    void Step(const char* name, F&& f);

    std::unique_ptr<Scene> scene_;
    IRenderer* renderer_ = nullptr;
    EventSystem events_;
    float fixedAccumulator_ = 0;
    bool quit_ = false;
    bool shutDown_ = false;
};

}  // namespace zedu

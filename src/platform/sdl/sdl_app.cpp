#include "platform/sdl/sdl_app.h"

#include <SDL2/SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <filesystem>

#include "platform/base/application.h"
#include "platform/base/data_folder_sync.h"
#include "platform/app/input.h"
#include "platform/base/log.h"
#include "platform/gfx/letterbox.h"
#include "platform/res/resources.h"
#include "platform/sdl/sdl_renderer.h"

#if defined(__EMSCRIPTEN__)
#include <nlohmann/json.hpp>

#include "platform/headless/scenario_targets.h"
#include "platform/object/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/object/rect_transform.h"
#endif

namespace zedu {
namespace {

class WindowLoop {
public:
    WindowLoop(Engine& engine, SDL_Window* window, SdlRenderer& renderer)
        : engine_(engine), window_(window), renderer_(renderer) {}

    void Run(const WindowOptions& opts) {
        Begin(opts);
        while (Step()) {
        }
        End();
    }

    void Begin(const WindowOptions& opts) {
        opts_ = opts;
        freq_ = static_cast<double>(SDL_GetPerformanceFrequency());
        start_ = last_ = SDL_GetPerformanceCounter();
        frames_ = 0;
    }

    // One turn of the loop: the events, then a frame unless the game is in the background.
    // False once the loop is over.
    bool Step() {
        if (!running_ || engine_.quitting()) return false;
        SDL_Event e;
#if !defined(__EMSCRIPTEN__)
        // In the background nothing runs: wait for the window to come back. (A page is not
        // called at all while it is hidden.)
        if (background_ && SDL_WaitEventTimeout(&e, 200)) Handle(e);
#endif
        while (running_ && SDL_PollEvent(&e)) Handle(e);
        Uint64 now = SDL_GetPerformanceCounter();
        if (opts_.seconds >= 0 && (now - start_) / freq_ >= opts_.seconds) return false;
        if (opts_.frames >= 0 && frames_ >= opts_.frames) return false;
        if (!running_ || engine_.quitting()) return false;
        if (background_) {
            last_ = now;  // time away does not count as one long frame
            return true;
        }
        UpdateScreenSize();
        // A page's first frame after a long stall (a tab switch the browser did not report)
        // is no longer than a tenth of a second, as if the game had paused.
        float dt = static_cast<float>((now - last_) / freq_);
#if defined(__EMSCRIPTEN__)
        dt = std::min(dt, 0.1f);
#endif
        last_ = now;
        engine_.Frame(dt);
        ++frames_;
#if !defined(__EMSCRIPTEN__)
        // Vsync usually paces the loop; without it (or on a faster display) wait out
        // the rest of the frame the game asked for. The browser paces a page itself.
        int fps = Application::targetFrameRate();
        if (fps > 0) {
            double budget = 1.0 / fps;
            double spent = (SDL_GetPerformanceCounter() - now) / freq_;
            if (spent + 0.001 < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
#endif
        return true;
    }

    // The game has quit in a page (which no player closes from inside): the engine's quit,
    // and what it saved goes to the browser's store.
    void Quit() {
        engine_.Quit();
        DataFolderWritten();
    }

    void End() {
        if (!opts_.screenshotAtExit.empty()) SaveScreenshot(opts_.screenshotAtExit);
        if (background_) SetBackground(false);
    }

#if defined(__EMSCRIPTEN__)
    // What a test driving the page asks (web/pre.js, zedu.query): the frames run, whether the
    // game is in the background, and where the object at `path` is on the page (the centre
    // of its rectangle in the canvas element's own units, origin top-left) and whether a
    // finger there would press it; "buttons" lists what a finger could press now, and
    // "choose right" (wrong) stands for the choice card a scenario's `choose` would tap.
    std::string Query(const std::string& path) {
        nlohmann::json out = {{"frames", frames_}, {"paused", background_}};
        if (path == "buttons") {
            nlohmann::json list = nlohmann::json::array();
            for (Button* b : engine_.eventSystem().TappableButtons(engine_.scene()))
                list.push_back(Scene::PathOf(b->gameObject()));
            out["buttons"] = std::move(list);
        } else if (!path.empty()) {
            GameObject* go = nullptr;
            if (path.rfind("choose ", 0) == 0 && ScenarioTargets::Has("choose")) {
                std::string problem;
                go = ScenarioTargets::Find("choose", engine_.scene(), path.substr(7), problem);
                if (!go) out["problem"] = problem;
                else out["path"] = Scene::PathOf(go);
            } else {
                go = engine_.scene().FindPath(path);
            }
            out["found"] = go != nullptr;
            out["active"] = go && go->activeInHierarchy();
            RectTransform* rt = go ? go->rectTransform() : nullptr;
            if (rt) {
                bool tappable = false;
                for (Button* b : engine_.eventSystem().TappableButtons(engine_.scene()))
                    if (b->gameObject() == go) tappable = true;
                int ww = 0, wh = 0, pw = 0, ph = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pw, &ph);
                Letterbox box = Letterbox::Fit(std::max(1, pw), std::max(1, ph));
                Vec2 screen = box.CanvasToScreen(rt->WorldRect().Center());
                const double units = pw > 0 ? static_cast<double>(ww) / pw : 1.0;
                out["tappable"] = tappable;
                out["x"] = screen.x * units;
                out["y"] = (ph - screen.y) * units;
            }
        }
        return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
#endif

    // The page was hidden (another tab, the phone's home screen, a closing tab) or shown
    // again: the game pauses and saves at once, since a hidden page may get no further frame.
    void SetPageHidden(bool hidden) {
        Log::Info(hidden ? "window: the page is hidden; the game pauses" : "window: the page is shown; the game resumes");
        SetBackground(hidden);
        if (hidden) DataFolderWritten();
        last_ = SDL_GetPerformanceCounter();
    }

private:
    // F3: the frame-time report in the title bar and the log, or off again (also when
    // `--perf` turned it on).
    void ToggleFrameReport() {
        if (engine_.reportingFrames()) {
            engine_.ReportFrames(nullptr);
            SDL_SetWindowTitle(window_, title_.c_str());
            return;
        }
        title_ = SDL_GetWindowTitle(window_);
        engine_.ReportFrames([this](const std::string& line) {
            Log::Info(line);
            SDL_SetWindowTitle(window_, (title_ + "  " + line).c_str());
        });
    }

    void UpdateScreenSize() {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &w, &h);
        if (w > 0 && h > 0) Screen::SetSize(w, h);
    }

    Vec2 ToCanvas(float wx, float wy) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SDL_GetRendererOutputSize(SDL_GetRenderer(window_), &pw, &ph);
        return WindowPointToCanvas({wx, wy}, {float(ww), float(wh)}, std::max(1, pw), std::max(1, ph));
    }

    void SetBackground(bool value) {
        if (background_ == value) return;
        background_ = value;
        if (value) ReleasePointer();
        engine_.Pause(value);
    }

    // A press whose release will never come (focus lost, window hidden) ends far from
    // anything, so it neither clicks nor leaves a drag hanging.
    void ReleasePointer() {
        if (!mouseDown_ && !finger_) return;
        Input::QueuePointer(PointerPhase::Up, {-1e6f, -1e6f});
        mouseDown_ = false;
        finger_ = 0;
    }

    void SaveScreenshot(const std::string& path) {
        std::string err;
        if (renderer_.Screenshot(path, err)) Log::Info("screenshot " + path);
        else Log::Error(err);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                running_ = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetBackground(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetBackground(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // Minimised is what a phone calls the background. Hidden alone is not:
                    // windows are hidden and shown again while they are being set up.
                    case SDL_WINDOWEVENT_MINIMIZED:
                        SetBackground(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        SetBackground(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        ReleasePointer();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        running_ = false;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                switch (e.key.keysym.scancode) {
                    case SDL_SCANCODE_ESCAPE:
                    case SDL_SCANCODE_AC_BACK:
                        Input::QueueKeyDown(KeyCode::Back);
                        break;
                    case SDL_SCANCODE_SPACE:
                        Input::QueueKeyDown(KeyCode::Space);
                        break;
                    case SDL_SCANCODE_RETURN:
                    case SDL_SCANCODE_KP_ENTER:
                        Input::QueueKeyDown(KeyCode::Enter);
                        break;
                    case SDL_SCANCODE_F3:
                        ToggleFrameReport();
                        break;
                    case SDL_SCANCODE_F12: {
                        std::string dir = Application::persistentDataPath();
                        std::string name = "screenshot-" + std::to_string(++shots_) + ".png";
                        SaveScreenshot(dir.empty() ? name : (std::filesystem::path(dir) / name).string());
                        break;
                    }
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
                mouseDown_ = true;
                Input::QueuePointer(PointerPhase::Down, ToCanvas(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
                Input::QueuePointer(PointerPhase::Move, ToCanvas(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
                mouseDown_ = false;
                Input::QueuePointer(PointerPhase::Up, ToCanvas(float(e.button.x), float(e.button.y)));
                break;
            case SDL_MOUSEWHEEL: {
                // Precise values carry a touchpad's fractions; "natural" scrolling is reported flipped.
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                Vec2 notches{e.wheel.preciseX * sign, e.wheel.preciseY * sign};
                Input::QueueScroll(ToCanvas(float(e.wheel.mouseX), float(e.wheel.mouseY)), notches);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger is the pointer; the others are ignored until it lifts.
                SDL_FingerID id = e.tfinger.fingerId + 1;  // never 0, which means "none"
                if (e.type == SDL_FINGERDOWN) {
                    if (finger_ || mouseDown_) break;
                    finger_ = id;
                } else if (id != finger_) {
                    break;
                }
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                Vec2 p = ToCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
                PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                     : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                              : PointerPhase::Move;
                if (phase == PointerPhase::Up) finger_ = 0;
                Input::QueuePointer(phase, p);
                break;
            }
            default:
                break;
        }
    }

    Engine& engine_;
    SDL_Window* window_;
    SdlRenderer& renderer_;
    WindowOptions opts_;
    double freq_ = 1;
    Uint64 start_ = 0, last_ = 0;
    long frames_ = 0;
    std::string title_;
    bool running_ = true;
    bool background_ = false;
    bool mouseDown_ = false;
    SDL_FingerID finger_ = 0;
    int shots_ = 0;
};

// The window's icon: the game's picture, when there is one.
void SetIcon(SDL_Window* window) {
    if (!Resources::Exists("UI/Icon", ".png")) return;
    TexturePtr tex = Resources::LoadTexture("UI/Icon");
    if (!tex || tex->placeholder || tex->empty()) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, tex->width(), tex->height(), 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return;
    for (int y = 0; y < tex->height(); ++y) {
        auto* row = static_cast<unsigned char*>(s->pixels) + static_cast<std::size_t>(tex->height() - 1 - y) * s->pitch;
        for (int x = 0; x < tex->width(); ++x) {
            Color32 c = tex->GetPixel(x, y);
            row[x * 4] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}

// Without a session folder there is no Wayland compositor to reach, and asking for one only
// makes the Wayland library complain on the terminal ("XDG_RUNTIME_DIR is invalid"). Unless the
// player chose a video driver, the others are tried in SDL's order.
void SkipUnreachableWayland() {
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
    const char* socket = SDL_getenv("WAYLAND_DISPLAY");
    if ((chosen && *chosen) || (runtime && *runtime) || (socket && *socket == '/')) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string name = SDL_GetVideoDriver(i) ? SDL_GetVideoDriver(i) : "";
        if (name.empty() || name == "wayland") continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

#if defined(__EMSCRIPTEN__)
WindowLoop* g_pageLoop = nullptr;  // the page's one loop, for zedu_page_query
#endif

}  // namespace

#if defined(__EMSCRIPTEN__)
// Called by web/pre.js; the text stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* zedu_page_query(const char* path) {
    static std::string answer;
    answer = g_pageLoop ? g_pageLoop->Query(path ? path : "") : std::string("{\"running\":false}");
    return answer.c_str();
}
#endif

int RunWindowed(Engine& engine, const WindowOptions& opts) {
    SkipUnreachableWayland();
    // Mouse and touch each report once: no mouse events made up from touches, nor the reverse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: no video: ") + SDL_GetError());
        return 1;
    }
    int w = std::clamp(opts.width, 1, 16384), h = std::clamp(opts.height, 1, 16384);
    SDL_Window* window = SDL_CreateWindow(opts.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("window: cannot be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    SetIcon(window);
    std::string err;
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateForWindow(window, opts.vsync, err);
    if (!renderer) {
        Log::Error("window: " + err);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return 1;
    }
    Screen::SetSize(renderer->outputWidth(), renderer->outputHeight());
    IRenderer* previous = engine.renderer();
    engine.SetRenderer(renderer.get());
    // Web and store links go to the desktop's handler directly, never through a shell.
    Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    Application::SetHeadless(false);

#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: it calls one step per display frame and never returns here.
    // The window, the renderer and the loop live as long as the page.
    auto* loop = new WindowLoop(engine, window, *renderer.release());
    loop->Begin(opts);
    g_pageLoop = loop;
    emscripten_set_visibilitychange_callback(
        loop, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* user) -> EM_BOOL {
            static_cast<WindowLoop*>(user)->SetPageHidden(e->hidden != 0);
            return false;
        });
    emscripten_set_main_loop_arg(
        [](void* user) {
            auto* l = static_cast<WindowLoop*>(user);
            if (l->Step()) return;
            emscripten_cancel_main_loop();
            l->End();
            l->Quit();
        },
        loop, 0, true);
    return 0;
#else
    {
        WindowLoop loop(engine, window, *renderer);
        loop.Run(opts);
    }
    engine.Quit();
#endif

    Application::SetUrlOpener(nullptr);
    Application::SetHeadless(true);
    engine.SetRenderer(previous);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

bool DisplayAvailable(std::string& why) {
    SkipUnreachableWayland();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = std::string("no display: ") + SDL_GetError();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string name = driver ? driver : "";
    bool ok = true;
    // SDL falls back to drivers that draw nowhere; a player would see nothing.
    if (name == "offscreen" || name == "dummy") {
        why = "no display to show a window on (video driver \"" + name + "\")";
        ok = false;
    } else if (SDL_GetNumVideoDisplays() < 1) {
        why = "no display is connected";
        ok = false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

std::unique_ptr<IRenderer> CreateOffscreenRenderer(int w, int h) {
    std::string err;
    auto r = SdlRenderer::CreateOffscreen(w, h, err);
    if (!r) {
        Log::Error("offscreen renderer: " + err);
        return nullptr;
    }
    return r;
}

}  // namespace zedu

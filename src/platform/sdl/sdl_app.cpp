#include "platform/sdl/sdl_app.h"

#include <SDL2/SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/base/application.h"
#include "platform/base/child_process.h"
#include "platform/base/data_folder_sync.h"
#include "platform/app/input.h"
#include "platform/base/log.h"
#include "platform/gfx/letterbox.h"
#include "platform/res/resources.h"
#include "platform/sdl/present_choice.h"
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

// What the window found cheaper, kept in the data folder so that the measuring (which loads
// the GPU's libraries, and keeps them) is done once a machine: "stream" or "textures".
std::filesystem::path PresentChoiceFile() {
    const std::string& dir = Application::persistentDataPath();
    return dir.empty() ? std::filesystem::path() : std::filesystem::path(dir) / "window-present.txt";
}

std::optional<PresentPath> StoredPresentPath() {
#if defined(__EMSCRIPTEN__)
    // A page draws with the renderer's textures onto its canvas: nothing to measure or keep.
    return PresentPath::Textures;
#endif
    const std::filesystem::path file = PresentChoiceFile();
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file);
    std::string text(256, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount())));
    if (std::optional<PresentPath> kept = ParsePresentChoice(text)) return kept;
    Log::Warning("window: " + file.string() + ": not \"stream\" or \"textures\"; measuring again");
    return std::nullopt;
}

void StorePresentPath(PresentPath path, const std::string& why) {
    const std::filesystem::path file = PresentChoiceFile();
    if (file.empty()) return;
    std::ofstream out(file, std::ios::trunc);
    out << PresentChoiceText(path, why);
    out.close();
    if (!out) Log::Warning("window: cannot keep the drawing choice in " + file.string());
}

// The renderer's check (present_choice.h), started before the window opens.
struct RendererQuestion {
    ChildProcess process;
    std::string error;  // why it could not be started
    std::chrono::steady_clock::time_point asked;
    double seconds = 10;  // how long an answer may take
    bool started = false;

    void Ask(const WindowOptions& opts) {
        seconds = opts.rendererCheckSeconds;
        asked = std::chrono::steady_clock::now();
        started = process.Start(opts.rendererCheck, error);
    }
    double waited() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count(); }
};

class WindowLoop {
public:
    // `measure`: find the cheaper way of showing frames (the renderer starts streamed), first
    // asking `question` when there is one.
    WindowLoop(Engine& engine, SDL_Window* window, std::unique_ptr<SdlRenderer>& renderer, bool vsync, bool measure,
               RendererQuestion* question = nullptr)
        : engine_(engine), window_(window), renderer_(renderer), vsync_(vsync) {
        choice_ = measure ? Choice::Stream : Choice::Done;
        question_ = question;
    }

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
        if (choice_ == Choice::Stream && question_) {
            if (question_->started) {
                choice_ = Choice::Asking;
                ListenToRenderer();
            } else {
                RendererCheckEnd end;
                end.error = question_->error;
                Decide(end);
            }
        }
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
        ChoosePresentPath();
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
        if (choice_ == Choice::Asking) {
            question_->process.Kill();
            Log::Info("window: closed before the renderer's check answered; it is asked again next start");
            choice_ = Choice::Done;
        }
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
    // Which way of showing the frame is cheaper depends on the machine (a GPU draws textures
    // best; without one, as under Xvfb, a picture drawn in software and copied to the window
    // is), so the window measures both: a stretch of frames streamed, a stretch with
    // textures, and keeps the cheaper (drawing and present together). Each stretch begins
    // after a few frames that upload what the new way needs. A window that has had a
    // renderer only goes back to its own surface, never the other way round, so the streamed
    // way is measured first.
    static constexpr long kSettleFrames = 30, kMeasureFrames = 60;
    void ChoosePresentPath() {
        if (choice_ == Choice::Done) return;
        if (choice_ == Choice::Asking) {
            ListenToRenderer();
            return;
        }
        if (choice_ == Choice::Stream && renderer_->presentPath() != PresentPath::Stream) {
            choice_ = Choice::Done;  // streaming could not be set up: textures it is
            return;
        }
        ++choiceFrames_;
        if (choiceFrames_ == kSettleFrames) {
            wasMeasuring_ = engine_.measuringFrames();
            engine_.MeasureFrames(true);
            return;
        }
        if (choiceFrames_ <= kSettleFrames) return;
        const FrameTimes& f = engine_.lastFrame();
        cost_[choice_ == Choice::Textures ? 0 : 1] += f.draw + f.present;
        if (choiceFrames_ < kSettleFrames + kMeasureFrames) return;
        engine_.MeasureFrames(wasMeasuring_);
        choiceFrames_ = 0;
        if (choice_ == Choice::Stream) {
            choice_ = Choice::Textures;
            if (!Switch(PresentPath::Textures)) choice_ = Choice::Done;
            return;
        }
        choice_ = Choice::Done;
        const bool stream = cost_[1] < cost_[0];
        char line[200];
        std::snprintf(line, sizeof line, "window: %s (a frame drawn and shown: %.2f ms streamed, %.2f ms with textures)",
                      stream ? "the frame is drawn in software and copied to the window" : "the frame is drawn with textures",
                      cost_[1] * 1000 / kMeasureFrames, cost_[0] * 1000 / kMeasureFrames);
        Log::Info(line);
        StorePresentPath(stream ? PresentPath::Stream : PresentPath::Textures, line);
        if (stream) Switch(PresentPath::Stream);
    }
    // The window's renderer made anew the other way; false when it cannot be (then the old
    // way is made again, or the window closes when neither can be).
    bool Switch(PresentPath path) {
        engine_.SetRenderer(nullptr);
        renderer_.reset();  // a window holds one renderer at a time
        std::string err;
        renderer_ = SdlRenderer::CreateForWindow(window_, vsync_, err, path);
        if (!renderer_) {
            Log::Error("window: " + err);
            const PresentPath back = path == PresentPath::Stream ? PresentPath::Textures : PresentPath::Stream;
            renderer_ = SdlRenderer::CreateForWindow(window_, vsync_, err, back);
            if (!renderer_) {
                Log::Error("window: " + err);
                running_ = false;
                return false;
            }
        }
        engine_.SetRenderer(renderer_.get());
        return renderer_->presentPath() == path;
    }
    // A check that has not answered by the time the window opens goes on beside the game
    // while the window streams: it is polled once a frame and never waited for.
    void ListenToRenderer() {
        ChildProcess& check = question_->process;
        RendererCheckEnd end;
        if (check.Poll()) {
            end.how = check.state() == ChildProcess::State::Signalled ? RendererCheckEnd::How::Signalled
                                                                       : RendererCheckEnd::How::Exited;
        } else if (question_->waited() >= question_->seconds) {
            check.Kill();
            end.how = RendererCheckEnd::How::TimedOut;
            end.seconds = question_->seconds;
        } else {
            return;
        }
        end.code = check.exitCode();
        end.signal = check.signal();
        end.output = check.output();
        Decide(end);
    }
    void Decide(const RendererCheckEnd& end) {
        const PresentDecision d = DecidePresentPath(end);
        if (d.warn) Log::Warning(d.line);
        else Log::Info(d.line);
        if (d.keep) StorePresentPath(PresentPath::Stream, d.line);
        choice_ = d.measure ? Choice::Stream : Choice::Done;
        choiceFrames_ = 0;
    }
    enum class Choice { Textures, Stream, Asking, Done };
    Choice choice_ = Choice::Done;
    RendererQuestion* question_ = nullptr;
    long choiceFrames_ = 0;
    double cost_[2] = {0, 0};
    bool wasMeasuring_ = false;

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

    // The window's size in pixels, whichever way it is drawn.
    void PixelSize(int& w, int& h) {
        if (SDL_Renderer* r = SDL_GetRenderer(window_)) {
            SDL_GetRendererOutputSize(r, &w, &h);
        } else if (SDL_Surface* s = SDL_GetWindowSurface(window_)) {
            w = s->w;
            h = s->h;
        }
    }

    void UpdateScreenSize() {
        int w = 0, h = 0;
        PixelSize(w, h);
        if (w > 0 && h > 0) Screen::SetSize(w, h);
    }

    Vec2 ToCanvas(float wx, float wy) {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        PixelSize(pw, ph);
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
        if (renderer_->Screenshot(path, err)) Log::Info("screenshot " + path);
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
                        Input::QueueKeyDown((e.key.keysym.mod & KMOD_ALT) ? KeyCode::Fullscreen : KeyCode::Enter);
                        break;
                    case SDL_SCANCODE_F11:
                        Input::QueueKeyDown(KeyCode::Fullscreen);
                        break;
                    case SDL_SCANCODE_UP:
                        Input::QueueKeyDown(KeyCode::Up);
                        break;
                    case SDL_SCANCODE_DOWN:
                        Input::QueueKeyDown(KeyCode::Down);
                        break;
                    case SDL_SCANCODE_LEFT:
                        Input::QueueKeyDown(KeyCode::Left);
                        break;
                    case SDL_SCANCODE_RIGHT:
                        Input::QueueKeyDown(KeyCode::Right);
                        break;
                    case SDL_SCANCODE_TAB:
                        Input::QueueKeyDown((e.key.keysym.mod & KMOD_SHIFT) ? KeyCode::TabBack : KeyCode::Tab);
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
    std::unique_ptr<SdlRenderer>& renderer_;
    bool vsync_ = true;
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
    // The way found cheaper before; else streamed first (the window measures the other way
    // once it runs, where a GPU would draw it), with textures when the window has no surface
    // of its own to stream to.
    const std::optional<PresentPath> stored = StoredPresentPath();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: no video: ") + SDL_GetError());
        return 1;
    }
    RendererQuestion question;
#if !defined(__EMSCRIPTEN__)
    // The check is asked before the window opens, while the game is small: its GL driver and
    // the game's window together would be more than either alone. It answers in a fifth of
    // a second or so; one that takes longer goes on beside the game. (The game's display
    // connection is open by now: an X server left without clients resets, and would turn
    // away the window made just after the check has gone.)
    const bool asking = !stored && !opts.rendererCheck.empty();
    if (asking) {
        question.Ask(opts);
        if (question.started) question.process.Poll(std::min(1.0, opts.rendererCheckSeconds));
    }
#endif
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
    std::unique_ptr<SdlRenderer> renderer =
        SdlRenderer::CreateForWindow(window, opts.vsync, err, stored.value_or(PresentPath::Stream));
    if (!renderer) {
        Log::Info("window: " + err + "; drawing with textures");
        renderer = SdlRenderer::CreateForWindow(window, opts.vsync, err);
    }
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
    // The desktop's own fullscreen (the display keeps its mode): no flicker, no lost windows.
    Application::SetFullscreenHandler([window](bool on) {
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
            Log::Warning(std::string("window: fullscreen: ") + SDL_GetError());
    });

#if defined(__EMSCRIPTEN__)
    // The browser owns the loop: it calls one step per display frame and never returns here.
    // The window, the renderer and the loop live as long as the page.
    auto* held = new std::unique_ptr<SdlRenderer>(std::move(renderer));
    auto* loop = new WindowLoop(engine, window, *held, opts.vsync, false);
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
        WindowLoop loop(engine, window, renderer, opts.vsync, !stored && renderer->presentPath() == PresentPath::Stream,
                        asking ? &question : nullptr);
        loop.Run(opts);
    }
    engine.Quit();
#endif

    Application::SetUrlOpener(nullptr);
    Application::SetFullscreenHandler(nullptr);
    Application::SetHeadless(true);
    engine.SetRenderer(previous);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return 0;
}

void RunRendererCheck() {
    RendererReport report;
#if defined(__EMSCRIPTEN__)
    report.problem = "a page draws with its canvas's own renderer";
#else
    SkipUnreachableWayland();
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Nothing is drawn, so the renderer need not build its shaders (a software GL driver
    // compiles them at once: 12 of the check's 86 MB under Xvfb).
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
    SDL_Window* window = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        report.problem = std::string("no video: ") + SDL_GetError();
    } else if (!(window = SDL_CreateWindow("Zedu Tales", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 64, 64,
                                           SDL_WINDOW_HIDDEN))) {
        report.problem = std::string("no window: ") + SDL_GetError();
    } else if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
        // The renderer the window's textures would be drawn with, and for a GL one the
        // driver's own name for what draws.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        report.made = true;
        report.accelerated = (info.flags & SDL_RENDERER_ACCELERATED) != 0;
        report.name = info.name ? info.name : "";
        if (report.name.rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
            using GetString = const unsigned char* (*)(unsigned);
            constexpr unsigned kGlRenderer = 0x1F01;
            if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
                if (const unsigned char* name = get(kGlRenderer)) report.gl = reinterpret_cast<const char*>(name);
        }
    } else {
        report.problem = SDL_GetError();
    }
#endif
    std::printf("%s\n", RendererReportLine(report).c_str());
    std::fflush(stdout);
    // Nothing of the driver is torn down: its teardown could only go wrong, and the system
    // takes everything back at once.
    std::_Exit(0);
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

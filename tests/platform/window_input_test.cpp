// The window's coordinate mapping, the cameras, and the window loop itself under the
// offscreen video driver.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/app/input.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/letterbox.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "platform/object/rect_transform.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

// GCC says it builds with AddressSanitizer one way, clang another.
#if defined(__SANITIZE_ADDRESS__)
#define ZEDU_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEDU_TEST_ASAN 1
#endif
#endif
#if defined(ZEDU_TEST_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace zedu {
namespace {

// The system's graphics libraries, loaded and unloaded with the video driver, keep a few
// allocations of their own; they are not the game's to free.
struct SystemLibrariesMayLeak {
#if defined(ZEDU_TEST_ASAN)
    SystemLibrariesMayLeak() { __lsan_disable(); }
    ~SystemLibrariesMayLeak() { __lsan_enable(); }
#else
    SystemLibrariesMayLeak() {}  // user-provided, so that a guard variable counts as used
    ~SystemLibrariesMayLeak() {}
#endif
};

::testing::AssertionResult Close(Vec2 got, Vec2 want, float tol = 0.01f) {
    if (std::fabs(got.x - want.x) <= tol && std::fabs(got.y - want.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), want (" << want.x << ", " << want.y << ")";
}

TEST(Letterbox, WindowPointsMapOntoTheCanvas) {
    struct Case {
        Vec2 window;  // units
        int pw, ph;   // pixels
        Vec2 point, canvas;
    };
    const Case cases[] = {
        {{540, 960}, 540, 960, {270, 480}, {540, 960}},
        {{540, 960}, 540, 960, {0, 0}, {0, 1920}},            // top-left corner: canvas top-left
        {{540, 960}, 540, 960, {540, 960}, {1080, 0}},
        {{1000, 1000}, 1000, 1000, {500, 500}, {540, 960}},   // square: bars left and right
        {{1000, 1000}, 1000, 1000, {218.75f, 0}, {0, 1920}},
        {{1000, 1000}, 1000, 1000, {781.25f, 1000}, {1080, 0}},
        {{500, 500}, 1000, 1000, {250, 250}, {540, 960}},     // high density: 2 pixels a unit
        {{500, 500}, 1000, 1000, {109.375f, 0}, {0, 1920}},
        {{1920, 540}, 1920, 540, {960, 270}, {540, 960}},     // landscape
        {{1920, 540}, 1920, 540, {808.125f, 540}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y << " at " << c.point.x << "," << c.point.y);
        EXPECT_TRUE(Close(WindowPointToCanvas(c.point, c.window, c.pw, c.ph), c.canvas));
    }
    // Degenerate windows still give finite points.
    Vec2 p = WindowPointToCanvas({0, 0}, {0, 0}, 0, 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(Letterbox, TapAtAWindowPointReachesTheButtonUnderIt) {
    test::TestEngine t;
    GameObject* canvas = t.scene().CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    GameObject* go = t.scene().CreateUIObject("Button", canvas->transform());
    go->rectTransform()->Place({0, 0}, {200, 1700}, {300, 150});
    go->AddComponent<Image>()->raycastTarget = true;
    int clicks = 0;
    auto* button = go->AddComponent<Button>();
    button->onClick.Add([&] { ++clicks; });

    // A 1000 x 1000 window: the canvas is 562.5 pixels wide, starting 218.75 from the left.
    auto tapWindow = [&](Vec2 point) {
        Input::QueueTap(WindowPointToCanvas(point, {1000, 1000}, 1000, 1000));
        t.Step();
    };
    float k = 1000.0f / 1920.0f;
    tapWindow({218.75f + 200 * k, 1000 - 1700 * k});
    EXPECT_EQ(clicks, 1);
    tapWindow({100, 1000 - 1700 * k});  // in the bar beside the canvas
    EXPECT_EQ(clicks, 1);
    tapWindow({218.75f + 500 * k, 1000 - 1700 * k});  // beside the button
    EXPECT_EQ(clicks, 1);
}

TEST(Camera, WorldScreenAndCanvasPointsAgree) {
    test::TestEngine t;
    Screen::SetSize(1000, 1000);
    GameObject* main = t.scene().CreateGameObject("Main Camera");
    main->SetTag(Camera::kMainTag);
    auto* cam = main->AddComponent<Camera>();
    GameObject* ui = t.scene().CreateGameObject("UICamera");
    ui->SetTag(Camera::kUITag);
    auto* uiCam = ui->AddComponent<Camera>();
    uiCam->LookAtCanvas();
    ASSERT_EQ(Camera::main(), cam);
    ASSERT_EQ(Camera::FindByTag(Camera::kUITag), uiCam);

    float k = 1000.0f / 1920.0f;
    EXPECT_TRUE(Close(cam->WorldToScreenPoint({0, 0, 0}).xy(), {500, 500}));
    EXPECT_TRUE(Close(cam->WorldToScreenPoint({1, 2, 0}).xy(), {500 + 100 * k, 500 + 200 * k}));
    Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({3.5f, -1.25f, 0}));
    EXPECT_TRUE(Close(back.xy(), {3.5f, -1.25f}, 1e-4f));

    // The main camera's world point, through the screen, onto a UI rectangle: canvas units.
    GameObject* canvas = t.scene().CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    GameObject* hole = t.scene().CreateUIObject("Hole", canvas->transform());
    Vec3 p;
    ASSERT_TRUE(ScreenPointToWorldPointInRectangle(hole->rectTransform(), cam->WorldToScreenPoint({1, 0, 0}).xy(), uiCam, p));
    EXPECT_TRUE(Close(p.xy(), {640, 960}, 1e-3f));
    EXPECT_FALSE(ScreenPointToWorldPointInRectangle(hole->rectTransform(), {0, 0}, nullptr, p));

    main->transform()->SetPosition({2, 0, -10});  // the view follows the camera
    EXPECT_TRUE(Close(cam->WorldToScreenPoint({2, 0, 0}).xy(), {500, 500}));
    main->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Screen::Reset();
}

struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    unsigned Ticks() const override { return kTickUpdate; }
    void Update() override {
        if (Input::GetKeyDown(KeyCode::Back)) log->push_back("back");
    }
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};

TEST(Window, RunsFramesPausesInTheBackgroundAndQuits) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SystemLibrariesMayLeak video;
    std::string why;
    EXPECT_FALSE(DisplayAvailable(why));  // the offscreen driver shows nothing to a player
    EXPECT_NE(why.find("offscreen"), std::string::npos) << why;

    test::TestEngine t;
    std::vector<std::string> log;
    t.scene().CreateGameObject("Recorder")->AddComponent<Recorder>()->log = &log;
    GameObject* canvas = t.scene().CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    GameObject* box = t.scene().CreateUIObject("Box", canvas->transform());
    box->rectTransform()->Place({0, 0}, {540, 960}, {400, 400});
    box->AddComponent<Image>()->color = Color{1, 0, 0, 1};
    // The window draws every kind of item its own way: a turned picture, text, a round panel.
    GameObject* turned = t.scene().CreateUIObject("Turned", canvas->transform());
    turned->rectTransform()->Place({0, 0}, {200, 300}, {100, 100});
    turned->transform()->SetLocalRotation(30);
    turned->AddComponent<Image>()->SetSprite(Sprite::FromTexture(std::make_shared<Texture>(4, 4, Color32{0, 255, 0, 128})));
    GameObject* text = t.scene().CreateUIObject("Text", canvas->transform());
    text->rectTransform()->Place({0, 0}, {540, 1500}, {800, 120});
    text->AddComponent<Label>()->SetText("Hello");
    GameObject* panel = t.scene().CreateUIObject("Panel", canvas->transform());
    panel->rectTransform()->Place({0, 0}, {540, 300}, {400, 200});
    panel->AddComponent<Image>()->cornerRadius = 40;
    Application::SetTargetFrameRate(0);  // no pacing: the test never waits

    // What the desktop would send: minimised and back, then the back key.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    SDL_PushEvent(&key);

    test::TempDir dir;
    WindowOptions opts;
    opts.vsync = false;
    opts.frames = 5;
    opts.screenshotAtExit = dir / "exit.png";
    ASSERT_EQ(RunWindowed(t.engine(), opts), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);

    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume", "back", "quit"}));
    EXPECT_TRUE(t.engine().quitting());
    EXPECT_EQ(t.engine().renderer(), nullptr);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    SdlImageCodec codec;
    std::string err;
    auto shot = codec.Load(dir / "exit.png", err);
    ASSERT_TRUE(shot) << err;
    Color32 c = shot->GetPixel(270, 480);
    EXPECT_GT(c.r, 250);
    EXPECT_LT(c.g, 5);
    Screen::Reset();
}

// The window measures its two ways of showing a frame once, keeps the cheaper in the data
// folder and uses it from then on; a kept choice it cannot read is said and measured again.
TEST(Window, FindsTheCheaperWayToShowAFrameOnceAndKeepsIt) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SystemLibrariesMayLeak video;
    test::TempDir dir;
    Application::SetPersistentDataPath(dir.str());
    const std::filesystem::path kept = dir / "window-present.txt";
    auto run = [&](long frames) {
        test::TestEngine t;
        GameObject* canvas = t.scene().CreateUIObject("Canvas");
        canvas->rectTransform()->Stretch();
        GameObject* box = t.scene().CreateUIObject("Box", canvas->transform());
        box->rectTransform()->Place({0, 0}, {540, 960}, {400, 400});
        box->AddComponent<Image>()->color = Color{1, 0, 0, 1};
        Application::SetTargetFrameRate(0);
        WindowOptions opts;
        opts.vsync = false;
        opts.frames = frames;
        opts.screenshotAtExit = dir / "exit.png";
        EXPECT_EQ(RunWindowed(t.engine(), opts), 0);
        SdlImageCodec codec;
        std::string err;
        auto shot = codec.Load(dir / "exit.png", err);
        EXPECT_TRUE(shot && shot->GetPixel(270, 480).r > 250) << "the frame is drawn whichever way was chosen";
    };
    auto keptWord = [&] {
        std::ifstream in(kept);
        std::string word;
        in >> word;
        return word;
    };
    run(5);
    EXPECT_FALSE(std::filesystem::exists(kept)) << "nothing kept before both ways were measured";
    run(200);
    const std::string chosen = keptWord();
    EXPECT_TRUE(chosen == "stream" || chosen == "textures") << chosen;
    for (const char* word : {"stream", "textures"}) {
        std::ofstream(kept) << word << "\n";
        run(200);
        EXPECT_EQ(keptWord(), word) << "a kept choice is used, not measured again";
    }
    std::ofstream(kept) << "sideways\n";
    Log::Clear();
    run(5);
    const auto lines = Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("window-present.txt: not \"stream\" or \"textures\"; measuring again") != std::string::npos;
    }));
    Application::SetPersistentDataPath("");
    Screen::Reset();
}

// A streamed frame reaches the window's own pixels, and still does once the window is resized
// (when the window's pixels are made anew), whether it is drawn in them or copied to them.
TEST(Window, AStreamedFrameFollowsTheWindowThroughAResize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SystemLibrariesMayLeak video;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    test::TestEngine t;
    GameObject* canvas = t.scene().CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    canvas->AddComponent<Image>()->color = Color{0, 0, 1, 1};
    GameObject* box = t.scene().CreateUIObject("Box", canvas->transform());
    box->rectTransform()->Place({0, 0}, {540, 960}, {200, 200});
    box->AddComponent<Image>()->color = Color{1, 0, 0, 1};
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE);
    ASSERT_NE(window, nullptr);
    std::string err;
    auto renderer = SdlRenderer::CreateForWindow(window, false, err, PresentPath::Stream);
    ASSERT_TRUE(renderer) << err;
    ASSERT_EQ(renderer->presentPath(), PresentPath::Stream);
    // The window's pixel at its centre (its surface's format: red in the bits its mask says).
    auto centre = [&](int& w, int& h) {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        w = s->w;
        h = s->h;
        const auto* row = static_cast<const unsigned char*>(s->pixels) + static_cast<std::size_t>(s->h / 2) * s->pitch;
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[s->w / 2], s->format, &r, &g, &b);
        return Color32{r, g, b, 255};
    };
    for (SDL_Point size : {SDL_Point{540, 960}, SDL_Point{300, 500}, SDL_Point{800, 700}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        SDL_SetWindowSize(window, size.x, size.y);
        SDL_PumpEvents();
        Screen::SetSize(size.x, size.y);
        for (int i = 0; i < 3; ++i) {
            t.Step();
            renderer->Render(t.scene());
        }
        int w = 0, h = 0;
        const Color32 c = centre(w, h);
        EXPECT_EQ(w, size.x);
        EXPECT_EQ(h, size.y);
        EXPECT_EQ(renderer->outputWidth(), size.x);
        EXPECT_GT(c.r, 250);
        EXPECT_LT(c.b, 5);
    }
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    Screen::Reset();
}

// A window whose renderer cannot be made (here: it has one already) gives no renderer and
// says why, so that the caller can show frames the other way.
TEST(Window, NoRendererForTheWindowIsSaidNotHandedOn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SystemLibrariesMayLeak video;
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* taken = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(taken, nullptr) << SDL_GetError();
    std::string err;
    EXPECT_EQ(SdlRenderer::CreateForWindow(window, false, err, PresentPath::Textures), nullptr);
    EXPECT_NE(err.find("no renderer for the window"), std::string::npos) << err;
    SDL_DestroyRenderer(taken);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Closes the window (as the desktop would) at the first frame `done` holds.
struct CloseWhen : Component {
    std::function<bool()> done;
    bool sent = false;
    unsigned Ticks() const override { return kTickUpdate; }
    void Update() override {
        if (sent || !done()) return;
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
        sent = true;
    }
};

// The first run asks a process of its own what would draw the renderer's textures: drawn in
// software, the window streams and keeps that without measuring; on a GPU it measures both
// ways itself; a check that cannot run, crashes or hangs leaves the window streaming, said
// in a warning, and only a definite answer is kept. (The checks here are stand-ins.)
TEST(Window, AsksWhatDrawsTheTexturesBeforeMeasuring) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SystemLibrariesMayLeak video;
    auto report = [](const char* fields) {
        return std::vector<std::string>{"/bin/sh", "-c", std::string("echo 'MESA: a warning'; echo 'zedu renderer check: ") + fields + "'"};
    };
    struct Case {
        std::vector<std::string> check;
        const char* says;  // in the log
        const char* kept;  // the word kept, or "" for nothing
    };
    const Case cases[] = {
        {report("made=1 accelerated=1 name=opengl gl=llvmpipe (LLVM 15.0.6, 256 bits)"),
         "drawn in software and copied to the window (the renderer's textures would be drawn in software too, by opengl, "
         "llvmpipe (LLVM 15.0.6, 256 bits))",
         "stream"},
        {report("made=0 problem=no matching render driver"),
         "no renderer can draw it with textures: no matching render driver", "stream"},
        {report("made=1 accelerated=1 name=opengl gl=Radeon RX 580"), "(a frame drawn and shown: ", "either"},
        {{"/bin/sh", "-c", "echo 'driver exploded'; kill -SEGV $$"}, "the renderer's check crashed (signal 11, its last line \"driver exploded\")",
         "stream"},
        {{"/bin/sh", "-c", "exec sleep 30"}, "the renderer's check gave no answer within 0.2 s", ""},
        {{"/nonexistent/zedu"}, "the renderer's check cannot run (cannot start /nonexistent/zedu: No such file or directory)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        test::TempDir dir;
        Application::SetPersistentDataPath(dir.str());
        const std::filesystem::path kept = dir / "window-present.txt";
        Log::Clear();
        {
            test::TestEngine t;
            GameObject* canvas = t.scene().CreateUIObject("Canvas");
            canvas->rectTransform()->Stretch();
            canvas->AddComponent<Image>()->color = Color{0, 0, 1, 1};
            const bool waitForFile = std::string(c.kept) != "";
            t.scene().CreateGameObject("Closer")->AddComponent<CloseWhen>()->done = [&] {
                return Log::Contains(c.says) && (!waitForFile || std::filesystem::exists(kept));
            };
            Application::SetTargetFrameRate(0);
            WindowOptions opts;
            opts.vsync = false;
            opts.seconds = 30;  // a bound only: each case ends as soon as its line is logged
            opts.rendererCheck = c.check;
            opts.rendererCheckSeconds = 0.2;
            EXPECT_EQ(RunWindowed(t.engine(), opts), 0);
        }
        EXPECT_TRUE(Log::Contains(c.says));
        std::ifstream in(kept);
        std::string word;
        in >> word;
        if (std::string(c.kept) == "either") EXPECT_TRUE(word == "stream" || word == "textures") << word;
        else EXPECT_EQ(word, c.kept);
        EXPECT_FALSE(Log::Contains("measuring both ways") && std::string(c.kept) != "either") << "measured without a GPU";
    }
    Application::SetPersistentDataPath("");
    Screen::Reset();
}

TEST(Window, TheMouseWheelAndTouchpadScrollAScrollView) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SystemLibrariesMayLeak video;
    test::TestEngine t;
    GameObject* canvas = t.scene().CreateUIObject("Canvas");
    canvas->rectTransform()->Stretch();
    GameObject* view = t.scene().CreateUIObject("View", canvas->transform());
    view->rectTransform()->Stretch();
    view->AddComponent<Image>()->raycastTarget = true;
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = t.scene().CreateUIObject("Content", view->transform());
    content->rectTransform()->Place({0.5f, 1}, {0, 0}, {1080, 10000}, {0.5f, 1});
    scroll->content = content->rectTransform();
    Application::SetTargetFrameRate(0);

    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.y = -2;  // two notches towards the player: down the list
    e.wheel.preciseY = -2;
    e.wheel.mouseX = 270;
    e.wheel.mouseY = 480;
    SDL_PushEvent(&e);
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // "natural" scrolling reports the other way
    e.wheel.y = 0;
    e.wheel.preciseY = 0.5f;  // a touchpad's fraction
    SDL_PushEvent(&e);

    WindowOptions opts;
    opts.vsync = false;
    opts.frames = 3;
    ASSERT_EQ(RunWindowed(t.engine(), opts), 0);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    EXPECT_NEAR(content->rectTransform()->anchoredPosition.y, 2.5f * scroll->wheelStep, 0.01f);
    Screen::Reset();
}

TEST(Window, LookingForADisplayWithoutASessionSaysNothingOfItsOwn) {
    // As on a server: no session folder, no display, no driver chosen by the user.
    std::string driver = std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    std::string runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("DISPLAY");
    SystemLibrariesMayLeak video;
    std::string why;
    testing::internal::CaptureStderr();
    bool available = DisplayAvailable(why);
    std::string said = testing::internal::GetCapturedStderr();
    if (!driver.empty()) setenv("SDL_VIDEODRIVER", driver.c_str(), 1);
    if (!runtime.empty()) setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    EXPECT_FALSE(available);
    EXPECT_EQ(said, "");
}

}  // namespace
}  // namespace zedu

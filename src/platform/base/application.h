#pragma once
// Application services: frame rate, screen sleep, reachability, identifiers, URLs, screen.
#include <functional>
#include <string>

#include "platform/math.h"

namespace zedu {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static constexpr int kNeverSleep = -1;
    static int sleepTimeout() { return sleepTimeout_; }
    static void SetSleepTimeout(int v) { sleepTimeout_ = v; }

    static NetworkReachability internetReachability() { return reachability_; }
    static void SetInternetReachability(NetworkReachability r) { reachability_ = r; }  // backend / tests

    static std::string identifier() { return "com.zedu.tales"; }
    static const std::string& version();
    // A random id made once per install and kept in the preference store.
    static std::string deviceUniqueIdentifier();

    // Opens a web address with the platform's handler (never through a shell). Only http(s)
    // and market-style store links are accepted; returns false for anything else.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    // The window covers the whole screen. Setting it asks the window's backend (none headless:
    // the wish is only kept) and tells the listener, which is how a game remembers it.
    static bool fullscreen() { return fullscreen_; }
    static void SetFullscreen(bool on);
    static void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    // The window's backend; installing it applies the wish made so far.
    static void SetFullscreenHandler(std::function<void(bool)> handler);
    static void SetFullscreenListener(std::function<void(bool)> listener);
    static void SetFullscreenFlagOnly(bool on) { fullscreen_ = on; }  // a run ends: nobody is told

    // The device has a vibration motor; a desktop has none.
    static bool canVibrate() { return canVibrate_; }
    static void SetCanVibrate(bool v) { canVibrate_ = v; }  // backend / tests

    static bool isHeadless() { return headless_; }
    static void SetHeadless(bool h) { headless_ = h; }
    // Per-user folder for the store, logs and screenshots.
    static const std::string& persistentDataPath() { return dataPath_; }
    static void SetPersistentDataPath(std::string p) { dataPath_ = std::move(p); }
    // Folder of authored content.
    static std::string contentPath();
    static void SetContentPath(std::string p) { contentPath_ = std::move(p); }

    static void Reset();

private:
    static inline int targetFrameRate_ = -1;
    static inline int sleepTimeout_ = 0;
    static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalArea;
    static inline bool headless_ = true;
    static inline bool fullscreen_ = false;
    static inline bool canVibrate_ = false;
    static inline std::string dataPath_;
    static inline std::string contentPath_;
};

// The screen in pixels and its safe area (the part not covered by notches and bars).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static Rect safeArea() { return hasSafeArea_ ? safeArea_ : Rect{0, 0, float(width_), float(height_)}; }
    static void SetSize(int w, int h) { width_ = w > 0 ? w : 1; height_ = h > 0 ? h : 1; }
    static void SetSafeArea(Rect r) { safeArea_ = r; hasSafeArea_ = true; }
    static void Reset() { width_ = 1080; height_ = 1920; hasSafeArea_ = false; }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline Rect safeArea_{};
    static inline bool hasSafeArea_ = false;
};

}  // namespace zedu

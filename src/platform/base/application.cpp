/*
 * Keeps the callbacks for opening URLs and switching fullscreen, and applies the settings that
 * need more than a plain setter. A fullscreen change is stored first, then passed to the window's
 * handler and last to the listener. A URL must pass a filter before the installed opener gets it.
 * The hook registered here drops the listener and the flag between runs, while the handler and the
 * opener stay installed.
 */
#include "platform/base/application.h"

#include <cstdio>

#include "platform/base/log.h"
#include "platform/base/reset_hooks.h"

namespace zedu {
namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}
std::function<void(bool)>& FullscreenHandler() {
    static std::function<void(bool)> handler;
    return handler;
}
std::function<void(bool)>& FullscreenListener() {
    static std::function<void(bool)> listener;
    return listener;
}
// A run's game listens for the run alone; the next run starts windowed until its game asks
// again (the window is left as it is: its backend outlives a run).
ResetRegistrar g_reset([] {
    FullscreenListener() = nullptr;
    // SetFullscreen(false) would call the handler and change the window. Clearing just the flag
    // also lets the next SetFullscreen(true) count as a change.
    Application::SetFullscreenFlagOnly(false);
});
}  // namespace

void Application::SetFullscreen(bool on) {
    if (fullscreen_ == on) return;
    // Stored before the callbacks run, so one that sets the same value again returns at once
    // instead of recursing.
    fullscreen_ = on;
    if (FullscreenHandler()) FullscreenHandler()(on);
    if (FullscreenListener()) FullscreenListener()(on);
}

void Application::SetFullscreenHandler(std::function<void(bool)> handler) {
    FullscreenHandler() = std::move(handler);
    if (FullscreenHandler() && fullscreen_) FullscreenHandler()(true);
}

void Application::SetFullscreenListener(std::function<void(bool)> listener) { FullscreenListener() = std::move(listener); }

const std::string& Application::version() {
    static const std::string v = "1.0.0";
    return v;
}

static bool SafeUrl(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("https://") || starts("http://") || starts("market://") || starts("itms-apps://"))) return false;
    // Read as unsigned, so UTF-8 bytes from 0x80 up pass; as negative chars they would fall below
    // 0x21.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!SafeUrl(url)) {
        Log::Warning("OpenURL: refused \"" + url + "\": not a web or store address");
        return false;
    }
    // With no opener installed the address is just logged, and the call still counts as a success.
    if (!Opener()) {
        Log::Info("OpenURL: " + url);
        return true;
    }
    return Opener()(url);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) { Opener() = std::move(opener); }

std::string Application::contentPath() {
    if (!contentPath_.empty()) return contentPath_;
#ifdef ZEDU_CONTENT_DIR
    return ZEDU_CONTENT_DIR;
#else
    return "content";
#endif
}

void Application::Reset() {
    targetFrameRate_ = -1;
    sleepTimeout_ = 0;
    reachability_ = NetworkReachability::ReachableViaLocalArea;
    canVibrate_ = false;
}

}  // namespace zedu

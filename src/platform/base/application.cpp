#include "platform/base/application.h"

#include <cstdio>

#include "platform/base/log.h"

namespace zedu {
namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}
}  // namespace

const std::string& Application::version() {
    static const std::string v = "1.0.0";
    return v;
}

static bool SafeUrl(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("https://") || starts("http://") || starts("market://") || starts("itms-apps://"))) return false;
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!SafeUrl(url)) {
        Log::Warning("OpenURL: refused \"" + url + "\": not a web or store address");
        return false;
    }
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
}

}  // namespace zedu

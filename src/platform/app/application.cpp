/*
 * Holds application-wide services: a persistent device id, the opening of web and store addresses,
 * and the content folder. An address must pass a filter before it is remembered and handed to the
 * opener installed at run time; with no opener it is only logged.
 */
#include "platform/app/application.h"

#include <cstdio>
#include <random>

#include "platform/app/log.h"
#include "platform/store/pref_store.h"

namespace zedu {
namespace {
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener;
    return opener;
}
constexpr const char* kDeviceIdKey = "device_id";
}  // namespace

const std::string& Application::version() {
    static const std::string v = "1.0.0";
    return v;
}

std::string Application::deviceUniqueIdentifier() {
    std::string id = Prefs::GetString(kDeviceIdKey);
    // Length is the only test of a stored id; one of any other length, including a missing one, is
    // replaced and saved.
    if (id.size() == 32) return id;
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    // Two 64-bit numbers as 16 zero-padded hex digits each, plus the terminator: 33 bytes.
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(gen()),
                  static_cast<unsigned long long>(gen()));
    id = buf;
    Prefs::SetString(kDeviceIdKey, id);
    return id;
}

static bool SafeUrl(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    if (!(starts("https://") || starts("http://") || starts("market://") || starts("itms-apps://"))) return false;
    // The unsigned type matters: as signed chars, bytes from 0x80 up would be negative and fail
    // the 0x21 test, which is meant for spaces and control characters.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
    return true;
}

bool Application::OpenURL(const std::string& url) {
    if (!SafeUrl(url)) {
        Log::Warning("OpenURL: refused \"" + url + "\": not a web or store address");
        return false;
    }
    // Recorded before the opener runs, whatever it returns; a refused address leaves the previous
    // one in place.
    lastUrl_ = url;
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

// The installed opener and contentPath_ are not touched here.
void Application::Reset() {
    targetFrameRate_ = -1;
    sleepTimeout_ = 0;
    reachability_ = NetworkReachability::ReachableViaLocalArea;
    lastUrl_.clear();
}

}  // namespace zedu

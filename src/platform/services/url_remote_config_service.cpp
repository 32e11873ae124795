#include "platform/services/url_remote_config_service.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>

#if defined(__EMSCRIPTEN__)
#include <emscripten/fetch.h>
#else
#include <curl/curl.h>
#endif
#include <nlohmann/json.hpp>

#include "platform/base/application.h"
#include "platform/base/hex_digit.h"
#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"
#include "platform/base/message_text.h"
#include "platform/time/time.h"

namespace zedu {

// What the main thread and the worker share: the cancel flag, and the continuations waiting
// for the fetch in flight (touched on the main thread only).
struct UrlRemoteConfigService::Shared {
    std::atomic<bool> cancel{false};
    // Guards `multi` and `workerDone`: the main thread wakes the transfer to cancel it, and
    // waits (with a time limit) for the worker to end.
    std::mutex mutex;
    std::condition_variable ended;
    bool workerDone = true;
#if !defined(__EMSCRIPTEN__)
    CURLM* multi = nullptr;
#endif
    bool inFlight = false;
    std::vector<Continuation> waiting;
    std::map<std::string, ConfigValue> defaults;
    std::map<std::string, ConfigValue> fetched;  // awaiting activation
    std::map<std::string, ConfigValue> active;
    bool hasFetched = false;
    ConfigInfo info;
    std::size_t maxBytes = 0;
    long connectTimeoutMs = 0;
    long transferTimeoutMs = 0;
};

namespace {

#if !defined(__EMSCRIPTEN__)
struct Download {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* d = static_cast<Download*>(user);
    std::size_t n = size * count;
    if (d->body.size() + n > d->limit) {
        d->tooLarge = true;
        return 0;  // aborts the transfer
    }
    d->body.append(data, n);
    return n;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* d = static_cast<Download*>(user);
    return d->cancel->load() ? 1 : 0;
}

#endif

bool AllowedScheme(const std::string& url) {
    auto starts = [&](const char* p) {
        std::size_t n = std::char_traits<char>::length(p);
        if (url.size() < n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return starts("file://") || starts("http://") || starts("https://");
}

bool IsFileUrl(const std::string& url) {
    return url.size() >= 7 && std::equal(url.begin(), url.begin() + 7, "file://", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// A file:// URL's local path: no host but "localhost", percent escapes decoded, the query and
// fragment dropped. False when the URL names no local path.
bool LocalPath(const std::string& url, std::string& path) {
    std::string rest = url.substr(7);  // after "file://"
    std::size_t slash = rest.find('/');
    if (slash == std::string::npos) return false;
    std::string host = rest.substr(0, slash);
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!host.empty() && host != "localhost") return false;
    rest = rest.substr(slash, rest.find_first_of("?#", slash) - slash);
    path.clear();
    for (std::size_t i = 0; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '%' && i + 2 < rest.size() && std::isxdigit(static_cast<unsigned char>(rest[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(rest[i + 2]))) {
            c = static_cast<char>(HexDigit(rest[i + 1]) * 16 + HexDigit(rest[i + 2]));
            i += 2;
        }
        if (c == '\0') return false;
        path += c;
    }
    return true;
}

// Reads a local document. Opening never blocks (a FIFO without a writer would wait for one for
// ever), and only a regular file is read.
bool ReadLocal(const std::string& url, std::size_t limit, const std::atomic<bool>& cancel, std::string& body,
               std::string& error) {
    std::string path;
    if (!LocalPath(url, path)) {
        error = "the URL " + Quoted(url) + " names no local file";
        return false;
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        error = "cannot open " + Quoted(path) + ": " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = Quoted(path) + " is not a regular file";
        return false;
    }
    std::string text;
    char buf[64 * 1024];
    bool ok = true;
    while (!cancel) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = "cannot read " + Quoted(path) + ": " + std::strerror(errno);
            ok = false;
            break;
        }
        if (n == 0) break;
        if (text.size() + static_cast<std::size_t>(n) > limit) {
            error = "the document is larger than " + std::to_string(limit) + " bytes";
            ok = false;
            break;
        }
        text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (ok) body = std::move(text);
    return ok && !cancel;
}

#if !defined(__EMSCRIPTEN__)
// Runs on the worker: the document's text, or false with `error`. The transfer runs on a multi
// handle so that the main thread can wake it the moment it cancels.
bool FetchHttp(const std::string& url, std::size_t limit, long connectMs, long transferMs,
               const std::atomic<bool>& cancel, std::mutex& mutex, CURLM*& multiSlot, std::string& body,
               std::string& error) {
    CURL* curl = curl_easy_init();
    CURLM* multi = curl ? curl_multi_init() : nullptr;
    if (!curl || !multi) {
        if (curl) curl_easy_cleanup(curl);
        error = "could not start a transfer";
        return false;
    }
    Download d;
    d.limit = limit;
    d.cancel = &cancel;
    char curlError[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Only the schemes we mean; a redirect may never lead to a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, transferMs);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &d);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &d);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "ZeduTales-RemoteConfig/1");
    curl_multi_add_handle(multi, curl);
    {
        std::lock_guard lock(mutex);
        multiSlot = multi;
    }
    CURLcode rc = CURLE_OK;
    bool finished = false;
    int running = 1;
    while (!cancel) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            rc = CURLE_FAILED_INIT;
            break;
        }
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE) {
                rc = msg->data.result;
                finished = true;
            }
        if (finished || !running) break;
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    {
        std::lock_guard lock(mutex);
        multiSlot = nullptr;
    }
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    curl_easy_cleanup(curl);

    if (cancel) {
        error = "cancelled";
        return false;
    }
    if (d.tooLarge) {
        error = "the document is larger than " + std::to_string(limit) + " bytes";
        return false;
    }
    if (rc != CURLE_OK) {
        error = curlError[0] ? curlError : curl_easy_strerror(rc);
        return false;
    }
    if (status < 200 || status > 299) {
        error = "HTTP status " + std::to_string(status);
        return false;
    }
    body = std::move(d.body);
    return true;
}

#endif

// A key -> value document has no business nesting deeply; refusing it up front keeps the
// recursive parts of the JSON library (writing a value back as text) away from hostile input.
constexpr int kMaxDepth = 32;

int NestingDepth(const std::string& text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') --depth;
    }
    return deepest;
}

#if !defined(__EMSCRIPTEN__)
void GlobalInit() {
    static const bool once = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)once;
}
#endif

std::string NumberText(double v) {
    // The shortest text that reads back as the same number.
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string();
}

}  // namespace

ConfigValue ConfigValue::Number(double v, ConfigValueSource source) {
    ConfigValue c;
    c.text_ = NumberText(v);
    c.number_ = v;
    c.source_ = source;
    return c;
}

ConfigValue ConfigValue::Text(std::string v, ConfigValueSource source) {
    ConfigValue c;
    c.text_ = std::move(v);
    c.source_ = source;
    return c;
}

double ConfigValue::DoubleValue() const {
    if (number_) return *number_;
    if (source_ == ConfigValueSource::Static) return 0;
    std::size_t b = 0, e = text_.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text_[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text_[e - 1]))) --e;
    std::string t = text_.substr(b, e - b);
    if (t.empty()) return std::numeric_limits<double>::quiet_NaN();
    // Decimal numbers only: no hexadecimal, no "inf" or "nan" spelled out.
    for (char c : t)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'))
            return std::numeric_limits<double>::quiet_NaN();
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size()) return std::numeric_limits<double>::quiet_NaN();
    return v;
}

UrlRemoteConfigService::UrlRemoteConfigService(RemoteConfigSettings settings)
    : settings_(std::move(settings)), shared_(std::make_shared<Shared>()) {
    url_ = settings_.url.empty() ? FileUrl(Application::contentPath() + "/remote_config.json")
                                 : UrlFromSetting(settings_.url);
    shared_->maxBytes = settings_.maxDocumentBytes;
    auto ms = [](double s) { return s > 0 && s < 3600 ? static_cast<long>(s * 1000) : 3600000L; };
    shared_->connectTimeoutMs = ms(settings_.connectTimeoutSeconds);
    shared_->transferTimeoutMs = ms(settings_.transferTimeoutSeconds);
}

UrlRemoteConfigService::~UrlRemoteConfigService() {
    shared_->waiting.clear();
    {
        std::lock_guard lock(shared_->mutex);
        shared_->cancel = true;
#if !defined(__EMSCRIPTEN__)
        if (shared_->multi) curl_multi_wakeup(shared_->multi);
#endif
    }
    // A transfer wakes at once when cancelled; only a name lookup that the system will not cut
    // short can keep it. Quitting does not wait for that: the worker owns what it still uses.
    if (!WaitForTransfer(1.0) && worker_.joinable()) {
        Log::Warning("remote config: the transfer did not end in time; leaving it behind");
        worker_.detach();
    }
}

std::string UrlRemoteConfigService::FileUrl(const std::string& path) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    std::string p = ec ? path : abs.lexically_normal().string();
    std::string out = "file://";
    static const char* hex = "0123456789ABCDEF";
    for (unsigned char c : p) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string UrlRemoteConfigService::UrlFromSetting(const std::string& setting) {
    if (setting.find("://") != std::string::npos) return setting;
    return FileUrl(setting);
}

bool UrlRemoteConfigService::ParseDocument(const std::string& text, std::map<std::string, ConfigValue>& out,
                                           std::string& error) {
    if (NestingDepth(text) > kMaxDepth) {
        error = "the document nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "the document is not JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "the document is not a JSON object of key -> value";
        return false;
    }
    out.clear();
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const auto& v = it.value();
        if (v.is_number()) out[it.key()] = ConfigValue::Number(v.get<double>(), ConfigValueSource::Remote);
        else if (v.is_string()) out[it.key()] = ConfigValue::Text(v.get<std::string>(), ConfigValueSource::Remote);
        else if (v.is_null()) continue;  // no value
        else
            out[it.key()] = ConfigValue::Text(v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                              ConfigValueSource::Remote);
    }
    return true;
}

void UrlRemoteConfigService::SetDefaultsAsync(const std::map<std::string, ConfigValue>& defaults) {
    shared_->defaults.clear();
    for (const auto& [k, v] : defaults) shared_->defaults[k] = v.WithSource(ConfigValueSource::Default);
}

void UrlRemoteConfigService::FetchAsync(double cacheExpirationSeconds, Continuation done) {
    Shared& s = *shared_;
    if (s.inFlight) {
        if (done) s.waiting.push_back(std::move(done));
        return;
    }
    const WallTime now = WallClock::Now();
    auto post = [this, &done](ServiceTask task) {
        std::weak_ptr<Shared> weak = shared_;
        MainThreadQueue::Post([weak, done = std::move(done), task] {
            if (weak.lock() && done) done(task);
        });
    };
    if (cacheExpirationSeconds > 0 && s.info.lastFetchStatus == LastFetchStatus::Success &&
        now - s.info.fetchTime < std::chrono::duration<double>(cacheExpirationSeconds)) {
        post({ServiceTask::Status::Completed, {}});
        return;
    }
    const auto interval = std::chrono::duration_cast<WallTime::duration>(
        std::chrono::duration<double>(std::max(0.0, settings_.minimumFetchIntervalSeconds)));
    if (attempted_ && now < lastAttempt_ + interval) {
        s.info.lastFetchStatus = LastFetchStatus::Failure;
        s.info.lastFetchFailureReason = FetchFailureReason::Throttled;
        s.info.throttledEndTime = lastAttempt_ + interval;
        s.info.lastError = "throttled";
        post({ServiceTask::Status::Faulted, "fetch throttled"});
        return;
    }
    attempted_ = true;
    lastAttempt_ = now;
    s.inFlight = true;
    s.info.lastFetchStatus = LastFetchStatus::Pending;
    if (done) s.waiting.push_back(std::move(done));
#if defined(__EMSCRIPTEN__)
    // A page has no threads: a local document is read at once, a web one by the browser.
    StartInPage(shared_, url_);
#else
    if (worker_.joinable()) worker_.join();  // the previous transfer has ended; its thread is done
    {
        std::lock_guard lock(s.mutex);
        s.workerDone = false;
    }
    worker_ = std::thread(&UrlRemoteConfigService::Run, shared_, url_);
    if (Application::isHeadless()) PumpHeadless(true);
#endif
}

// A headless run counts frames, not seconds. The frame after a fetch waits for it a little
// (a local document is read by then, so its continuation runs in the frame after, however fast
// the frames go); every later frame waits at most its own length, as if the frames took real time.
void UrlRemoteConfigService::PumpHeadless(bool first) {
    std::weak_ptr<Shared> weak = shared_;
    MainThreadQueue::Post([this, weak, first] {
        if (!weak.lock()) return;
        double budget = first ? settings_.headlessWaitSeconds : Time::unscaledDeltaTime();
        if (!WaitForTransfer(std::clamp(budget, 0.0, 1.0))) PumpHeadless(false);
    });
}

#if defined(__EMSCRIPTEN__)
// In a page: a local document (the content package's) is read at once and a web one is
// fetched by the browser, with the same rules as the worker's: the schemes, the time limit
// of the whole transfer, 2xx only, the size limit. The answer comes in a frame after this one.
// A transfer outlives its service: its callbacks find the service gone and only close it.
void UrlRemoteConfigService::StartInPage(std::shared_ptr<Shared> shared, std::string url) {
    std::string body, error;
    std::map<std::string, ConfigValue> values;
    if (!AllowedScheme(url)) {
        Deliver(shared, false, "unsupported URL " + Quoted(url) + " (file://, http:// or https:// only)", {});
        return;
    }
    if (IsFileUrl(url)) {
        bool ok = ReadLocal(url, shared->maxBytes, shared->cancel, body, error) && ParseDocument(body, values, error);
        Deliver(shared, ok, std::move(error), std::move(values));
        return;
    }
    struct Pending {
        std::weak_ptr<Shared> shared;
        std::size_t limit = 0;
    };
    auto finished = [](emscripten_fetch_t* fetch) {
        std::unique_ptr<Pending> pending(static_cast<Pending*>(fetch->userData));
        std::shared_ptr<Shared> s = pending->shared.lock();
        if (s && !s->cancel) {
            std::string text, problem;
            std::map<std::string, ConfigValue> parsed;
            bool ok = false;
            if (fetch->status == 0 || fetch->status == static_cast<unsigned short>(-1)) {
                problem = fetch->statusText[0] ? std::string("the transfer failed: ") + fetch->statusText
                                               : std::string("the transfer failed (no answer, or the server does not allow this page)");
            } else if (fetch->status < 200 || fetch->status > 299) {
                problem = "HTTP status " + std::to_string(fetch->status);
            } else if (static_cast<std::size_t>(fetch->numBytes) > pending->limit) {
                problem = "the document is larger than " + std::to_string(pending->limit) + " bytes";
            } else {
                text.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
                ok = ParseDocument(text, parsed, problem);
            }
            Deliver(s, ok, std::move(problem), std::move(parsed));
        }
        emscripten_fetch_close(fetch);
    };
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<std::uint32_t>(shared->transferTimeoutMs);
    attr.onsuccess = finished;
    attr.onerror = finished;
    attr.userData = new Pending{shared, shared->maxBytes};
    emscripten_fetch(&attr, url.c_str());
}
#else
// Worker thread: download and parse, then hand the result to the main thread.
void UrlRemoteConfigService::Run(std::shared_ptr<Shared> shared, std::string url) {
    // However the transfer ends, the main thread learns that it has.
    struct Ended {
        Shared& s;
        ~Ended() {
            std::lock_guard lock(s.mutex);
            s.workerDone = true;
            s.ended.notify_all();
        }
    };
    std::string body, error;
    std::map<std::string, ConfigValue> values;
    bool ok = false;
    bool fetched = false;
    {
        Ended ended{*shared};
        if (!AllowedScheme(url)) {
            error = "unsupported URL " + Quoted(url) + " (file://, http:// or https:// only)";
        } else if (IsFileUrl(url)) {
            fetched = ReadLocal(url, shared->maxBytes, shared->cancel, body, error);
        } else {
            GlobalInit();  // here, on the fetch thread: loading the library is part of the fetch
            fetched = FetchHttp(url, shared->maxBytes, shared->connectTimeoutMs, shared->transferTimeoutMs, shared->cancel,
                                shared->mutex, shared->multi, body, error);
        }
        if (fetched) ok = ParseDocument(body, values, error);
    }
    if (shared->cancel) return;
    std::weak_ptr<Shared> weak = shared;
    shared.reset();
    Deliver(weak, ok, std::move(error), std::move(values));
}
#endif

// The outcome of a transfer, handed to the main thread's next frame.
void UrlRemoteConfigService::Deliver(std::weak_ptr<Shared> weak, bool ok, std::string error,
                                     std::map<std::string, ConfigValue> values) {
    MainThreadQueue::Post([weak, ok, error = std::move(error), values = std::move(values)]() mutable {
        auto s = weak.lock();
        if (!s) return;
        s->inFlight = false;
        ServiceTask task;
        if (ok) {
            s->fetched = std::move(values);
            s->hasFetched = true;
            s->info.lastFetchStatus = LastFetchStatus::Success;
            s->info.fetchTime = WallClock::Now();
            s->info.lastError.clear();
        } else {
            s->info.lastFetchStatus = LastFetchStatus::Failure;
            s->info.lastFetchFailureReason = FetchFailureReason::Error;
            s->info.lastError = error;
            task = {ServiceTask::Status::Faulted, error};
            Log::Warning("remote config: fetch failed: " + error);
        }
        std::vector<Continuation> waiting = std::move(s->waiting);
        s->waiting.clear();
        for (auto& done : waiting)
            if (done) done(task);
    });
}

void UrlRemoteConfigService::ActivateAsync(Continuation done) {
    Shared& s = *shared_;
    if (s.hasFetched) {
        s.active = s.fetched;
        s.hasFetched = false;
    }
    std::weak_ptr<Shared> weak = shared_;
    MainThreadQueue::Post([weak, done = std::move(done)] {
        if (weak.lock() && done) done({ServiceTask::Status::Completed, {}});
    });
}

void UrlRemoteConfigService::WaitForTransfer() {
    if (worker_.joinable()) worker_.join();
}

bool UrlRemoteConfigService::WaitForTransfer(double seconds) {
    if (!worker_.joinable()) return true;
    {
        std::unique_lock lock(shared_->mutex);
        if (!shared_->ended.wait_for(lock, std::chrono::duration<double>(std::max(0.0, seconds)),
                                     [&] { return shared_->workerDone; }))
            return false;
    }
    worker_.join();  // it has ended its work; the join only collects the thread
    return true;
}

ConfigInfo UrlRemoteConfigService::Info() const { return shared_->info; }

ConfigValue UrlRemoteConfigService::GetValue(const std::string& key) const {
    const Shared& s = *shared_;
    if (auto it = s.active.find(key); it != s.active.end()) return it->second;
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return it->second;
    return ConfigValue();
}

}  // namespace zedu

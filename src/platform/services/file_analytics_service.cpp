/*
 * Appends analytics entries to a file of JSON lines through a queue that the logging calls fill
 * and a single writer empties. Push copies an entry's texts into queue_ under mutex_; WritePass
 * swaps the queue out, answers waiting probes, writes the batch without the lock and then advances
 * the counters Flush waits on. Answers go back through the main thread queue and check alive_
 * first, because the service may be gone when they run. A web build has no writer thread, so Drain
 * runs the same WritePass on the main thread.
 */
#include "platform/services/file_analytics_service.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/base/application.h"
#include "platform/base/data_folder_sync.h"
#include "platform/base/log.h"
#include "platform/base/main_thread_queue.h"

namespace zedu {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

namespace {
// The writer wakes this often by itself; callers do not signal it per entry, which keeps
// logging cheap on the main thread.
constexpr auto kWriterPeriod = std::chrono::milliseconds(50);
// Queue length at which Push wakes the writer early. Shorter queues wait for the 50 ms period to
// run out.
constexpr std::size_t kWakeAt = 4096;
}  // namespace

FileAnalyticsService::FileAnalyticsService(AnalyticsSettings settings) : settings_(std::move(settings)) {
    // An explicit log file wins over the data folder. With neither, path_ stays empty: checks
    // answer UnavailableMissing and entries count as dropped.
    if (!settings_.logFile.empty()) path_ = settings_.logFile;
    else if (!Application::persistentDataPath().empty())
        path_ = (std::filesystem::path(Application::persistentDataPath()) / "analytics.jsonl").string();
#if !defined(__EMSCRIPTEN__)
    // Started last, because the thread reads path_ without the lock and the path must be final by
    // then.
    writer_ = std::thread(&FileAnalyticsService::WriterLoop, this);
#endif
}

FileAnalyticsService::~FileAnalyticsService() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so the writer cannot miss it between testing its wait condition and
        // going to sleep.
        stop_ = true;
    }
    wake_.notify_one();
#if defined(__EMSCRIPTEN__)
    Drain();
#endif
    // The writer finishes the queue before it ends, and only then may file_, which it uses without
    // a lock, be closed.
    if (writer_.joinable()) writer_.join();
    *alive_ = false;
    if (file_) std::fclose(file_);
}

void FileAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    if (path_.empty()) {
        // Nowhere to write: nothing for the writer to try; the answer comes next frame.
        Log::Warning("analytics: dependency check: no data folder to write analytics.jsonl to");
        std::weak_ptr<bool> alive = alive_;
        MainThreadQueue::Post([alive, done = std::move(done)] {
            auto a = alive.lock();
            if (a && *a && done) done(DependencyStatus::UnavailableMissing);
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        probes_.push_back({std::move(done)});
        ++probesQueued_;
    }
    wake_.notify_one();
#if defined(__EMSCRIPTEN__)
    DrainNextFrame();
#endif
    if (Application::isHeadless()) {
        // As with every service in a headless run: the answer comes in the frame after next,
        // however fast the frames go.
        std::weak_ptr<bool> alive = alive_;
        // Flush blocks until the probe is answered. The writer posts the answer before it counts
        // the probe as done, so the answer is already queued when Flush returns.
        MainThreadQueue::Post([this, alive] {
            auto a = alive.lock();
            if (a && *a) Flush();
        });
    }
}

// Queues one entry, or drops it when maxPending are waiting. `fill` runs under the lock and must
// add exactly two texts, name and value, for each of `parameters`: WriteBatch finds texts by
// counting, so a mismatch would shift all that follow in the batch.
template <class Fill>
void FileAnalyticsService::Push(bool userProperty, std::string_view name, std::size_t parameters, Fill&& fill) {
    const WallTime now = WallClock::Now();
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (queue_.entries.size() >= settings_.maxPending) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        queue_.entries.push_back({now, userProperty, static_cast<std::uint32_t>(parameters)});
        queue_.Add(name);
        fill(queue_);
        ++queued_;
        // Equality rather than >=, so a growing queue signals once, at entry 4096, and not again
        // for each entry after it.
        wake = queue_.entries.size() == kWakeAt;
    }
    if (wake) wake_.notify_one();
#if defined(__EMSCRIPTEN__)
    DrainNextFrame();
#endif
}

void FileAnalyticsService::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    Push(false, name, parameters.size(), [&](Batch& b) {
        for (const AnalyticsParameter& p : parameters) {
            b.Add(p.name);
            b.Add(p.value);
        }
    });
}

void FileAnalyticsService::LogEvent(std::string_view name) {
    Push(false, name, 0, [](Batch&) {});
}

void FileAnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    Push(true, name, 1, [&](Batch& b) {
        b.Add("value");
        b.Add(value);
    });
}

void FileAnalyticsService::Flush() {
#if defined(__EMSCRIPTEN__)
    Drain();
#else
    std::unique_lock lock(mutex_);
    // Waits only for what is queued by now: with 120 queued and 100 done, it ends when done_
    // reaches 120, even if logging goes on. Entries that could not be written count as done too,
    // so a bad file does not block it.
    const std::uint64_t target = queued_, probes = probesQueued_;
    flushRequested_ = true;
    wake_.notify_one();
    written_.wait(lock, [&] { return (done_ >= target && probesDone_ >= probes) || stop_; });
#endif
}

namespace {
std::string Line(WallTime time, bool userProperty, std::string_view name,
                 const std::vector<std::pair<std::string_view, std::string_view>>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // A repeated parameter name keeps its first position but takes the last value given.
    for (const auto& [k, v] : parameters) params[std::string(k)] = std::string(v);
    nlohmann::ordered_json line = {{"time", WallClock::FormatIso8601(time)},
                                   {"kind", userProperty ? "user_property" : "event"},
                                   {"name", std::string(name)},
                                   {"params", std::move(params)}};
    // Text from the game is not guaranteed UTF-8; a bad byte must not cost the whole line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
}  // namespace

std::string FileAnalyticsService::FormatLine(WallTime time, bool userProperty, std::string_view name,
                                             const std::vector<AnalyticsParameter>& parameters) {
    std::vector<std::pair<std::string_view, std::string_view>> views;
    for (const auto& p : parameters) views.emplace_back(p.name, p.value);
    return Line(time, userProperty, name, views);
}

// Opens the file on first need and keeps it open, so a later check succeeds without touching the
// disk. `error` and `status` are set only on failure.
bool FileAnalyticsService::OpenFile(std::string& error, DependencyStatus& status) {
    if (file_) return true;
    if (path_.empty()) {
        error = "no data folder to write analytics.jsonl to";
        status = DependencyStatus::UnavailableMissing;
        return false;
    }
    std::error_code ec;
    std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    errno = 0;
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_) {
        // Saved at once, since building the message may change errno. A read-only file system
        // (EROFS) gives UnavailablePermission, a full disk (ENOSPC) UnavailableOther.
        int err = errno;
        error = "cannot append to " + path_ + ": " + std::strerror(err);
        status = (err == EACCES || err == EPERM || err == EROFS) ? DependencyStatus::UnavailablePermission
                                                                 : DependencyStatus::UnavailableOther;
        return false;
    }
    return true;
}

void FileAnalyticsService::WriteBatch(const Batch& batch) {
    if (batch.entries.empty()) return;
    std::string error;
    DependencyStatus status = DependencyStatus::Available;
    if (!OpenFile(error, status)) {
        if (!failing_) Log::Warning("analytics: " + error + "; events are dropped");
        failing_ = true;
        dropped_.fetch_add(batch.entries.size(), std::memory_order_relaxed);
        return;
    }
    std::string out;
    std::vector<std::pair<std::string_view, std::string_view>> params;
    std::size_t at = 0;       // into batch.text
    std::size_t text = 0;     // index into batch.lengths
    // Hands out the texts in the order Push stored them. For the name "ad" with the parameter
    // s=ok, text is "adsok" and lengths are 2, 1, 2, so three calls give "ad", "s" and "ok". The
    // views point into batch.text and hold only while it is unchanged.
    auto next = [&] {
        std::string_view v(batch.text.data() + at, batch.lengths[text]);
        at += batch.lengths[text++];
        return v;
    };
    for (const Header& h : batch.entries) {
        std::string_view name = next();
        params.clear();
        for (std::uint32_t i = 0; i < h.parameters; ++i) {
            // Read in a statement of its own: C++ does not fix the order of two calls in one
            // argument list, so name and value could swap.
            std::string_view k = next();
            params.emplace_back(k, next());
        }
        out += Line(h.time, h.userProperty, name, params);
        out += '\n';
    }
    // One write for the whole batch, flushed so the lines leave the process now. If either step
    // fails, all its entries count as dropped.
    bool ok = std::fwrite(out.data(), 1, out.size(), file_) == out.size() && std::fflush(file_) == 0;
    if (!ok) {
        if (!failing_) Log::Warning("analytics: writing " + path_ + " failed: " + std::strerror(errno));
        failing_ = true;
        dropped_.fetch_add(batch.entries.size(), std::memory_order_relaxed);
        std::fclose(file_);
        file_ = nullptr;  // try to open it afresh next time
        return;
    }
    if (failing_) Log::Info("analytics: writing " + path_ + " again");
    failing_ = false;
}

void FileAnalyticsService::WriterLoop() {
    Batch batch;
    std::vector<Probe> probes;
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping, so a request made while the writer was busy is
        // served at once.
        wake_.wait_for(lock, kWriterPeriod,
                       [&] { return stop_ || flushRequested_ || !probes_.empty() || queue_.entries.size() >= kWakeAt; });
        if (WritePass(lock, batch, probes)) return;
    }
}

// One turn of the writer: takes what is queued, writes it, answers the probes. True when the
// writer was asked to stop and nothing is left.
bool FileAnalyticsService::WritePass(std::unique_lock<std::mutex>& lock, Batch& batch, std::vector<Probe>& probes) {
    // `batch` comes in empty, so the queue gets cleared buffers back, from the second turn of
    // WriterLoop on with their capacity, and the lock is held only for the exchange.
    std::swap(batch, queue_);
    probes.swap(probes_);
    // Read before writing: if stop_ is set during the write, this turn returns false and another
    // one collects what is left.
    const bool stopping = stop_;
    flushRequested_ = false;
    lock.unlock();

    for (Probe& p : probes) {
        std::string error;
        DependencyStatus status = DependencyStatus::Available;
        if (!OpenFile(error, status)) Log::Warning("analytics: dependency check: " + error);
        std::weak_ptr<bool> alive = alive_;
        MainThreadQueue::Post([alive, done = std::move(p.done), status] {
            auto a = alive.lock();
            if (a && *a && done) done(status);
        });
    }
    const std::size_t probed = probes.size();
    probes.clear();
    WriteBatch(batch);
    const std::size_t n = batch.entries.size();
    batch.clear();

    lock.lock();
    done_ += n;
    probesDone_ += probed;
    written_.notify_all();
    return stopping && queue_.entries.empty();
}

#if defined(__EMSCRIPTEN__)
// A page has no writer thread: the queue is written at the start of the next frame, so a
// burst of events is one write, and then the data folder goes to the browser's store.
void FileAnalyticsService::DrainNextFrame() {
    // A hundred entries logged in one frame post a single Drain.
    if (drainPosted_) return;
    drainPosted_ = true;
    std::weak_ptr<bool> alive = alive_;
    MainThreadQueue::Post([this, alive] {
        auto a = alive.lock();
        if (a && *a) Drain();
    });
}

// Also called directly by Flush and the destructor. A posted drain that runs after such a call
// finds nothing queued and leaves the data folder alone.
void FileAnalyticsService::Drain() {
    drainPosted_ = false;
    Batch batch;
    std::vector<Probe> probes;
    std::unique_lock lock(mutex_);
    if (queue_.entries.empty() && probes_.empty()) return;
    WritePass(lock, batch, probes);
    DataFolderWritten();
}
#endif

}  // namespace zedu

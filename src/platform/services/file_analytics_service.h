#pragma once
// The embedded analytics client: appends every event and user property to a file as one
// JSON object a line,
//   {"time":"2026-12-23T15:04:05+01:00","kind":"event","name":"ad_status","params":{...}}
// with the parameters in the order they were given ("kind" is "event" or "user_property";
// a user property's params hold the single member "value"). The caller only queues the
// entry; a writer thread formats and appends it, so logging costs the main thread a copy.
// (A page has no threads: there the queue is written at the start of the next frame.)
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/wall_clock.h"
#include "platform/services/analytics_service.h"

namespace zedu {

struct AnalyticsSettings {
    // Empty: analytics.jsonl in the data folder (no data folder: no sink, the check fails).
    std::string logFile;
    // Entries waiting for the writer beyond this are dropped (a stuck disk must not eat memory).
    std::size_t maxPending = 100000;
};

class FileAnalyticsService : public IAnalyticsService {
public:
    explicit FileAnalyticsService(AnalyticsSettings settings = {});
    // Writes everything logged so far, then stops the writer.
    ~FileAnalyticsService() override;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void SetUserId(const std::string& id) override { userId_ = id; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
    void LogEvent(std::string_view name) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    // Blocks until everything logged so far has been written (or could not be).
    void Flush();
    const std::string& path() const { return path_; }
    const std::string& userId() const { return userId_; }
    // Entries lost to a full queue or an unwritable file.
    std::size_t dropped() const { return dropped_.load(); }
    // The line an entry becomes (the writer's format, exposed for tests and tools).
    static std::string FormatLine(WallTime time, bool userProperty, std::string_view name,
                                  const std::vector<AnalyticsParameter>& parameters);

private:
    // Entries wait in one flat buffer of texts, so logging allocates nothing once the buffer
    // has grown to its working size: each entry is its header plus, in `text`, its name and
    // then each parameter's name and value, one after the other (lengths in `lengths`).
    struct Header {
        WallTime time;
        bool userProperty = false;
        std::uint32_t parameters = 0;
    };
    struct Batch {
        std::vector<Header> entries;
        std::vector<std::uint32_t> lengths;  // of every text, in order
        std::string text;
        void clear() {
            entries.clear();
            lengths.clear();
            text.clear();
        }
        void Add(std::string_view t) {
            lengths.push_back(static_cast<std::uint32_t>(t.size()));
            text.append(t);
        }
    };
    struct Probe {
        std::function<void(DependencyStatus)> done;
    };

    template <class Fill>
    void Push(bool userProperty, std::string_view name, std::size_t parameters, Fill&& fill);
    void WriterLoop();
    bool WritePass(std::unique_lock<std::mutex>& lock, Batch& batch, std::vector<Probe>& probes);
#if defined(__EMSCRIPTEN__)
    void DrainNextFrame();
    void Drain();
    bool drainPosted_ = false;
#endif
    void WriteBatch(const Batch& batch);
    bool OpenFile(std::string& error, DependencyStatus& status);

    AnalyticsSettings settings_;
    std::string path_;
    std::string userId_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    Batch queue_;
    std::vector<Probe> probes_;
    std::uint64_t queued_ = 0;   // entries handed to the writer so far
    std::uint64_t done_ = 0;     // entries it has finished with
    std::uint64_t probesQueued_ = 0, probesDone_ = 0;
    bool flushRequested_ = false;
    bool stop_ = false;
    std::atomic<std::size_t> dropped_{0};

    // Writer thread only.
    std::FILE* file_ = nullptr;
    bool failing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::thread writer_;
};

}  // namespace zedu

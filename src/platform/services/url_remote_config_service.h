#pragma once
// The embedded remote configuration client: fetches one JSON object of key -> value from a
// URL on a worker thread: a file:// one read directly, http:// and https:// with libcurl (in a
// page, without a thread: a file:// one read at once, the others by the browser's fetch). A document that is not
// a JSON object, a transfer error, an HTTP status other than 2xx or a document larger than
// the limit is a failed fetch; the values already held are kept. A file:// source must be a
// regular file: anything else (a FIFO that would block its reader, a folder, a device) is refused.
//
// No wait for a transfer is unbounded: quitting cancels it and waits at most a second, and a
// headless frame waits for it at most its own length (the first frame a little longer), so a
// server that never answers costs a headless run no more than its simulated time.
#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/remote_config_service.h"

namespace zedu {

struct RemoteConfigSettings {
    // Empty: the remote_config.json of the content folder.
    std::string url;
    // A fetch this soon after the previous one is refused as throttled.
    double minimumFetchIntervalSeconds = 60;
    double connectTimeoutSeconds = 10;
    double transferTimeoutSeconds = 30;
    std::size_t maxDocumentBytes = 4u << 20;
    // Headless: how long the first frame after a fetch waits for it (a local document is read
    // well within this, so its continuation comes in the frame after, however fast frames go).
    double headlessWaitSeconds = 0.5;
};

class UrlRemoteConfigService : public IRemoteConfigService {
public:
    explicit UrlRemoteConfigService(RemoteConfigSettings settings = {});
    // Cancels a transfer in flight and waits for its thread at most a second (a thread that
    // still has not ended is left to finish on its own); its continuation never runs.
    ~UrlRemoteConfigService() override;

    void SetDefaultsAsync(const std::map<std::string, ConfigValue>& defaults) override;
    void FetchAsync(double cacheExpirationSeconds, Continuation done) override;
    void ActivateAsync(Continuation done) override;
    ConfigInfo Info() const override;
    ConfigValue GetValue(const std::string& key) const override;

    const std::string& url() const { return url_; }
    // Blocks until the transfer in flight (if any) has ended; its continuation then runs at
    // the start of the next frame. For tests and tools that must not race the worker.
    void WaitForTransfer();
    // The same, for at most `seconds`; true when no transfer is left in flight.
    bool WaitForTransfer(double seconds);
    // "file://" URL of a local path (made absolute, special characters escaped).
    static std::string FileUrl(const std::string& path);
    // The URL a setting names: a URL as it stands, anything else as a file path.
    static std::string UrlFromSetting(const std::string& setting);
    // Reads a document as this service does: one JSON object, each member one value.
    static bool ParseDocument(const std::string& text, std::map<std::string, ConfigValue>& out, std::string& error);

private:
    struct Shared;
    // The worker: touches nothing but `shared`, which it keeps alive, so it may outlive us.
    static void Run(std::shared_ptr<Shared> shared, std::string url);
    // A page's transfer, without a thread.
    static void StartInPage(std::shared_ptr<Shared> shared, std::string url);
    static void Deliver(std::weak_ptr<Shared> weak, bool ok, std::string error,
                        std::map<std::string, ConfigValue> values);
    void PumpHeadless(bool first);

    RemoteConfigSettings settings_;
    std::string url_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    WallTime lastAttempt_{};
    bool attempted_ = false;
};

}  // namespace zedu

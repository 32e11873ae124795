#pragma once
// Remote configuration: in-service defaults, a fetch of the remote values, their activation,
// what the last fetch did, and values by key read as a number or as text. Fetch and activate
// finish asynchronously; their continuations run on the main thread.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/base/wall_clock.h"

namespace zedu {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    WallTime throttledEndTime{};  // fetches before this time are refused
    WallTime fetchTime{};         // the last successful fetch; the epoch when there was none
    std::string lastError;        // why the last fetch failed, for the log
};

// How an asynchronous call ended.
struct ServiceTask {
    enum class Status { Completed, Faulted, Canceled };
    Status status = Status::Completed;
    std::string error;
    bool IsCompleted() const { return status == Status::Completed; }
    bool IsFaulted() const { return status == Status::Faulted; }
    bool IsCanceled() const { return status == Status::Canceled; }
};

enum class ConfigValueSource { Static, Default, Remote };

class ConfigValue {
public:
    ConfigValue() = default;  // a key without any value: "" and 0
    static ConfigValue Number(double v, ConfigValueSource source = ConfigValueSource::Default);
    static ConfigValue Text(std::string v, ConfigValueSource source = ConfigValueSource::Default);

    // The number, or the text read as a decimal number (surrounding white space allowed);
    // NaN when the value is text that is not a number, 0 for a key without a value.
    double DoubleValue() const;
    // The text, or the number's shortest decimal form.
    const std::string& StringValue() const { return text_; }
    ConfigValueSource source() const { return source_; }
    ConfigValue WithSource(ConfigValueSource s) const {
        ConfigValue v = *this;
        v.source_ = s;
        return v;
    }

private:
    std::string text_;
    std::optional<double> number_;
    ConfigValueSource source_ = ConfigValueSource::Static;
};

class IRemoteConfigService {
public:
    using Continuation = std::function<void(const ServiceTask&)>;
    virtual ~IRemoteConfigService() = default;

    // Replaces the in-service defaults (the value of a key the remote document lacks).
    virtual void SetDefaultsAsync(const std::map<std::string, ConfigValue>& defaults) = 0;
    // Fetches the remote values unless those of the last successful fetch are younger than
    // `cacheExpirationSeconds` (0: always ask). The values are not used until activated.
    virtual void FetchAsync(double cacheExpirationSeconds, Continuation done) = 0;
    // Makes the last fetched values the ones GetValue reads.
    virtual void ActivateAsync(Continuation done) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace zedu

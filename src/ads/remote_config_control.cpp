/*
 * Fetches the ad pacing values, checks them, and keeps a stored copy. Once the tracker is ready,
 * InitializeRemoteService starts a fetch and loads the stored values without waiting for the
 * answer. A successful fetch is activated, then read, cleaned, saved and announced through
 * OnFetchDone; the other outcomes keep the current values and still announce. Remote and stored
 * values pass through the same range checks, so a bad stored entry is handled like a bad remote
 * one.
 */
#include "ads/remote_config_control.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include "analytics/tracker_controller.h"
#include "platform/app/engine.h"
#include "platform/base/checked_number.h"
#include "platform/base/log.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace zedu {
namespace {

constexpr const char* kSpacingKey = "remote_ad_spacing";
constexpr const char* kIgnoreKey = "remote_ad_ignore";

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A short, printable excerpt of outside text for a log line.
std::string Excerpt(const std::string& text) {
    std::string out;
    // Looks at no more than the first 40 bytes and replaces control characters, so a remote value
    // cannot break up the log or flood it.
    for (char c : text.substr(0, 40)) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    if (text.size() > 40) out += "...";
    return out;
}

}  // namespace

// The latest component to wake takes the slot, even if another already holds it.
void RemoteConfigControl::Awake() { instance() = this; }

// Remote values are fetched once analytics is usable; without a tracker they never are.
void RemoteConfigControl::Start() {
    TrackerController* tracker = TrackerController::Instance();
    if (!tracker) {
        Log::Warning("remote config: the scene has no TrackerController; remote values are not fetched");
        return;
    }
    Ref<RemoteConfigControl> self(this);
    tracker->WhenReady([self] {
        if (RemoteConfigControl* c = self.Get()) c->InitializeRemoteService();
    });
}

void RemoteConfigControl::OnDestroy() {
    if (instance().Get() == this) instance() = nullptr;
}

void RemoteConfigControl::InitializeRemoteService() {
    // Built before LoadData runs, so the default is the value the field holds now and not the
    // stored one.
    std::map<std::string, ConfigValue> defaults{{kSpacingKey, ConfigValue::Number(remote_ad_spacing)}};
    Services::RemoteConfig().SetDefaultsAsync(defaults);
    Log::Info("RemoteConfig configured and ready!");
    isRemoteServiceInitialized = true;
    FetchDataAsync();
    LoadData();
}

void RemoteConfigControl::FetchDataAsync() {
    Log::Info("Fetching data...");
    Ref<RemoteConfigControl> self(this);
    Services::RemoteConfig().FetchAsync(0, [self](const ServiceTask& task) {
        if (RemoteConfigControl* c = self.Get()) c->FetchComplete(task);
    });
}

// The task's state is only logged; what happens next depends on the fetch status the service
// reports.
void RemoteConfigControl::FetchComplete(const ServiceTask& fetchTask) {
    if (fetchTask.IsCanceled()) Log::Info("Fetch canceled.");
    else if (fetchTask.IsFaulted()) Log::Info("Fetch encountered an error.");
    else if (fetchTask.IsCompleted()) Log::Info("Fetch completed successfully!");

    IRemoteConfigService& service = Services::RemoteConfig();
    ConfigInfo info = service.Info();
    switch (info.lastFetchStatus) {
        case LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + WallClock::Format(info.throttledEndTime));
            else if (info.lastFetchFailureReason == FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Success: {
            Ref<RemoteConfigControl> self(this);
            // Fetched values are read only after activation, which finishes later, so this path
            // returns early and announces from the callback. Falling through would announce before
            // the new values are in place.
            service.ActivateAsync([self](const ServiceTask&) {
                RemoteConfigControl* c = self.Get();
                if (!c) return;
                Log::Info("Remote data loaded and ready (last fetch time " +
                          WallClock::Format(Services::RemoteConfig().Info().fetchTime) + ").");
                c->RefrectProperties();
                c->OnFetchDone.Invoke();
            });
            return;
        }
    }
    OnFetchDone.Invoke();
}

void RemoteConfigControl::RefrectProperties() {
    IRemoteConfigService& service = Services::RemoteConfig();
    ConfigValue spacing = service.GetValue(kSpacingKey);
    double seconds = spacing.DoubleValue();
    // NaN marks text that is not a number; the spacing then stays as it is, while the level list
    // below is still updated.
    if (std::isnan(seconds))
        Log::Warning("RemoteConfig: remote_ad_spacing \"" + Excerpt(spacing.StringValue()) +
                     "\" is not a number; keeping " + std::to_string(remote_ad_spacing));
    else
        remote_ad_spacing = SaneSpacing(seconds, remote_ad_spacing, "remote");
    remote_ad_ignore = SaneLevels(StringToList(service.GetValue(kIgnoreKey).StringValue()), "remote");
    // Saves the cleaned values, not the raw ones, for the next start.
    SaveData();
    isDataFetched = true;
}

void RemoteConfigControl::SaveData() {
    Prefs::SetInt(kSpacingKey, remote_ad_spacing);
    Prefs::SetString(kIgnoreKey, ListToString(remote_ad_ignore));
}

void RemoteConfigControl::LoadData() {
    // With nothing stored, the spacing falls back to 30 and the list to its current content,
    // written out and parsed again.
    remote_ad_spacing = SaneSpacing(static_cast<double>(Prefs::GetInt(kSpacingKey, 30)), remote_ad_spacing, "stored");
    remote_ad_ignore = SaneLevels(StringToList(Prefs::GetString(kIgnoreKey, ListToString(remote_ad_ignore))), "stored");
}

// Drops the fraction, then clamps: -3.5 becomes 0 and 100000 becomes 86400, both with a warning.
// 45.9 becomes 45 without one, because the check compares against the truncated number. NaN is
// turned away first, since clamping would not bound it.
std::int32_t RemoteConfigControl::SaneSpacing(double seconds, std::int32_t current, const char* from) {
    if (std::isnan(seconds)) return current;
    double whole = std::trunc(seconds);  // 45.9 gives 45
    double kept = std::clamp(whole, 0.0, static_cast<double>(kMaxSpacing));
    const std::int32_t spacing = CheckedNumber<std::int32_t>(kept, 0, kMaxSpacing).value_or(current);
    if (kept != whole)
        Log::Warning(std::string("RemoteConfig: ") + from + " remote_ad_spacing " + std::to_string(seconds) +
                     " is out of range; using " + std::to_string(spacing));
    return spacing;
}

// Keeps the order of the valid levels: 0, 3, 44, 7 becomes 3, 7, and the warning names 0 and 44.
// At most five rejected numbers are listed, so a long bad list gives a short log line.
std::vector<std::int32_t> RemoteConfigControl::SaneLevels(std::vector<std::int32_t> levels, const char* from) {
    std::size_t rejected = 0;
    std::string examples;
    auto keep = std::remove_if(levels.begin(), levels.end(), [&](std::int32_t level) {
        if (level >= 1 && level <= kLevelCount) return false;
        if (++rejected <= 5) examples += (examples.empty() ? "" : ", ") + std::to_string(level);
        return true;
    });
    levels.erase(keep, levels.end());
    if (rejected)
        Log::Warning(std::string("RemoteConfig: ") + from + " remote_ad_ignore: dropped " + std::to_string(rejected) +
                     " level number(s) outside 1.." + std::to_string(kLevelCount) + " (" + examples +
                     (rejected > 5 ? ", ..." : "") + ")");
    return levels;
}

// Reads comma-separated integers, whatever the parameter is called. Pieces that are not whole
// numbers are skipped without stopping the rest: " 3, x,+5,,-2" gives 3, 5, -2.
std::vector<std::int32_t> RemoteConfigControl::StringToList(const std::string& json) {
    std::vector<std::int32_t> list;
    if (json.empty()) return list;
    std::string_view rest = json;
    for (;;) {
        std::size_t comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        while (!piece.empty() && IsSpace(piece.front())) piece.remove_prefix(1);
        while (!piece.empty() && IsSpace(piece.back())) piece.remove_suffix(1);
        bool negative = false;
        if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
            negative = piece.front() == '-';
            piece.remove_prefix(1);
        }
        std::int64_t value = 0;
        // One sign has been taken off already. from_chars accepts a minus itself, so without this
        // check "--5" would be read as 5.
        if (!piece.empty() && piece.front() != '+' && piece.front() != '-') {
            auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
            // The whole piece must be used up, so "3x" is rejected and not read as 3.
            if (ec == std::errc() && p == piece.data() + piece.size()) {
                if (negative) value = -value;
                // The range is checked in 64 bits after the sign is applied, so -2147483648 passes
                // although its positive form would not fit.
                if (value >= INT32_MIN && value <= INT32_MAX) list.push_back(static_cast<std::int32_t>(value));
            }
        }
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return list;
}

// Writes the form StringToList reads, such as "1,5,12", so a saved list comes back unchanged.
std::string RemoteConfigControl::ListToString(const std::vector<std::int32_t>& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(list[i]);
    }
    return out;
}

}  // namespace zedu

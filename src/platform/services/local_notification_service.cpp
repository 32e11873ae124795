/*
 * Keeps notification channels and scheduled notifications as two JSON arrays in the preference
 * store and hands out one shared service that works on them. No list is cached in memory: a query
 * parses its array afresh, and registering or sending loads the array, edits it and writes it back
 * whole. Reading is defensive, since stored text may be damaged: an unparsable array counts as
 * empty, and an entry with a number outside its range is logged and left out. A channel has to be
 * registered before a notification can be sent to it. Whether a notification is pending or shown
 * is not stored but worked out from its fire time and the clock.
 */
#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/services/notification_service.h"
#include "platform/store/pref_store.h"
#include "platform/res/json_number.h"

namespace zedu {
namespace {

constexpr const char* kChannelsKey = "notifications.channels";
constexpr const char* kScheduledKey = "notifications.scheduled";
using json = nlohmann::ordered_json;

// A function-local static is built on first use, so the slot is ready even if another file's
// static initialiser asks for it.
std::unique_ptr<INotificationService>& Slot() {
    static std::unique_ptr<INotificationService> s;
    return s;
}
// Emptying the slot drops only the object. The stored arrays stay, and the next Get() builds a
// service that reads them again.
ResetRegistrar g_reset([] { Slot().reset(); });

// The key names here must match those Channels() reads. A renamed key makes earlier entries fall
// back to defaults without a warning.
json ChannelToJson(const NotificationChannel& c) {
    return {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance},
            {"canBypassDnd", c.canBypassDnd}, {"canShowBadge", c.canShowBadge}, {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration}, {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", c.lockScreenVisibility}};
}

// The cast drops the fraction, so a time of 12.9 s is stored as 12 and comes back up to a second
// earlier than it was given.
long long ToSeconds(WallTime t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

json NotificationToJson(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    return {{"id", s.id}, {"channel", s.channelId}, {"title", n.title}, {"text", n.text},
            {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}, {"fireTime", ToSeconds(n.fireTime)},
            {"style", n.style}, {"number", n.number}, {"autoCancel", n.autoCancel}, {"group", n.group},
            {"sortKey", n.sortKey}, {"intentData", n.intentData}, {"color", n.color},
            {"repeatInterval", n.repeatIntervalSeconds}};
}

// Fire times from 1970 to 2200: far inside what the clock's nanoseconds can hold (to 2262),
// with room for the calendar arithmetic done on them.
constexpr long long kLatestFireSeconds = 7258118400;  // 2200-01-01 00:00:00 UTC
constexpr int kMaxId = std::numeric_limits<int>::max();

// For text and flags: a missing key or a value of the wrong type quietly gives the fallback and
// does not cost the entry. Numbers go through NumberReader, which is stricter.
template <class T>
T Get(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->template get<T>();
    } catch (const std::exception&) {
        return fallback;
    }
}

// A stored value as a log line shows it: short, never the whole of a damaged document.
std::string Shown(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
}

// Reads one stored entry's numbers; the first that is missing keeps its default, the first
// that is not a number in its range marks the entry as unusable.
class NumberReader {
public:
    explicit NumberReader(const json& entry) : entry_(entry) {}
    // T is deduced from the fallback and both bounds, so all three must have the same type; that
    // is why callers write 0LL or 0L. A rejected number also returns the fallback, so the result
    // alone does not tell a default from a bad value: check bad() after the last read.
    template <class T>
    T operator()(const char* key, T fallback, T lo, T hi) {
        auto it = entry_.find(key);
        if (it == entry_.end() || it->is_null()) return fallback;
        std::optional<T> v = JsonNumber<T>(*it, lo, hi);
        if (v) return *v;
        if (bad_.empty()) bad_ = std::string(key) + " " + Shown(*it);
        return fallback;
    }
    // A missing or non-array value gives an empty list without marking the entry. A bad element is
    // skipped, but it does mark the entry, so callers that check bad() never use the shortened
    // list.
    template <class T>
    std::vector<T> List(const char* key, T lo, T hi) {
        std::vector<T> out;
        auto it = entry_.find(key);
        if (it == entry_.end() || !it->is_array()) return out;
        for (const auto& e : *it) {
            std::optional<T> v = JsonNumber<T>(e, lo, hi);
            if (!v) {
                if (bad_.empty()) bad_ = std::string(key) + " element " + Shown(e);
                continue;
            }
            out.push_back(*v);
        }
        return out;
    }
    // Empty when every number was in range; otherwise the first offender, for the log.
    const std::string& bad() const { return bad_; }

private:
    // Held by reference, so the JSON entry must outlive the reader.
    const json& entry_;
    std::string bad_;
};

void LogDropped(const char* what, std::size_t index, const std::string& why) {
    Log::Warning(std::string("notifications: stored ") + what + " " + std::to_string(index) + " dropped: " + why +
                 " is out of range");
}

json LoadArray(const char* key) {
    std::string text = Prefs::GetString(key, "[]");
    // With exceptions switched off, a syntax error yields a discarded value, which the next test
    // catches together with valid JSON that is not an array.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        Log::Warning(std::string("notifications: stored entry ") + key + " is unreadable; starting empty");
        return json::array();
    }
    return j;
}

}  // namespace

INotificationService& NotificationServices::Get() {
    if (!Slot()) Slot() = std::make_unique<LocalNotificationService>();
    return *Slot();
}

void NotificationServices::Install(std::unique_ptr<INotificationService> service) { Slot() = std::move(service); }

// Works on the raw JSON rather than on Channels(), so entries that Channels() would leave out are
// still written back. An entry with the same id is overwritten in place and keeps its position; a
// new id goes to the end.
void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) {
    json all = LoadArray(kChannelsKey);
    json entry = ChannelToJson(channel);
    bool replaced = false;
    for (auto& c : all)
        if (c.is_object() && Get<std::string>(c, "id", "") == channel.id) { c = entry; replaced = true; }
    if (!replaced) all.push_back(entry);
    Prefs::SetString(kChannelsKey, all.dump());
}

std::vector<NotificationChannel> LocalNotificationService::Channels() const {
    std::vector<NotificationChannel> out;
    const json all = LoadArray(kChannelsKey);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const json& c = all[i];
        if (!c.is_object()) continue;
        NumberReader number(c);
        NotificationChannel ch;
        ch.id = Get<std::string>(c, "id", "");
        ch.name = Get<std::string>(c, "name", "");
        ch.description = Get<std::string>(c, "description", "");
        // A missing importance reads as 3 and the channel is kept. A stored 7 also reads as 3, but
        // it marks the entry, and the check below then leaves the whole channel out.
        ch.importance = number("importance", 3, 0, 5);
        ch.canBypassDnd = Get<bool>(c, "canBypassDnd", false);
        ch.canShowBadge = Get<bool>(c, "canShowBadge", false);
        ch.enableLights = Get<bool>(c, "enableLights", false);
        ch.enableVibration = Get<bool>(c, "enableVibration", false);
        ch.vibrationPattern = number.List<long>("vibrationPattern", 0, 600000);
        ch.lockScreenVisibility = number("lockScreenVisibility", 0, -1, 1);
        if (!number.bad().empty()) {
            LogDropped("channel", i, number.bad());
            continue;
        }
        out.push_back(std::move(ch));
    }
    return out;
}

// The one reader behind Pending(), Shown() and SendNotification(). It filters out unusable entries
// but leaves the stored array as it is.
std::vector<ScheduledNotification> LocalNotificationService::All() const {
    std::vector<ScheduledNotification> out;
    const json all = LoadArray(kScheduledKey);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const json& j = all[i];
        if (!j.is_object()) continue;
        NumberReader number(j);
        ScheduledNotification s;
        s.id = number("id", 0, 0, kMaxId);
        s.channelId = Get<std::string>(j, "channel", "");
        Notification& n = s.notification;
        n.title = Get<std::string>(j, "title", "");
        n.text = Get<std::string>(j, "text", "");
        n.smallIcon = Get<std::string>(j, "smallIcon", "");
        n.largeIcon = Get<std::string>(j, "largeIcon", "");
        n.fireTime = WallTime(std::chrono::seconds(number("fireTime", 0LL, 0LL, kLatestFireSeconds)));
        n.style = number("style", 0, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
        n.number = number("number", 0, std::numeric_limits<int>::lowest(), std::numeric_limits<int>::max());
        n.autoCancel = Get<bool>(j, "autoCancel", false);
        n.group = Get<std::string>(j, "group", "");
        n.sortKey = Get<std::string>(j, "sortKey", "");
        n.intentData = Get<std::string>(j, "intentData", "");
        n.color = number("color", std::uint32_t{0}, std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max());
        // The upper bound is ten 366-day years, 316224000 seconds, which fits even where long has
        // 32 bits.
        n.repeatIntervalSeconds = number("repeatInterval", 0L, 0L, 10L * 366 * 86400);
        if (!number.bad().empty()) {
            LogDropped("notification", i, number.bad());
            continue;
        }
        out.push_back(std::move(s));
    }
    return out;
}

// Replaces the whole stored array, so the caller must pass every notification that is to survive.
void LocalNotificationService::Store(const std::vector<ScheduledNotification>& all) {
    json arr = json::array();
    for (const auto& s : all) arr.push_back(NotificationToJson(s));
    Prefs::SetString(kScheduledKey, arr.dump());
}

int LocalNotificationService::SendNotification(const Notification& n, const std::string& channelId) {
    // Channels() leaves out damaged entries, so a channel stored with an out-of-range number
    // counts as unknown here.
    auto channels = Channels();
    if (std::none_of(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channelId; })) {
        Log::Warning("notifications: no channel \"" + channelId + "\"; notification not scheduled");
        return 0;
    }
    // These are the bounds All() applies on reading; a time outside them would be stored and then
    // dropped at the next load.
    if (n.fireTime < WallTime{} || n.fireTime > WallTime(std::chrono::seconds(kLatestFireSeconds))) {
        Log::Warning("notifications: \"" + n.title.substr(0, 40) + "\" not scheduled: its fire time is out of range");
        return 0;
    }
    auto all = All();
    // One more than the largest id in use; past the largest int, the smallest id not in use.
    long long next = 1;
    // With ids 1 and 4 in use the next is 5. If 2147483647 is in use, next becomes 2147483648,
    // which long long still holds, and the search below takes the smallest free id from 1 up. Ids
    // therefore start at 1, leaving 0 to mean failure, and are reused once the list has been
    // cancelled.
    for (const auto& s : all) next = std::max(next, static_cast<long long>(s.id) + 1);
    if (next > kMaxId) {
        std::set<int> used;
        for (const auto& s : all) used.insert(s.id);
        next = 1;
        while (used.count(static_cast<int>(next))) ++next;
    }
    const int id = static_cast<int>(next);
    all.push_back({id, channelId, n});
    // The list came from All(), so entries it rejected disappear from the store with this write.
    Store(all);
    Log::Info("notifications: \"" + n.title + "\" scheduled for " + WallClock::Format(n.fireTime));
    return id;
}

void LocalNotificationService::CancelAllNotifications() {
    // The key test keeps a cancel from creating the entry when nothing was ever scheduled.
    if (Prefs::HasKey(kScheduledKey)) Store({});
}

std::vector<ScheduledNotification> LocalNotificationService::Pending() const {
    auto all = All();
    WallTime now = WallClock::Now();
    // A notification due exactly now is removed here and kept by Shown(), so for the same clock
    // reading each one is in exactly one of the two lists.
    std::erase_if(all, [&](const auto& s) { return s.notification.fireTime <= now; });
    return all;
}

std::vector<ScheduledNotification> LocalNotificationService::Shown() const {
    auto all = All();
    WallTime now = WallClock::Now();
    std::erase_if(all, [&](const auto& s) { return s.notification.fireTime > now; });
    return all;
}

}  // namespace zedu

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/services/notification_service.h"
#include "platform/store/pref_store.h"

namespace zedu {
namespace {

constexpr const char* kChannelsKey = "notifications.channels";
constexpr const char* kScheduledKey = "notifications.scheduled";
using json = nlohmann::ordered_json;

std::unique_ptr<INotificationService>& Slot() {
    static std::unique_ptr<INotificationService> s;
    return s;
}
ResetRegistrar g_reset([] { Slot().reset(); });

json ChannelToJson(const NotificationChannel& c) {
    return {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance},
            {"canBypassDnd", c.canBypassDnd}, {"canShowBadge", c.canShowBadge}, {"enableLights", c.enableLights},
            {"enableVibration", c.enableVibration}, {"vibrationPattern", c.vibrationPattern},
            {"lockScreenVisibility", c.lockScreenVisibility}};
}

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

json LoadArray(const char* key) {
    std::string text = Prefs::GetString(key, "[]");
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
    for (const auto& c : LoadArray(kChannelsKey)) {
        if (!c.is_object()) continue;
        NotificationChannel ch;
        ch.id = Get<std::string>(c, "id", "");
        ch.name = Get<std::string>(c, "name", "");
        ch.description = Get<std::string>(c, "description", "");
        ch.importance = Get<int>(c, "importance", 3);
        ch.canBypassDnd = Get<bool>(c, "canBypassDnd", false);
        ch.canShowBadge = Get<bool>(c, "canShowBadge", false);
        ch.enableLights = Get<bool>(c, "enableLights", false);
        ch.enableVibration = Get<bool>(c, "enableVibration", false);
        ch.vibrationPattern = Get<std::vector<long>>(c, "vibrationPattern", {});
        ch.lockScreenVisibility = Get<int>(c, "lockScreenVisibility", 0);
        out.push_back(std::move(ch));
    }
    return out;
}

std::vector<ScheduledNotification> LocalNotificationService::All() const {
    std::vector<ScheduledNotification> out;
    for (const auto& j : LoadArray(kScheduledKey)) {
        if (!j.is_object()) continue;
        ScheduledNotification s;
        s.id = Get<int>(j, "id", 0);
        s.channelId = Get<std::string>(j, "channel", "");
        Notification& n = s.notification;
        n.title = Get<std::string>(j, "title", "");
        n.text = Get<std::string>(j, "text", "");
        n.smallIcon = Get<std::string>(j, "smallIcon", "");
        n.largeIcon = Get<std::string>(j, "largeIcon", "");
        n.fireTime = WallTime(std::chrono::seconds(Get<long long>(j, "fireTime", 0)));
        n.style = Get<int>(j, "style", 0);
        n.number = Get<int>(j, "number", 0);
        n.autoCancel = Get<bool>(j, "autoCancel", false);
        n.group = Get<std::string>(j, "group", "");
        n.sortKey = Get<std::string>(j, "sortKey", "");
        n.intentData = Get<std::string>(j, "intentData", "");
        n.color = Get<std::uint32_t>(j, "color", 0);
        n.repeatIntervalSeconds = Get<long>(j, "repeatInterval", 0);
        out.push_back(std::move(s));
    }
    return out;
}

void LocalNotificationService::Store(const std::vector<ScheduledNotification>& all) {
    json arr = json::array();
    for (const auto& s : all) arr.push_back(NotificationToJson(s));
    Prefs::SetString(kScheduledKey, arr.dump());
}

int LocalNotificationService::SendNotification(const Notification& n, const std::string& channelId) {
    auto channels = Channels();
    if (std::none_of(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channelId; })) {
        Log::Warning("notifications: no channel \"" + channelId + "\"; notification not scheduled");
        return 0;
    }
    auto all = All();
    int id = 1;
    for (const auto& s : all) id = std::max(id, s.id + 1);
    all.push_back({id, channelId, n});
    Store(all);
    Log::Info("notifications: \"" + n.title + "\" scheduled for " + WallClock::Format(n.fireTime));
    return id;
}

void LocalNotificationService::CancelAllNotifications() {
    if (Prefs::HasKey(kScheduledKey)) Store({});
}

std::vector<ScheduledNotification> LocalNotificationService::Pending() const {
    auto all = All();
    WallTime now = WallClock::Now();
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

#pragma once
// Local notifications: channels, scheduled notifications, cancelling all.
#include <memory>
#include <string>
#include <vector>

#include "platform/base/wall_clock.h"

namespace zedu {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 none, 2 low, 3 default, 4 high
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<long> vibrationPattern;
    int lockScreenVisibility = 0;  // -1 secret, 0 private, 1 public
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    WallTime fireTime{};
    int style = 0;
    int number = 0;
    bool autoCancel = false;
    bool groupSummary = false;
    std::string group;
    std::string sortKey;
    std::string intentData;
    bool showTimestamp = false;
    std::uint32_t color = 0;
    long repeatIntervalSeconds = 0;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};

class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's id; 0 when the channel is unknown (nothing is scheduled).
    virtual int SendNotification(const Notification& n, const std::string& channelId) = 0;
    // Removes every scheduled and shown notification of the application.
    virtual void CancelAllNotifications() = 0;
    virtual std::vector<NotificationChannel> Channels() const = 0;
    // Scheduled ones whose fire time has not come yet.
    virtual std::vector<ScheduledNotification> Pending() const = 0;
    // Ones whose fire time has passed and that were not cancelled.
    virtual std::vector<ScheduledNotification> Shown() const = 0;
};

// The embedded implementation: keeps its channels and notifications in the preference store
// (keys "notifications.channels" and "notifications.scheduled"), so a schedule made before the
// game ends is still there on the next run.
class LocalNotificationService : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const Notification& n, const std::string& channelId) override;
    void CancelAllNotifications() override;
    std::vector<NotificationChannel> Channels() const override;
    std::vector<ScheduledNotification> Pending() const override;
    std::vector<ScheduledNotification> Shown() const override;

private:
    std::vector<ScheduledNotification> All() const;
    void Store(const std::vector<ScheduledNotification>& all);
};

class NotificationServices {
public:
    // The service in use; the local one unless a test or the platform installs another.
    static INotificationService& Get();
    static void Install(std::unique_ptr<INotificationService> service);
};

}  // namespace zedu

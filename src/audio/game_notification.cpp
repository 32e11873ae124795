/*
 * Sets up the reminder's channel and ties the reminder to the game's pause event. Init has to run
 * first: it registers the channel and adds the pause handler, which then schedules on pause and
 * cancels on resume.
 */
#include "audio/game_notification.h"

#include <chrono>

#include "core/game_launcher.h"
#include "platform/base/wall_clock.h"
#include "platform/services/notification_service.h"
#include "platform/time/time.h"

namespace zedu {
namespace {
// Used both to register the channel and to send to it; the two must agree.
constexpr const char* kChannelId = "channel01";
}

void GameNotification::Init() {
    INotificationService& service = NotificationServices::Get();
    // Clears reminders left by an earlier run, since starting the game does not depend on a resume
    // event.
    service.CancelAllNotifications();
    NotificationChannel channel;
    channel.id = kChannelId;
    channel.name = "retention_channel";
    channel.description = "generic_notify";
    channel.importance = 3;
    channel.canBypassDnd = false;
    channel.canShowBadge = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = 0;
    service.RegisterChannel(channel);
    GameLauncher::onApplicationPause().Add(&GameNotification::OnApplicationPause);
}

void GameNotification::OnApplicationPause(bool pause) {
    if (pause) NotificationSchedule();
    else NotificationServices::Get().CancelAllNotifications();
}

void GameNotification::NotificationSchedule() {
    // The moment is pushed on by how long the game has been running, as it always has been.
    auto runFor = std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(Time::realtimeAsDouble()));
    // Left at 20:00 after half an hour, this gives 20:30 and the reminder fires at the coming
    // midnight. If the sum passes midnight, it fires a day later.
    WallTime t = WallClock::Now() + runFor;
    WallTime midnight = WallClock::LocalMidnight(t);
    WallTime fire = WallClock::AddDays(midnight, 1);

    Notification n;
    n.title = "Mysteries Await...";
    n.text = "Comeback to continue the journey and discover new stories!";
    n.largeIcon = "icon_01";
    n.fireTime = fire;
    NotificationServices::Get().SendNotification(n, kChannelId);
}

}  // namespace zedu

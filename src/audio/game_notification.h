#pragma once
// Invites the player back: leaving the game schedules one notification for the next local
// midnight; coming back (and starting) cancels every notification of the game.
namespace zedu {

class GameNotification {
public:
    static void Init();
    static void OnApplicationPause(bool pause);
    static void NotificationSchedule();
};

}  // namespace zedu

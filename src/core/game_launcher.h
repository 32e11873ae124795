#pragma once
// The entry component: runs the start-up sequence in its fixed order and fans the
// application's pause and quit out to the rest of the game.
#include "core/core_state.h"
#include "platform/callback.h"
#include "platform/event.h"
#include "platform/object/component.h"

namespace zedu {

class GameLauncher : public Component {
public:
    // The session keeps them; these names reach them.
    static Event<void()>& onApplicationQuit() { return CurrentCore().onApplicationQuit; }
    static Event<void(bool)>& onApplicationPause() { return CurrentCore().onApplicationPause; }

    void Awake() override;  // start-up, step 1
    void Start() override;  // start-up, step 2
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    // Where the start-up callback goes once loading ends: the music, then the current level
    // behind the home screen.
    static void OnLoaded();
};

}  // namespace zedu

#pragma once
// The campaign's class-level controller: which level is current, what happens when a level
// is started, won or lost, the way from one level to the next, the small settings toggles
// and the back key.
#include <cstdint>

#include "campaign/campaign_state.h"
#include "campaign/main_character.h"
#include "outfits/skin_list.h"
#include "platform/callback.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object/object.h"
#include "platform/tasks/task.h"

namespace zedu {

class Camera;
class DataGame;
class LevelController;
class LevelManager;
class StageEngine;

class GameManager {
public:
    static constexpr std::int32_t levelMax = 43;
    static constexpr float kHideLevelDelay = 0.1f;
    static constexpr float kFastSpeed = 2.0f;

    // The campaign's state lives in the session; these names read and write it.
    static DataGame*& dataGame() { return CurrentCampaign().dataGame; }
    static Ref<LevelManager>& levelManager() { return CurrentCampaign().levelManager; }
    static Ref<LevelController>& levelController() { return CurrentCampaign().levelController; }
    static Ref<Camera>& UICamera() { return CurrentCampaign().UICamera; }
    static std::int32_t& currentData() { return CurrentCampaign().currentData; }  // the current level, from 1
    static float& startTime() { return CurrentCampaign().startTime; }  // scaled seconds when the level began
    static SkinListPtr& skinHeadList() { return CurrentCampaign().skinHeadList; }
    static SkinListPtr& skinShirtList() { return CurrentCampaign().skinShirtList; }
    static SkinListPtr& skinPantList() { return CurrentCampaign().skinPantList; }

    // What the screens hear of the campaign; they open and close the panels. With nobody
    // listening the flow goes on without them.
    static Event<void()>& onLevelLoaded() { return CurrentCampaign().onLevelLoaded; }  // a fresh level behind the home screen
    static Event<void(StageEngine&)>& onLevelInit() { return CurrentCampaign().onLevelInit; }  // a level begins its first stage
    static Event<void()>& onLevelStarted() { return CurrentCampaign().onLevelStarted; }  // started from the home screen
    // Who won; true: the last level.
    static Event<void(MainCharacter, bool)>& onLevelWon() { return CurrentCampaign().onLevelWon; }
    static Event<void()>& onRatingAsked() { return CurrentCampaign().onRatingAsked; }
    static Event<void(const Action&)>& onLevelLost() { return CurrentCampaign().onLevelLost; }  // the revive offered, or none
    static Event<void()>& onRetry() { return CurrentCampaign().onRetry; }  // the lost level is loaded anew
    // The way out of a level: a listener that covers the screen takes `then` and runs it once
    // covered; a `then` nobody took runs at once.
    static Event<void(Vec3, Action&)>& onLeaveLevel() { return CurrentCampaign().onLeaveLevel; }
    static Event<void()>& onUncover() { return CurrentCampaign().onUncover; }  // the next level stands ready
    static Event<void()>& onShopAsked() { return CurrentCampaign().onShopAsked; }
    static Event<void()>& onLevelPicked() { return CurrentCampaign().onLevelPicked; }  // from the level list
    // The current level could not be loaded, so there is nothing to start: the player is told.
    static Event<void()>& onLevelNotLoaded() { return CurrentCampaign().onLevelNotLoaded; }
    static Event<void()>& onBackKey() { return CurrentCampaign().onBackKey; }
    static Event<void()>& onLevelPaused() { return CurrentCampaign().onLevelPaused; }  // show the pause panel
    static Event<void()>& onHurryKey() { return CurrentCampaign().onHurryKey; }  // the space bar
    // The last level's next button: the campaign's ending stands behind the cutout.
    static Event<void()>& onEndingAsked() { return CurrentCampaign().onEndingAsked; }

    // The loaded level's stage engine, whichever component carries it.
    static StageEngine* LoadedLevel();
    // From the level: it begins its first stage; it is lost, with the revive it offers (or none).
    static void LevelInit(StageEngine& level);
    static void LevelLost(Action revive);

    // Start-up: the UI camera, the pause report, the back key, the progress, the sound
    // setting, the outfit catalogues.
    static void Init();
    // Replaces the level in the scene with a fresh copy of level `currentData` and opens the
    // home screen over it.
    static void LoadLevel();
    static void TapToStart();
    static void WinLevel(MainCharacter mainCharacter);
    static void GameOver();
    // From the win panel: the closing transition, then the next level behind the home screen.
    static void NextLevel();
    static void BackToHome();
    // The same way out of a won level, to the wardrobe.
    static void BackToShop();
    static void SelectLevel(std::int32_t level);
    // Shows the level (true) or hides it a moment later (false), behind full-screen panels.
    static void EnableLevel(bool value);
    static void SoundChange();
    static void VibrateChange();
    // The music's and the effects' volumes, in percent (clamped to 0..100), stored at once.
    static void SetMusicVolume(std::int32_t percent);
    static void SetSoundVolume(std::int32_t percent);
    // The window went fullscreen or back: remembered for the next start.
    static void FullscreenChanged(bool fullscreen);
    static void Rated();
    // Every frame: the back key, and the space bar that hurries the story.
    static void CloseOnBack(float deltaTime);
    static void OnAppPause(bool pause);

    // In a level. A tap on the scene hurries the story to the end of its caption beat; the
    // fast toggle plays the clips at twice the pace (for the rest of the run).
    static void HurryStory();
    static void FastChange();
    static bool FastStory() { return CurrentCampaign().fastStory; }
    // Holds a started level where it is (clips, delays, countdowns, ad pacing and play time
    // all run on scaled time) and asks for the pause panel; nothing while an ad holds the
    // game already or no level plays.
    static void PauseLevel();
    static void ResumeLevel();
    static bool IsPaused() { return CurrentCampaign().paused; }
    // The pause panel's way home: the attempt ends as a lost one does, and the same level
    // waits behind the home screen.
    static void LeaveLevel();
    // From the ending: the campaign again from level 1; what was won, bought and solved stays.
    static void PlayAgain();
    static void LoadSkinList();
    // Dresses the campaign character (the loaded level's first SkinAttachment) in the worn
    // head, shirt and pant outfits.
    static void UpdateDuzoziSkin();

private:
    static std::int32_t PlayedSeconds();
    static void ReloadAfterLoss();
    static void LevelCompleted(Action action);
    static void ReloadAndUncover();
    static void ReloadAndOpenShop();
    static void ReloadAndShowEnding();
    static void ApplyVolume();
    static TaskHandle& pendingHide() { return CurrentCampaign().pendingHide; }  // the hide EnableLevel(false) has scheduled
};

}  // namespace zedu

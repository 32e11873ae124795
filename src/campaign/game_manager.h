#pragma once
// The campaign's class-level controller: which level is current, what happens when a level
// is started, won or lost, the way from one level to the next, the small settings toggles
// and the back key.
#include <cstdint>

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
struct ResetRegistrar;

class GameManager {
public:
    static constexpr std::int32_t levelMax = 43;
    static constexpr float kHideLevelDelay = 0.1f;

    static inline DataGame* dataGame = nullptr;
    static inline Ref<LevelManager> levelManager;
    static inline Ref<LevelController> levelController;  // a loaded level that carries one instead
    static inline Ref<Camera> UICamera;
    static inline std::int32_t currentData = 1;  // the current level, from 1
    static inline float startTime = 0;           // scaled seconds since start, when the level began
    static inline SkinListPtr skinHeadList;
    static inline SkinListPtr skinShirtList;
    static inline SkinListPtr skinPantList;

    // What the screens hear of the campaign; they open and close the panels. With nobody
    // listening the flow goes on without them.
    static inline Event<void()> onLevelLoaded;              // a fresh level behind the home screen
    static inline Event<void(StageEngine&)> onLevelInit;    // a level begins its first stage
    static inline Event<void()> onLevelStarted;             // started from the home screen
    static inline Event<void(MainCharacter, bool)> onLevelWon;  // who won; true: the last level
    static inline Event<void()> onRatingAsked;
    static inline Event<void(const Action&)> onLevelLost;   // the revive offered, or none
    static inline Event<void()> onRetry;                    // the lost level is loaded anew
    // The way out of a level: a listener that covers the screen takes `then` and runs it once
    // covered; a `then` nobody took runs at once.
    static inline Event<void(Vec3, Action&)> onLeaveLevel;
    static inline Event<void()> onUncover;                  // the next level stands ready
    static inline Event<void()> onShopAsked;
    static inline Event<void()> onLevelPicked;              // from the level list
    static inline Event<void()> onBackKey;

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
    static void Rated();
    static void CloseOnBack(float deltaTime);
    static void OnAppPause(bool pause);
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
    static void ApplyVolume();
    static inline TaskHandle pendingHide;  // the hide EnableLevel(false) has scheduled
    static ResetRegistrar resetRegistrar;
};

}  // namespace zedu

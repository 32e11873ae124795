#pragma once
// The campaign's class-level controller: which level is current, what happens when a level
// is started, won or lost, the way from one level to the next, the small settings toggles
// and the back key.
#include <cstdint>

#include "campaign/main_character.h"
#include "outfits/skin_list.h"
#include "platform/callback.h"
#include "platform/object/object.h"
#include "platform/tasks/task.h"

namespace zedu {

class Camera;
class DataGame;
class LevelManager;
struct ResetRegistrar;

class GameManager {
public:
    static constexpr std::int32_t levelMax = 43;
    static constexpr float kHideLevelDelay = 0.1f;

    static inline DataGame* dataGame = nullptr;
    static inline Ref<LevelManager> levelManager;
    static inline Ref<Camera> UICamera;
    static inline std::int32_t currentData = 1;  // the current level, from 1
    static inline float startTime = 0;           // scaled seconds since start, when the level began
    static inline SkinListPtr skinHeadList;
    static inline SkinListPtr skinShirtList;
    static inline SkinListPtr skinPantList;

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

#pragma once
// The campaign's class-level controller: which level is current, and what happens when a
// level is started, won or lost.
#include <cstdint>

#include "campaign/main_character.h"
#include "platform/object/object.h"

namespace zedu {

class DataGame;
class LevelManager;
struct ResetRegistrar;

class GameManager {
public:
    static constexpr std::int32_t levelMax = 43;

    static inline DataGame* dataGame = nullptr;
    static inline Ref<LevelManager> levelManager;
    static inline std::int32_t currentData = 1;  // the current level, from 1
    static inline float startTime = 0;           // scaled seconds since start, when the level began

    // Takes the progress record: a run starts at the highest unlocked level.
    static void Init();
    // Replaces the level in the scene with a fresh copy of level `currentData`.
    static void LoadLevel();
    static void TapToStart();
    static void WinLevel(MainCharacter mainCharacter);
    static void GameOver();

private:
    static std::int32_t PlayedSeconds();
    static void ReloadAfterLoss();
    static ResetRegistrar resetRegistrar;
};

}  // namespace zedu

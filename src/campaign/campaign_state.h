#pragma once
// What the campaign keeps for one run of the game: the progress record, the loaded level,
// the level number, the outfit catalogues and the campaign's events. The session owns it;
// GameManager's names read and write it.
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

struct CampaignState {
    DataGame* dataGame = nullptr;
    Ref<LevelManager> levelManager;
    Ref<LevelController> levelController;  // a loaded level that carries one instead
    Ref<Camera> UICamera;
    std::int32_t currentData = 1;  // the current level, from 1
    float startTime = 0;           // scaled seconds since start, when the level began
    SkinListPtr skinHeadList;
    SkinListPtr skinShirtList;
    SkinListPtr skinPantList;
    TaskHandle pendingHide;  // the hide EnableLevel(false) has scheduled
    // A lost attempt is replayed from the stage it was lost at: that level, that stage
    // (retryLevel 0: none).
    std::int32_t retryLevel = 0;
    std::int32_t retryStage = 0;
    bool fastStory = false;      // the level's clips play at twice their pace
    bool paused = false;         // a level is held behind the pause panel
    float pausedTimeScale = 1;   // the time scale to go back to
    bool campaignEnded = false;  // the last level was just won: its next button leads to the ending

    Event<void()> onLevelLoaded;
    Event<void(StageEngine&)> onLevelInit;
    Event<void()> onLevelStarted;
    Event<void(MainCharacter, bool)> onLevelWon;
    Event<void()> onRatingAsked;
    Event<void(const Action&)> onLevelLost;
    Event<void()> onRetry;
    Event<void(Vec3, Action&)> onLeaveLevel;
    Event<void()> onUncover;
    Event<void()> onShopAsked;
    Event<void()> onLevelPicked;
    Event<void()> onLevelNotLoaded;
    Event<void()> onBackKey;
    Event<void()> onLevelPaused;
    Event<void()> onHurryKey;
    Event<void()> onEndingAsked;
};

// The current run's campaign state; the session defines it (session/session.cpp).
CampaignState& CurrentCampaign();

}  // namespace zedu

#pragma once
// The stage and choice engine that both level components play on. Each stage's lead-in
// reaches a marker that offers its choices, shuffled; the pick plays that choice's clip, whose
// own marker says what follows: the next stage, or a lost level. Every step is raised as an
// event; what a level does besides (the HUD, ads, analytics, the campaign) listens or is
// added by the component on top through the few hooks below.
#include <cstdint>
#include <vector>

#include "campaign/choice_option.h"
#include "campaign/main_character.h"
#include "campaign/stage_data.h"
#include "platform/anim/timeline_player.h"
#include "platform/event.h"
#include "platform/object/component.h"
#include "platform/object/object.h"
#include "platform/object/transform.h"

namespace zedu {

class StageEngine : public Component {
public:
    static constexpr float kResultDelay = 1.0f;

    Event<void()> OnGameOver;        // the level is lost, 1.0 s after the game-over marker
    Event<void()> OnLevelEnded;      // a wrong choice's clip reached its game-over marker
    Event<void()> OnLevelCompleted;  // the last stage was passed
    Event<void()> OnStageEnded;      // a right choice's clip reached its next-stage marker
    Event<void(int)> OnStageChanged;  // the new stage index
    Event<void(const ChoiceOptionList&)> OnActiveSelection;  // the shuffled options to show
    std::int32_t currentStage = -1;
    Ref<TimelinePlayer> timelinePlayer;
    MainCharacter mainCharacter = MainCharacter::Zedu;
    std::vector<StageData> listStageData;
    // The stage Init starts at: 0, or the stage a lost attempt is replayed from.
    std::int32_t firstStage = 0;

    // Starts stage `firstStage` (0 unless set).
    virtual void Init();
    // A tap on the scene: the clip under way moves on to the end of its caption beat, its
    // markers firing as they would.
    void Hurry();
    // The level's clips and the skeletons in it play at `speed` times their pace.
    void SetSpeed(float speed);
    // Offers the current stage's choices.
    void ActiveSelection();
    // A right choice: the next stage after kResultDelay, or the level is complete.
    void NextStage();
    // A wrong choice: the level is lost after kResultDelay.
    void GameOver();
    // Offers the current stage's choice again, from the end of its lead-in.
    virtual void Revive();

    int StageCount() const { return static_cast<int>(listStageData.size()); }
    // The choice shown on option `button` of the current offer, or -1.
    int ShownChoice(int button) const;
    // Whether choice `choice` of the current stage leads on: its clip has the next-stage marker.
    bool IsRightChoice(int choice) const;
    // The point the closing transition narrows to, if the level has one.
    virtual Transform* EndingPoint() const { return nullptr; }

protected:
    // `ownWrap`: clips play with the wrap mode the template gave the timeline player;
    // otherwise once.
    explicit StageEngine(bool ownWrap) : ownWrap_(ownWrap) {}

    const StageData* CurrentStage() const;
    void PlayCurrentStage();
    void Play(const TimelineAssetPtr& clip, float normalize);
    void Schedule(float delay, Action callback);

    // What follows a passed stage that is not the last: by default its lead-in, at once.
    virtual void ContinueToStage() { PlayCurrentStage(); }
    // After OnGameOver: nothing more by default, the owner decides.
    virtual void AfterLoss() {}

private:
    ChoiceOption GetChoiceData(int index);
    void AfterRight();
    void AfterWrong();

    bool ownWrap_;
    std::vector<int> order_;  // choice indices in the order they are offered
    ChoiceOptionList options_;
};

}  // namespace zedu

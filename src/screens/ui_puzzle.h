#pragma once
// The puzzle screen: a scrolling list of picture levels and the game view with the board.
// Levels open with campaign progress or with a rewarded video; each keeps its best result
// (the fewest moves) in DataGame.listPuzzleData; a completed picture is celebrated.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_rect.h"
#include "screens/ui_button_puzzle_level.h"
#include "screens/ui_puzzle_core.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIPuzzle : public UIBehaviour {
public:
    static constexpr const char* kNotEnoughLevel = "Not enough level.";
    // `puzzle solve` in scenarios: the taps that solve the open board.
    static void RegisterScenarioSteps();

    std::int32_t levelSelect = 0;
    float levelSinceStartup = 0;
    // Per level: c > 0 opens it at campaign level c, 0 by a rewarded video.
    std::vector<std::int32_t> levelCondition{1, 1, 0, 4, 8, 0, 0, 12, 16, 0};
    std::vector<Ref<UIButtonPuzzleLevel>> listButtonLevel;  // index = level - 1
    Ref<GameObject> blockContent;
    std::vector<SpritePtr> levelSprites;
    Ref<GameObject> levelContent;
    Ref<Button> buttonClose;
    Ref<ScrollRect> levelScroll;
    std::string levelButtonTemplate;
    Ref<GameObject> puzzleContent;
    Ref<Button> buttonBack;
    Ref<Button> buttonReset;
    Ref<UIPuzzleCore> puzzleCore;
    Ref<Image> sampleImage;
    Ref<Label> labelLevel;
    Ref<Label> labelHighscore;
    Ref<Label> labelMoves;
    // Level n's celebration is the template at this path followed by n.
    std::string celebrationPath = "Puzzle/Picture";

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("blockContent", blockContent);
        v("levelSprites", levelSprites);
        v("levelContent", levelContent);
        v("buttonClose", buttonClose);
        v("levelScroll", levelScroll);
        v("levelButtonTemplate", levelButtonTemplate);
        v("puzzleContent", puzzleContent);
        v("buttonBack", buttonBack);
        v("buttonReset", buttonReset);
        v("puzzleCore", puzzleCore);
        v("sampleImage", sampleImage);
        v("labelLevel", labelLevel);
        v("labelHighscore", labelHighscore);
        v("labelMoves", labelMoves);
        v("celebrationPath", celebrationPath);
    }

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return true; }

    void Open() override;
    void Close() override;
    void Start() override;  // builds the list once, before the screen can be opened

    // The number of levels on the list.
    int LevelCount() const { return static_cast<int>(listButtonLevel.size()); }
    // Level `level`'s stored entry as the screen reads it: -1 for none (or a broken value).
    std::int32_t Entry(int level) const;

    // What a player's taps end up calling; public so that tests and tools can reach them.
    void ButtonPuzzleLevelCallback(int level);
    void ButtonResetCallback();
    void BackButtonCallback();

private:
    void InitLevelContent();
    void UpdateLevelContent();
    void SwitchContent(bool levelEnable, bool puzzleEnable);
    void LoadLevel(int level);
    void StartGame();
    void OnMoveEvent(int moves);
    void OnCompleteEvent(int moves);
    void OnCongratulationsBeginOutro();
    void OnCongratulationsEndedOutro();
    void UnlockByVideo(int level);
    void CloseFromButton() { Close(); }
    // Seconds since the level was loaded, whole.
    std::int32_t Duration() const;
    // Level `level`'s entry in the record, the list grown to reach it; none without a record.
    std::int32_t* EntrySlot(int level);
    SpritePtr Sprite(int level) const;

    bool reportedBadData_ = false;
};

}  // namespace zedu

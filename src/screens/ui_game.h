#pragma once
// The HUD of a playing level: the stage progress nodes, the current and next level numbers,
// the choose bar with its buttons, and a block panel that takes every tap once a choice is
// picked. It follows a level's stage engine by its events; it calls back only through the
// options' callbacks.
#include <vector>

#include "campaign/choice_option.h"
#include "campaign/stage_engine.h"
#include "screens/ui_button_choice.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIGame : public UIBehaviour {
public:
    static constexpr const char* kRightColor = "#7BCF31";
    static constexpr const char* kWrongColor = "#D83E30";

    Ref<UIButtonChoice> buttonChoiced;
    Ref<GameObject> chooseBar;
    Ref<GameObject> blockPanel;
    Ref<Label> labelNextStage;
    Ref<Label> labelCurrentStage;
    std::vector<Ref<Image>> nodeStageArray;
    std::vector<Ref<UIButtonChoice>> listButton;
    // Where the level's timeline tells its story: a strip above the choose bar, shown only
    // while a caption runs (the level points its timeline player here when it starts).
    Ref<Label> captionLabel;
    Ref<GameObject> captionStrip;
    // The level's own buttons: pause, the fast toggle (with the look it has while on), and
    // the scene behind everything, whose tap hurries the story along.
    Ref<Button> buttonPause;
    Ref<Button> buttonFast;
    Ref<GameObject> fastOn;
    Ref<Button> buttonScene;
    // What holds the caption strip: hidden while a panel that dims the screen (the win, lose
    // and revive cards) lies above the HUD, so no card is drawn over half a caption.
    Ref<GameObject> story;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("chooseBar", chooseBar);
        v("blockPanel", blockPanel);
        v("labelNextStage", labelNextStage);
        v("labelCurrentStage", labelCurrentStage);
        v("nodeStageArray", nodeStageArray);
        v("listButton", listButton);
        v("captionLabel", captionLabel);
        v("captionStrip", captionStrip);
        v("buttonPause", buttonPause);
        v("buttonFast", buttonFast);
        v("fastOn", fastOn);
        v("buttonScene", buttonScene);
        v("story", story);
    }

    bool blockOnEnable() const override { return false; }
    bool internalClose() const override { return true; }
    void Open() override;
    void Close() override;

    void Init(int stageCount, int currentLevel, int nextLevel);
    void UpdateButtonChoice(const ChoiceOptionList& listOption);
    void ButtonChoiced(UIButtonChoice* buttonChoice);
    void UpdateChoiceResult(bool result);
    void SetChooseBarEnable(bool state);
    void SetStageProcess(int stageIndex, bool state);
    void SetStageProcessColorClear(int stageIndex);

    // Shows `level`'s offers and results from now on, and tells its story on the caption
    // strip. Following the same level again changes nothing.
    void Follow(StageEngine& level);
    // The fast toggle shows whether the clips are sped up.
    void RefreshFast();

    void Start() override;  // wires the level's own buttons once

private:
    void ShowOptions(const ChoiceOptionList& options);
    void ShowRight() { UpdateChoiceResult(true); }
    void ShowWrong() { UpdateChoiceResult(false); }
    void StagePassed(int stage);
    void StageLost();
    Ref<StageEngine> followed_;

    void ShowChooseBar() { SetChooseBarEnable(true); }
    void FastTapped();
    void KeepStoryClear(float deltaTime);
    Image* NodeAt(int stageIndex) const;
};

// "#RRGGBB" as an opaque colour; false (and `out` unchanged) for anything else.
bool TryParseHtmlColor(std::string_view text, Color& out);

}  // namespace zedu

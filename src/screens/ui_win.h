#pragma once
// A won level: the ribbon and the level's main character celebrating, dressed as the level
// showed them, or, after the last level, the news that more levels are coming.
#include "campaign/main_character.h"
#include "platform/anim/skeleton_view.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIWin : public UIBehaviour {
public:
    static constexpr const char* kComplete = "COMPLETE!";
    static constexpr const char* kComingSoon = "MORE LEVELS COMING SOON!";
    static constexpr const char* kComingSoonAnimation = "Comming_Soon";

    Ref<Label> ribbonLabel;
    Ref<Button> buttonNext;
    Ref<SkeletonView> zedu;
    Ref<SkeletonView> duzozi;

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("ribbonLabel", ribbonLabel);
        v("buttonNext", buttonNext);
        v("zedu", zedu);
        v("duzozi", duzozi);
    }

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return true; }

    void Init(MainCharacter mainCharacter);
    void InitMaxLevel();

    void Start() override;  // wires the next button once
};

}  // namespace zedu

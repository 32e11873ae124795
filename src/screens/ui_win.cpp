/*
 * Prepares the win panel while it is still closed, then opens it and starts a looping animation on
 * the one figure left active. A won level picks that animation at random, while the end of the
 * campaign uses a fixed one and always Duzozi.
 */
#include "screens/ui_win.h"

#include "campaign/game_manager.h"
#include "core/game_helper.h"
#include "platform/base/random.h"
#include "platform/object/game_object.h"
#include "screens/dress_like_level.h"

namespace zedu {

void UIWin::Start() {
    if (buttonNext) GameHelper::AddListener(buttonNext.Get(), &GameManager::NextLevel);
}

void UIWin::Init(MainCharacter mainCharacter) {
    if (Label* label = ribbonLabel.Get()) label->SetText(kComplete);
    const bool isZedu = mainCharacter == MainCharacter::Zedu;
    if (zedu) zedu->gameObject()->SetActive(isZedu);
    if (duzozi) duzozi->gameObject()->SetActive(!isZedu);
    DressLikeLevel(zedu.Get());
    DressLikeLevel(duzozi.Get());
    Open();
    SkeletonView* shown = isZedu ? zedu.Get() : duzozi.Get();
    if (!shown) return;
    // Duzozi's first animation is the coming-soon wave, kept for the end of the campaign.
    const int first = isZedu ? 0 : 1;
    const auto names = shown->AnimationNames();
    const int count = static_cast<int>(names.size());
    // Also keeps the random range from being empty: with a single name, Duzozi has count 1 and
    // first 1, so the panel stays open and no animation is started here.
    if (count <= first) return;
    shown->PlayAnimation(names[static_cast<std::size_t>(Random::Range(first, count))], true);
}

void UIWin::InitMaxLevel() {
    if (Label* label = ribbonLabel.Get()) label->SetText(kComingSoon);
    if (zedu) zedu->gameObject()->SetActive(false);
    if (duzozi) duzozi->gameObject()->SetActive(true);
    DressLikeLevel(duzozi.Get());
    Open();
    if (duzozi) duzozi->PlayAnimation(kComingSoonAnimation, true);
}

}  // namespace zedu

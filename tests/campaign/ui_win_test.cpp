// The win panel's character and the animation it celebrates with.
#include <gtest/gtest.h>

#include <set>

#include "campaign/campaign_world.h"

namespace zedu {
namespace {

using test::CampaignWorld;

// Collects the animation names that 60 openings of the panel put on track 0. The draw is random,
// so the set is complete only with high probability: with five equally likely animations, one
// would be missed about 8 times in a million runs.
std::set<std::string> Drawn(CampaignWorld& w, MainCharacter who) {
    UIWin* win = UIManager::Get<UIWin>();
    SkeletonView* view = who == MainCharacter::Zedu ? win->zedu.Get() : win->duzozi.Get();
    std::set<std::string> names;
    for (int i = 0; i < 60; ++i) {
        win->Init(who);
        w.Step();
        names.insert(view->state()->GetCurrent(0)->animation().name);
        win->Close();
    }
    return names;
}

TEST(UIWin, EachCharacterCelebratesAndDuzoziNeverWithItsFirstAnimation) {
    CampaignWorld w;
    UIWin* win = UIManager::Get<UIWin>();
    const auto zeduNames = win->zedu->AnimationNames();
    const auto duzoziNames = win->duzozi->AnimationNames();
    // At least two names are needed, because the expected set below skips the first one and must
    // not be empty.
    ASSERT_GE(duzoziNames.size(), 2u);
    ASSERT_EQ(duzoziNames[0], "Comming_Soon");

    std::set<std::string> zedu = Drawn(w, MainCharacter::Zedu);
    EXPECT_EQ(zedu, std::set<std::string>(zeduNames.begin(), zeduNames.end())) << "any of Zedu's, the first included";
    std::set<std::string> duzozi = Drawn(w, MainCharacter::Duzozi);
    EXPECT_EQ(duzozi, std::set<std::string>(duzoziNames.begin() + 1, duzoziNames.end()));

    // Opened for one character, the panel must hide the other, even though earlier rounds showed
    // both in turn.
    win->Init(MainCharacter::Duzozi);
    EXPECT_FALSE(win->zedu->gameObject()->activeSelf());
    EXPECT_TRUE(win->duzozi->gameObject()->activeSelf());
    EXPECT_TRUE(win->duzozi->state()->GetCurrent(0)->loop);
}

}  // namespace
}  // namespace zedu

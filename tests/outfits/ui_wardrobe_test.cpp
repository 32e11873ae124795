// The wardrobe in the whole game scene, through a player's taps on the real panel.
#include <gtest/gtest.h>

#include "campaign/campaign_world.h"
#include "outfits/shirt.h"
#include "outfits/skin_attachment.h"
#include "screens/ui_wardrobe.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/base/log.h"
#include "support/skeleton_fixture.h"
#include "screens/ui_cutout.h"
#include "screens/ui_widget.h"

namespace zedu {
namespace {

using test::CampaignWorld;

// Ends in a slash so that the tests can append the name of a card, tab or button below the panel's
// content.
const std::string kUiWardrobeW = "Canvas/UIWardrobe/Content/";
const std::string kCloths = "Canvas/UIHome/Content/Buttons/ButtonCloths";

// Campaign level 1 with Duzozi in it, dressed by the campaign.
void RegisterDressedLevel() {
    // The character gets a SkinAttachment but no outfit here; what it wears comes from the stored
    // progress once the level is loaded.
    Templates::Register("Campaign/Level1", [](Scene& s, Transform* parent) -> GameObject* {
        auto* level = test::BuildLevel<LevelManager>(s, {{2, 0}}, true, parent);
        s.BeginLoad();
        GameObject* duzozi = s.CreateGameObject("Duzozi", level->transform());
        duzozi->AddComponent<SkeletonAnimation>()->skeletonData = "Skeletons/Duzozi";
        duzozi->AddComponent<SkinAttachment>();
        s.EndLoad();
        return level->gameObject();
    });
}

// The game scene with the dressed level loaded, plus short readers for what the panel, the
// character and the store show. The level is registered before LoadLevel needs it, and the result
// of the last Take is dropped so that events from loading do not mix with those a test looks for.
struct Wardrobe : CampaignWorld {
    explicit Wardrobe(MemoryPrefStore* store = nullptr) : CampaignWorld(store) {
        RegisterDressedLevel();
        GameManager::LoadLevel();
        Step();
        Take("");
    }
    static UIWardrobe* Panel() { return UIManager::Get<UIWardrobe>(); }
    // Cards count from 0 while outfit ids count from 01, so Card2 shows skin.shirt.03. The card
    // has to exist, since the result of Find is dereferenced unchecked.
    UISkinCard* Card(int i) { return Find(kUiWardrobeW + "Cards/Row/Card" + std::to_string(i))->GetComponent<UISkinCard>(); }
    // The label carries the state of the outfit: "SELECTED" when it is worn, empty when it is
    // owned but not worn, and otherwise the price in digits.
    std::string Price(int i) { return Card(i)->labelAdCurrency->text(); }
    bool Coin(int i) { return Card(i)->iconAdCurrency->enabled(); }
    bool Buyable() { return Find(kUiWardrobeW + "ButtonBuy")->activeSelf(); }
    std::string Description() { return Panel()->labelDescription->text(); }
    // Reads the character inside the panel, which also shows outfits that are only being tried on.
    // OnCharacter reads the one in the level, which has to keep to the stored outfits.
    const Sprite* Preview(const char* slot) {
        const RegionAttachment* a = Panel()->skinAttachment->skeleton()->FindSlot(slot)->attachment();
        return a ? a->sprite.get() : nullptr;
    }
    static const Sprite* OnCharacter(const char* slot) {
        auto* a = Level()->gameObject()->GetComponentInChildren<SkinAttachment>(true);
        const RegionAttachment* r = a->skeleton()->FindSlot(slot)->attachment();
        return r ? r->sprite.get() : nullptr;
    }
    // The cast is unchecked and holds only because the shirt catalogue contains Shirt objects. The
    // index is the same as the card's on the first tab.
    static const Shirt& ShirtOutfit(int i) { return static_cast<const Shirt&>(*GameManager::skinShirtList()->listSkin[i]); }
    std::string Toast() { return UIManager::Get<UIWidget>()->cacheMessage; }
    // The saved text as it stands in the store, or an empty string when nothing is stored.
    // Comparing it before and after an action shows whether that action saved anything.
    std::string Stored() { return engine.store().GetString("DataGame").value_or(""); }
};

TEST(UIWardrobe, FirstOpenShowsTheShirtsWithTheDefaultWorn) {
    Wardrobe w;
    ASSERT_TRUE(w.Tap(kCloths));
    ASSERT_TRUE(CampaignWorld::IsOpen<UIWardrobe>());
    UIWardrobe* p = Wardrobe::Panel();
    EXPECT_EQ(p->currentTabIndex, 0);
    EXPECT_EQ(p->listTabImage[0]->sprite()->texture, p->tabSelect->texture);
    EXPECT_EQ(p->listTabImage[1]->sprite()->texture, p->tabNormal->texture);
    EXPECT_EQ(w.Price(0), "SELECTED");
    EXPECT_FALSE(w.Coin(0));
    EXPECT_EQ(w.Card(0)->skinBackground->sprite(), w.Card(0)->selectSprite);
    // Only the first shirt is owned in a new game, so the next three cards show a price and a
    // coin.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(w.Price(i), std::to_string(w.Card(i)->skin()->price));
        EXPECT_TRUE(w.Coin(i));
        EXPECT_EQ(w.Card(i)->skinBackground->sprite(), w.Card(i)->normalSprite);
    }
    // Nothing is picked on opening, so the buy button, the description and the frame all have to
    // be absent, although one outfit is worn.
    EXPECT_FALSE(w.Buyable());
    EXPECT_EQ(w.Description(), "");
    EXPECT_FALSE(p->selectBorder->gameObject()->activeSelf());
    EXPECT_EQ(w.Take("game_outfits"), std::vector<std::string>{"game_outfits(action_name=_interactive,outfit_name=)"});
    // The level is checked only after a short run, because it need not be hidden in the same frame
    // as the tap.
    w.RunFor(0.2f);
    EXPECT_FALSE(CampaignWorld::Level()->gameObject()->activeSelf()) << "the level is hidden behind the wardrobe";
}

TEST(UIWardrobe, TryingOnDressesThePreviewAndStoresNothing) {
    Wardrobe w;
    w.Tap(kCloths);
    // Taken after the panel has opened, so the comparison at the end covers the try-on alone.
    const std::string before = w.Stored();
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Cards/Row/Card2"));
    EXPECT_EQ(w.Preview(SkinSlot::slot_Shirt_Body), Wardrobe::ShirtOutfit(2).body.get());
    EXPECT_TRUE(w.Buyable());
    EXPECT_EQ(w.Description(), Wardrobe::ShirtOutfit(2).description);
    EXPECT_EQ(Wardrobe::Panel()->selectBorder->parent(), w.Card(2)->transform()) << "the frame sits on the card";
    EXPECT_EQ(CampaignWorld::Progress()->skinShirt, "skin.shirt.01");
    EXPECT_EQ(w.Stored(), before);
}

// One case on either side of the limit. For an outfit costing 200, an offset of 0 gives a balance
// of 200 and the purchase goes through; an offset of -1 gives 199 and it is refused.
struct Purchase {
    int balanceOverPrice;
    bool bought;
};

class UIWardrobeBuying : public ::testing::TestWithParam<Purchase> {};

TEST_P(UIWardrobeBuying, SucceedsWithExactlyThePriceAndNotOneShort) {
    Wardrobe w;
    // The price is read from the catalogue and not written out, so the test still sits on the
    // exact limit when prices change.
    const int price = Wardrobe::ShirtOutfit(2).price;
    CampaignWorld::Progress()->adCurrency = price + GetParam().balanceOverPrice;
    w.Tap(kCloths);
    w.Tap(kUiWardrobeW + "Cards/Row/Card2");
    // Drops the events from opening the panel and trying the shirt on, so that only those of the
    // purchase are left to compare.
    w.Take("");
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "ButtonBuy"));
    DataGame* d = CampaignWorld::Progress();
    const bool owned = std::find(d->skinUnlocked.begin(), d->skinUnlocked.end(), "skin.shirt.03") != d->skinUnlocked.end();
    if (GetParam().bought) {
        // A purchase does several things at once: it takes the price, adds the id to the owned
        // ones, puts the outfit on and saves. The labels have to follow without the panel being
        // opened again.
        EXPECT_EQ(d->adCurrency, 0);
        EXPECT_TRUE(owned);
        EXPECT_EQ(d->skinShirt, "skin.shirt.03");
        EXPECT_NE(w.Stored().find("\"skinShirt\":\"skin.shirt.03\""), std::string::npos) << "saved at once";
        EXPECT_EQ(w.Price(2), "SELECTED");
        EXPECT_EQ(w.Price(0), "") << "the old shirt is owned, no longer worn";
        EXPECT_FALSE(w.Coin(0));
        EXPECT_FALSE(w.Buyable());
        EXPECT_EQ(Wardrobe::Panel()->labelCurrency->text(), "0");
        EXPECT_EQ(w.Toast(), UIWardrobe::kPurchased);
        EXPECT_EQ(w.Take("game_outfits"), std::vector<std::string>{"game_outfits(action_name=_unlock,outfit_name=skin.shirt.03)"});
    } else {
        // A refused purchase has to leave everything as it was: the balance, the owned outfits,
        // the worn shirt and the offer to buy. It tells the player but reports no outfit event.
        EXPECT_EQ(d->adCurrency, price - 1);
        EXPECT_FALSE(owned);
        EXPECT_EQ(d->skinShirt, "skin.shirt.01");
        EXPECT_TRUE(w.Buyable());
        EXPECT_EQ(w.Toast(), UIWardrobe::kNotEnough);
        EXPECT_TRUE(w.Take("game_outfits").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Balance, UIWardrobeBuying, ::testing::Values(Purchase{0, true}, Purchase{-1, false}));

TEST(UIWardrobe, AnOwnedOutfitIsWornAtOnce) {
    MemoryPrefStore store;
    // The second pants are owned, but no worn pants are stored, so the first ones are worn when
    // the wardrobe opens.
    test::StoreProgress(store, 1, R"(,"skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01","skin.pant.02"])");
    Wardrobe w(&store);
    w.Tap(kCloths);
    w.Tap(kUiWardrobeW + "Tabs/Tab1");
    EXPECT_EQ(w.Price(1), "");
    // For an owned outfit the tap on the card is enough: it is worn and saved without the buy
    // button, which stays hidden.
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Cards/Row/Card1"));
    EXPECT_EQ(CampaignWorld::Progress()->skinPant, "skin.pant.02");
    EXPECT_NE(w.Stored().find("\"skinPant\":\"skin.pant.02\""), std::string::npos);
    EXPECT_FALSE(w.Buyable());
    EXPECT_EQ(w.Price(1), "SELECTED");
    EXPECT_EQ(w.Price(0), "");
}

TEST(UIWardrobe, TappingTheCurrentTabClearsTheSelection) {
    Wardrobe w;
    w.Tap(kCloths);
    w.Tap(kUiWardrobeW + "Cards/Row/Card3");
    ScrollRect* scroll = Wardrobe::Panel()->skinScrollRect.Get();
    // The row is moved away from its start by hand, so the 0 expected below has to come from the
    // tap on the tab.
    scroll->SetNormalizedPosition({0.7f, 0.5f});
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Tabs/Tab0"));
    EXPECT_FALSE(w.Buyable());
    EXPECT_FALSE(Wardrobe::Panel()->selectBorder->gameObject()->activeSelf());
    EXPECT_EQ(w.Description(), "");
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0);
    // The panel also has to let go of the picked card, and not merely hide the frame around it.
    EXPECT_FALSE(Wardrobe::Panel()->skinCard);
}

TEST(UIWardrobe, ClosingAfterATryOnLeavesTheStoredOutfitsOnTheCharacter) {
    Wardrobe w;
    // Checked before the wardrobe has ever been opened, so this dressing comes from loading the
    // level.
    EXPECT_EQ(Wardrobe::OnCharacter(SkinSlot::slot_Shirt_Body), Wardrobe::ShirtOutfit(0).body.get()) << "dressed on load";
    w.Tap(kCloths);
    w.Tap(kUiWardrobeW + "Cards/Row/Card2");
    // Gives the panel time to hide the level, so that finding it active after closing means it was
    // brought back.
    w.RunFor(0.2f);
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "ButtonHome"));
    EXPECT_FALSE(CampaignWorld::IsOpen<UIWardrobe>());
    EXPECT_TRUE(CampaignWorld::Level()->gameObject()->activeSelf());
    EXPECT_EQ(Wardrobe::OnCharacter(SkinSlot::slot_Shirt_Body), Wardrobe::ShirtOutfit(0).body.get());
    // The shirt tried on earlier must not linger in the preview. On reopening, the panel starts
    // again from the stored outfits.
    w.Tap(kCloths);
    EXPECT_EQ(w.Preview(SkinSlot::slot_Shirt_Body), Wardrobe::ShirtOutfit(0).body.get()) << "reopened on the stored outfits";
    w.Back();
    EXPECT_FALSE(CampaignWorld::IsOpen<UIWardrobe>()) << "the back key closes the wardrobe";
}

TEST(UIWardrobe, TheFourthPurchaseOnTheFirstDayIsAMilestone) {
    Wardrobe w;
    CampaignWorld::Progress()->adCurrency = 100000;
    w.Tap(kCloths);
    // Picks a tab and a card, buys, and returns the milestone events since the last call. Taking
    // them after each purchase ties an event to the one that caused it.
    auto buy = [&](const std::string& tab, int card) {
        w.Tap(kUiWardrobeW + "Tabs/" + tab);
        w.Tap(kUiWardrobeW + "Cards/Row/Card" + std::to_string(card));
        w.Tap(kUiWardrobeW + "ButtonBuy");
        return w.Take("fs_outfits_unlock_4");
    };
    EXPECT_TRUE(buy("Tab0", 1).empty());
    EXPECT_TRUE(buy("Tab0", 2).empty());
    // Pants after two shirts: the milestone counts purchases across the tabs, and the first three
    // have to stay silent.
    EXPECT_TRUE(buy("Tab1", 3).empty());
    EXPECT_EQ(buy("Tab2", 1), (std::vector<std::string>{"fs_outfits_unlock_4_d0()", "fs_outfits_unlock_4_s1()"}));
    // The three default outfits plus the four bought ones make 7; the defaults do not count
    // towards the milestone.
    EXPECT_EQ(CampaignWorld::Progress()->skinUnlocked.size(), 7u);
}

TEST(UIWardrobe, TheBalancePanelExplainsHowToEarnMore) {
    Wardrobe w;
    w.Tap(kCloths);
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Currency"));
    EXPECT_EQ(w.Toast(), UIWardrobe::kWatchAd);
}

TEST(UIWardrobe, AWornIdInNoCatalogueDressesTheDefaultAndKeepsTheRecord) {
    MemoryPrefStore store;
    // Two stored ids have no outfit behind them: one is worn and owned, the other is only owned
    // and belongs to no known kind.
    test::StoreProgress(store, 1, R"(,"skinShirt":"skin.shirt.99","skinUnlocked":["skin.head.01","skin.shirt.01","skin.pant.01",)"
                                  R"("skin.shirt.99","skin.gone.01"])");
    // Cleared before the world is built, because the constructor already loads the level and
    // dresses the character, and that is when the unknown id is reported.
    Log::Clear();
    Wardrobe w(&store);
    EXPECT_EQ(Wardrobe::OnCharacter(SkinSlot::slot_Shirt_Body), Wardrobe::ShirtOutfit(0).body.get());
    EXPECT_TRUE(Log::Contains("skin.shirt.99"));
    w.Tap(kCloths);
    EXPECT_EQ(w.Preview(SkinSlot::slot_Shirt_Body), Wardrobe::ShirtOutfit(0).body.get());
    // The default is only shown and never written back. The unknown id stays in the progress, so
    // showing a substitute does not cost the player their record.
    EXPECT_EQ(CampaignWorld::Progress()->skinShirt, "skin.shirt.99");
    EXPECT_EQ(w.Price(1), std::to_string(w.Card(1)->skin()->price)) << "an unknown owned id changes nothing on screen";
}

// Catalogues of 12, 10 and 8 outfits: the pool is made once, as long as the longest.
TEST(UIWardrobe, ThePoolFitsTheLongestCatalogueAndHidesTheRest) {
    // The scene is put together by hand here and not through the Wardrobe fixture, because the
    // catalogues have to be replaced before the first step makes the cards.
    test::TestEngine t;
    Services::InstallAds(std::make_unique<test::ScriptedAdService>());
    Services::InstallAnalytics(std::make_unique<test::RecordingAnalytics>());
    test::RegisterBuiltLevels();
    BuildGameScene(t.scene());
    auto make = [](const char* kind, int n) {
        auto list = std::make_shared<SkinList>();
        list->kind = kind;
        for (int i = 1; i <= n; ++i) {
            auto s = std::make_shared<Shirt>();
            // Pads the number to two digits, so 1 becomes "01" and 12 stays "12". Each kind uses
            // Shirt objects, since the test is about cards and not about what they dress.
            s->id = "skin." + std::string(kind) + "." + (i < 10 ? "0" : "") + std::to_string(i);
            s->icon = test::SolidPicture({255, 255, 255, 255});
            s->price = 10 * i;
            // The second outfit of each catalogue is described by white space alone, which the
            // click on card 1 at the end of the test relies on.
            s->description = i == 2 ? " \t\n " : "A fine outfit.";
            list->listSkin.push_back(s);
        }
        return list;
    };
    UIWardrobe* p = UIManager::Get<UIWardrobe>();
    ASSERT_TRUE(p);
    // The order is that of the tabs: shirts, pants, heads. The longest list has 12 outfits, so 12
    // cards are expected after the step.
    p->listSkinList = {make("shirt", 12), make("pant", 10), make("head", 8)};
    t.Step();
    ASSERT_EQ(p->listSkinCard.size(), 12u);
    p->Open();
    p->listTabImage[2]->GetComponent<Button>()->Click();
    int shown = 0;
    for (auto& card : p->listSkinCard) shown += card->gameObject()->activeSelf();
    // The heads need 8 cards, so the other 4 of the pool have to be hidden and not left showing
    // shirts.
    EXPECT_EQ(shown, 8);
    // Changing tabs there and back sets the same cards up several times. If handlers piled up, one
    // click would pick an outfit more than once.
    p->listTabImage[0]->GetComponent<Button>()->Click();
    p->listTabImage[2]->GetComponent<Button>()->Click();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(p->listSkinCard[i]->GetComponent<Button>()->onClick.Count(), 1) << "a card set up again drops its old handler";
    p->listSkinCard[1]->GetComponent<Button>()->Click();
    EXPECT_EQ(p->labelDescription->text(), "") << "white space only reads as no description";
    EXPECT_TRUE(p->buttonHandler->gameObject()->activeSelf());
    t.Shutdown();
    // The service settings are global, so they are put back to their defaults to keep this test
    // from affecting the ones after it.
    Services::settings() = ServiceSettings{};
}


TEST(UIWardrobe, BackToShopLeavesTheWonLevelForTheWardrobe) {
    Wardrobe w;
    ASSERT_TRUE(w.PlayToWin());
    GameManager::BackToShop();
    // The way back to the wardrobe takes some frames, so the test waits for the panel for up to 5
    // seconds and does not expect it at once.
    ASSERT_TRUE(w.RunUntil([] { return CampaignWorld::IsOpen<UIWardrobe>(); }, 5));
    // The win has to count even though the player leaves for the wardrobe: the progress has moved
    // on from level 1 to level 2.
    EXPECT_EQ(GameManager::currentData(), 2);
    EXPECT_EQ(CampaignWorld::Stack(), (std::vector<std::string>{"UIHome", "UIWardrobe"}));
    EXPECT_FALSE(CampaignWorld::IsOpen<UICutout>());
}

// Where the balance is short of the picked outfit's price, a video for coins is offered beside
// the buy button; the coins come through the placement policy (reported as its placement) and
// the offer goes once the outfit can be bought.
TEST(UIWardrobe, AVideoForCoinsIsOfferedWhereTheBalanceIsShort) {
    MemoryPrefStore store;
    test::StoreProgress(store, 1, ",\"adCurrency\":100");
    Wardrobe w(&store);
    const std::string video = kUiWardrobeW + "ButtonVideo";
    auto videoShown = [&] { return w.Find(video)->activeInHierarchy(); };
    // The buy button sits at handlerBesideX while the video button is shown next to it and returns
    // to 0 when it is alone, so its position is part of what the offer changes.
    auto buyX = [&]() -> float { return w.Find(kUiWardrobeW + "ButtonBuy")->rectTransform()->anchoredPosition.x; };
    ASSERT_TRUE(w.Tap(kCloths));
    EXPECT_FALSE(videoShown()) << "nothing picked, nothing short";
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Cards/Row/Card1"));  // 150, and 100 in hand
    // Pins the price, because the sums in this test depend on it: 100 in hand is 50 short of 150.
    ASSERT_EQ(Wardrobe::ShirtOutfit(1).price, 150);
    EXPECT_TRUE(videoShown());
    EXPECT_TRUE(w.Buyable());
    EXPECT_EQ(buyX(), Wardrobe::Panel()->handlerBesideX);
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Cards/Row/Card0"));  // owned: neither offer
    EXPECT_FALSE(videoShown());

    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Cards/Row/Card1"));
    w.Take("");
    // A video has to be available before the tap. Without this line the tap would end in the
    // apology that the next test expects.
    w.ads->rewardedAvailable = true;
    ASSERT_TRUE(w.Tap(video));
    EXPECT_EQ(w.ads->rewardedShows, 1);
    // The tap only starts the video. The coins are due when it ends with the reward earned, and
    // the step lets the panel take that in.
    w.ads->PlayRewardedVideo(true);
    w.Step();
    // The 100 in hand and the 150 for the video make 250, which covers the price of 150. That is
    // why the offer goes away and the buy button moves back to the middle.
    EXPECT_EQ(CampaignWorld::Progress()->adCurrency, 250);
    EXPECT_NE(w.Stored().find("\"adCurrency\":250"), std::string::npos);
    EXPECT_EQ(Wardrobe::Panel()->labelCurrency->text(), "250");
    EXPECT_EQ(w.Toast(), UIWardrobe::kVideoThanks);
    EXPECT_FALSE(videoShown()) << "enough for the outfit now";
    EXPECT_EQ(buyX(), 0);
    auto lines = w.Take("ad_status");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("action_name=_ads_reward"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("status_Ad_position=Wardrobe"), std::string::npos) << lines[0];
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "ButtonBuy"));
    // Buying takes 150 from the 250, so 100 remain. This also shows that the card was still picked
    // after the video.
    EXPECT_EQ(CampaignWorld::Progress()->adCurrency, 100);
}

TEST(UIWardrobe, WithoutAVideoThePolicySaysSoAndNothingIsCredited) {
    MemoryPrefStore store;
    test::StoreProgress(store, 1, ",\"adCurrency\":100");
    Wardrobe w(&store);
    ASSERT_TRUE(w.Tap(kCloths));
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Cards/Row/Card1"));
    // No video has been made available, so the tap must start none. The offer stays on screen,
    // since the balance is as short as before and the player may try again.
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "ButtonVideo"));
    EXPECT_EQ(w.ads->rewardedShows, 0);
    EXPECT_EQ(w.Toast(), "Sorry, no available video at the moment.");
    EXPECT_EQ(CampaignWorld::Progress()->adCurrency, 100);
    EXPECT_TRUE(w.Find(kUiWardrobeW + "ButtonVideo")->activeInHierarchy());
}

// An arrow at the row's right edge while cards lie beyond it; gone once the row is dragged to
// its end, back when a tab brings the row to its start.
TEST(UIWardrobe, TheCardRowShowsItScrolls) {
    Wardrobe w;
    ASSERT_TRUE(w.Tap(kCloths));
    w.Step();
    GameObject* hint = w.Find(kUiWardrobeW + "ScrollHint");
    EXPECT_TRUE(hint->activeSelf());
    // One drag may not reach the end of the row, so it is repeated. Each goes from x 900 to x 100
    // in ten moves of 80, with a step after every move so that the row follows it frame by frame.
    for (int flick = 0; flick < 3; ++flick) {
        Input::QueuePointer(PointerPhase::Down, {900, 490});
        w.Step();
        for (int i = 1; i <= 10; ++i) {
            Input::QueuePointer(PointerPhase::Move, {900 - 80.0f * i, 490});
            w.Step();
        }
        Input::QueuePointer(PointerPhase::Up, {100, 490});
        // Lets the row come to rest before the next drag or the check that follows.
        w.RunFor(1.5f);
    }
    EXPECT_FALSE(hint->activeSelf());
    // Tapping the tab that is already open also takes the row back to its start, and the step
    // after it lets the arrow catch up.
    ASSERT_TRUE(w.Tap(kUiWardrobeW + "Tabs/Tab0"));
    w.Step();
    EXPECT_TRUE(hint->activeSelf());
}

}  // namespace
}  // namespace zedu

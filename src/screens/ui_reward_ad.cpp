/*
 * Credits a rewarded amount to the saved record at once, then plays it out as icons that carry
 * shares of it to a counter. Tween saves and opens the panel, Place picks the least cluttered
 * spot, Tweening launches the icons, and each arrival goes through UpdateLabelCurrency until the
 * shown balance meets the target and the close is scheduled. WatchScreens runs alongside and ends
 * the show early when another screen opens. The record never waits for the animation, so Close may
 * cut it off at any point.
 */
#include "screens/ui_reward_ad.h"

#include <algorithm>
#include <limits>

#include "ads/advertisement.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "core/game_update.h"
#include "screens/ui_home.h"
#include "screens/ui_manager.h"
#include "screens/ui_widget.h"
#include "platform/anim/skeleton_view.h"
#include "platform/app/engine.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"

namespace zedu {

void UIRewardAd::Awake() {
    UIBehaviour::Awake();
    waitForSeconds = WaitForSeconds{0.1f};
    // The ads' grants are credited here, with the flying coins.
    Advertisement::onReward().AddUnique(Bind(this, &UIRewardAd::Tween));
}

void UIRewardAd::OnDestroy() {
    // Mirrors the registration in Awake, so that a later reward does not call into a destroyed
    // panel.
    Advertisement::onReward().Remove(Bind(this, &UIRewardAd::Tween));
    UIBehaviour::OnDestroy();
}

namespace {

constexpr float kBurstReach = 150 + 50;  // the coins' scatter and half a coin

// The walk starts at t itself, so root counts as lying under itself; a null t gives false.
bool Under(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

// Shared area of two rectangles. Spans 0 to 10 and 6 to 20 share a width of 4; rectangles that
// merely touch give 0. Both sides must be positive, or two negative gaps would multiply into a
// false area.
float Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// The smallest rectangle around both, including the space between them, which is what lets it
// stand for a flight path.
Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// Scores each spot by how much of the screen's content its flight area would cover and takes the
// lowest score. If no spot qualifies, burst_ stays at the panel's own position and the counter is
// not moved.
void UIRewardAd::Place() {
    burst_ = transform()->position();
    RectTransform* pill = counter.Get();
    RectTransform* balance = balanceSpot_.Get();
    if (balance && !balance->gameObject()->activeInHierarchy()) balance = nullptr;
    if (!pill || listSpot.empty()) return;

    // What a player is reading or about to tap on the screens below.
    blocked_.clear();
    Scene* scene = Scene::Current();
    Engine* engine = Engine::Current();
    const Transform* own = transform();
    // The panel's own parts and the balance pill are no obstacles: the counter is about to take
    // that pill's place.
    auto skip = [&](const Transform* t) { return Under(t, own) || (balance && Under(t, balance)); };
    if (scene && engine)
        for (Button* b : engine->eventSystem().TappableButtons(*scene)) {
            RectTransform* rt = b->gameObject()->rectTransform();
            if (!rt || skip(rt)) continue;
            const Rect r = rt->WorldRect();
            // The limit is 1,866,240: an area of 1080 x 1800 is left out, one of 1080 x 1700 still
            // counts.
            if (r.width * r.height < 0.9f * 1080 * 1920) blocked_.push_back(r);  // not a whole-screen tap area
        }
    if (scene) {
        for (Label* l : scene->FindObjectsOfType<Label>())
            if (!l->text().empty() && l->color.a > 0 && l->rectTransform() && !skip(l->transform()))
                blocked_.push_back(l->rectTransform()->WorldRect());
        for (SkeletonView* v : scene->FindObjectsOfType<SkeletonView>())
            if (RectTransform* rt = v->gameObject()->rectTransform(); rt && !skip(rt)) blocked_.push_back(rt->WorldRect());
    }

    RectTransform* best = nullptr;
    float bestCover = 0;
    for (const Ref<RectTransform>& ref : listSpot) {
        RectTransform* spot = ref.Get();
        Transform* burst = spot ? spot->Find("Burst") : nullptr;
        if (!burst) continue;
        const Vec3 b = burst->position();
        // With a balance pill on screen the counter's place is the same for every spot, and only
        // the burst position tells them apart.
        const Rect place = balance ? balance->WorldRect() : spot->WorldRect();
        const Rect flight = Union(place, {b.x - kBurstReach, b.y - kBurstReach, 2 * kBurstReach, 2 * kBurstReach});
        float cover = 0;
        // Overlaps are summed per obstacle, so a label on a button weighs twice.
        for (const Rect& r : blocked_) cover += Overlap(flight, r);
        // The strict comparison keeps the earlier spot on a tie, which makes the order of listSpot
        // a preference.
        if (!best || cover < bestCover) {
            best = spot;
            bestCover = cover;
        }
        if (cover == 0) break;
    }
    if (!best) return;
    // Find cannot come back empty here, since spots without a "Burst" child were passed over
    // above.
    burst_ = best->Find("Burst")->position();

    // The counter takes the chosen place: the screen's own pill, or the spot.
    const Rect place = balance ? balance->WorldRect() : best->WorldRect();
    const Rect parent = pill->parent() && pill->parent()->gameObject()->rectTransform()
                            ? pill->parent()->gameObject()->rectTransform()->WorldRect()
                            : Rect{0, 0, 1080, 1920};
    // The centre is given relative to the parent's corner: a place at x 900 and 100 wide, in a
    // parent at x 40, yields 910.
    pill->Place({0, 0}, place.Center() - Vec2{parent.x, parent.y}, {place.width, place.height});
    if (balance) {
        // Remembered so that WatchScreens and Close can switch the pill on again.
        hiddenBalance_ = balance->gameObject();
        balance->gameObject()->SetActive(false);
    }
}

std::int32_t UIRewardAd::AddCurrency(std::int32_t balance, std::int32_t quantity) {
    return Advertisement::AddCurrency(balance, quantity);
}

// Entry point for a grant. The first one opens the panel; one that arrives while isTweening is set
// only shifts the running count.
void UIRewardAd::Tween(std::int32_t quantity) {
    if (quantity < 0) {
        // Nothing grants a negative amount; one would leave the counter short of its target
        // and the panel open for good.
        Log::Warning("UIRewardAd: refused a negative reward of " + std::to_string(quantity));
        return;
    }
    DataGame* data = GameData::Load<DataGame>();
    if (!data) {
        Log::Warning("UIRewardAd: no game record to credit " + std::to_string(quantity) + " to");
        return;
    }
    if (isTweening) {
        // The currency is the player's: it is credited and saved now, and the counter of the
        // grant in flight simply ends on the new total.
        data->adCurrency = AddCurrency(data->adCurrency, quantity);
        GameData::Save<DataGame>();
        // Both ends move by the same amount, so the icons in flight still close the gap: 100
        // towards 130 becomes 120 towards 150 after a grant of 20, with 30 to go either way.
        targetAdCurrency = AddCurrency(targetAdCurrency, quantity);
        currentAdCurrency = AddCurrency(currentAdCurrency, quantity);
        if (Label* label = labelAdCurrency.Get()) label->SetText(std::to_string(currentAdCurrency));
        return;
    }
    // Read before the credit, as the count starts from the old balance: a record of 100 and a
    // grant of 25 run from 100 to 125.
    currentAdCurrency = data->adCurrency;
    data->adCurrency = AddCurrency(data->adCurrency, quantity);
    targetAdCurrency = data->adCurrency;
    GameData::Save<DataGame>();
    // Shows the starting balance. A grant of 0 is already at its target, so its close is scheduled
    // here; Tweening would launch no icon to do it.
    UpdateLabelCurrency(0);
    Place();
    // Taken before Open; WatchScreens treats a panel outside this list as newly opened.
    screensAtStart_.assign(UIManager::listBehaviourEnable().begin(), UIManager::listBehaviourEnable().end());
    placeAgain_ = true;
    // Removing first keeps a single registration of the watcher.
    GameUpdate::RemoveUpdate(Bind<&UIRewardAd::WatchScreens>(this));
    GameUpdate::AddUpdate(Bind<&UIRewardAd::WatchScreens>(this));
    Open();
    if (ClipPlayer* anim = panelAnim.Get()) anim->Play("UIPanelAdFadeIn");
    tweening_ = StartTask(Tweening(quantity));
    isTweening = true;
}

void UIRewardAd::UpdateLabelCurrency(std::int32_t value) {
    currentAdCurrency = AddCurrency(currentAdCurrency, value);
    if (Label* label = labelAdCurrency.Get()) label->SetText(std::to_string(currentAdCurrency));
    // An exact match is required, so the shares handed out by Tweening must add up to the whole
    // grant.
    if (currentAdCurrency == targetAdCurrency) {
        if (ClipPlayer* anim = panelAnim.Get()) anim->Play("UIPanelAdFadeOut");
        closing_ = GameHelper::Schedule(this, 1.0f, Bind(this, &UIRewardAd::Close));
    }
}

// Splits the grant over at most kMaxIcons icons, launched one wait apart. Were that limit 10, a
// grant of 23 would give nine icons 2 each and the last one 2 plus the 3 left in valuePool. A
// grant below the limit sends one icon per unit.
Task UIRewardAd::Tweening(std::int32_t quantity) {
    const std::int32_t length = std::min(quantity, kMaxIcons);
    const std::int32_t valuePerItem = length > 0 ? quantity / length : 0;
    std::int32_t valuePool = quantity;
    std::int32_t i = 0;
    while (i < length) {
        std::int32_t itemValue = valuePerItem;
        valuePool -= valuePerItem;
        if (i == length - 1) itemValue += valuePool;  // the last icon carries the remainder
        Launch(itemValue);
        co_await waitForSeconds;
        ++i;
    }
}

void UIRewardAd::Launch(std::int32_t itemValue) {
    Transform* parent = tweenContent ? static_cast<Transform*>(tweenContent.Get()) : transform();
    GameObject* copy = Instantiate(rewardTemplate, parent);
    UIRewardItem* item = copy ? copy->GetComponent<UIRewardItem>() : nullptr;
    if (!item) {
        // Without an icon the share still reaches the counter, so the panel still closes.
        Log::Error("UIRewardAd: reward template \"" + rewardTemplate + "\" does not make a UIRewardItem");
        if (copy) Destroy(copy);
        UpdateLabelCurrency(itemValue);
        return;
    }
    copy->transform()->SetPosition(burst_);
    copy->transform()->SetLocalScale({1, 1, 1});
    // Drops references to icons that are already gone, so the list does not grow with every
    // launch.
    flying_.erase(std::remove_if(flying_.begin(), flying_.end(), [](const Ref<GameObject>& r) { return !r; }),
                  flying_.end());
    flying_.push_back(copy);
    Vec3 target = targetPoint ? targetPoint->position() : transform()->position();
    item->Init(target, [this, itemValue] { UpdateLabelCurrency(itemValue); });
}

void UIRewardAd::WatchScreens(float) {
    for (const UIBehaviour* panel : UIManager::listBehaviourEnable()) {
        // The toast floats over anything; the hub opens under the coins whenever a level has
        // been loaded after an ad, where the counter's place is as clear as in the level.
        if (panel == this || dynamic_cast<const UIWidget*>(panel) || dynamic_cast<const UIHome*>(panel)) continue;
        // Pointers are only compared, so an entry for a panel that has since gone is not followed.
        if (std::find(screensAtStart_.begin(), screensAtStart_.end(), panel) == screensAtStart_.end()) {
            Close();
            return;
        }
    }
    if (!placeAgain_) return;
    placeAgain_ = false;
    // The pill must be active again before Place runs, because Place ignores an inactive one and
    // would choose as if there were none.
    if (GameObject* pill = hiddenBalance_.Get()) pill->SetActive(true);
    hiddenBalance_ = nullptr;
    Place();
    const Vec3 target = targetPoint ? targetPoint->position() : transform()->position();
    // Icons launched before the second placement are moved to the new burst point and aimed at the
    // counter's new position.
    for (Ref<GameObject>& icon : flying_)
        if (UIRewardItem* item = icon ? icon->GetComponent<UIRewardItem>() : nullptr) {
            item->startPos = burst_;
            item->endPos = target;
            icon->transform()->SetPosition(burst_);
        }
}

// Returns the panel to its idle state, whether the count finished or was cut short: the watcher is
// unhooked, the pill is back, both tasks are stopped and no icon is left. With isTweening cleared,
// the next grant takes the full path through Tween.
void UIRewardAd::Close() {
    if (GameUpdate::Peek()) GameUpdate::RemoveUpdate(Bind<&UIRewardAd::WatchScreens>(this));
    UIBehaviour::Close();
    isTweening = false;
    if (GameObject* pill = hiddenBalance_.Get()) pill->SetActive(true);
    hiddenBalance_ = nullptr;
    // A close from outside (the panels all closing) ends the grant in flight too; its
    // currency is already in the record, and the next grant starts clean.
    StopTask(tweening_);
    StopTask(closing_);
    tweening_ = {};
    closing_ = {};
    for (Ref<GameObject>& icon : flying_) {
        if (!icon) continue;
        if (UIRewardItem* item = icon->GetComponent<UIRewardItem>()) item->Stop();
        Destroy(icon.Get());
    }
    flying_.clear();
}

}  // namespace zedu

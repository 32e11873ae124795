#include "screens/ui_reward_ad.h"

#include <algorithm>
#include <limits>

#include "ads/advertisement.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "platform/base/log.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"

namespace zedu {

void UIRewardAd::Awake() {
    UIBehaviour::Awake();
    waitForSeconds = WaitForSeconds{0.1f};
    // The ads' grants are credited here, with the flying coins.
    Advertisement::onReward().AddUnique(Bind(this, &UIRewardAd::Tween));
}

void UIRewardAd::OnDestroy() {
    Advertisement::onReward().Remove(Bind(this, &UIRewardAd::Tween));
    UIBehaviour::OnDestroy();
}

std::int32_t UIRewardAd::AddCurrency(std::int32_t balance, std::int32_t quantity) {
    return Advertisement::AddCurrency(balance, quantity);
}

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
        targetAdCurrency = AddCurrency(targetAdCurrency, quantity);
        currentAdCurrency = AddCurrency(currentAdCurrency, quantity);
        if (Label* label = labelAdCurrency.Get()) label->SetText(std::to_string(currentAdCurrency));
        return;
    }
    currentAdCurrency = data->adCurrency;
    data->adCurrency = AddCurrency(data->adCurrency, quantity);
    targetAdCurrency = data->adCurrency;
    GameData::Save<DataGame>();
    UpdateLabelCurrency(0);
    Open();
    if (ClipPlayer* anim = panelAnim.Get()) anim->Play("UIPanelAdFadeIn");
    tweening_ = StartTask(Tweening(quantity));
    isTweening = true;
}

void UIRewardAd::UpdateLabelCurrency(std::int32_t value) {
    currentAdCurrency = AddCurrency(currentAdCurrency, value);
    if (Label* label = labelAdCurrency.Get()) label->SetText(std::to_string(currentAdCurrency));
    if (currentAdCurrency == targetAdCurrency) {
        if (ClipPlayer* anim = panelAnim.Get()) anim->Play("UIPanelAdFadeOut");
        closing_ = GameHelper::Schedule(this, 1.0f, Bind(this, &UIRewardAd::Close));
    }
}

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
    copy->transform()->SetPosition(transform()->position());
    copy->transform()->SetLocalScale({1, 1, 1});
    flying_.erase(std::remove_if(flying_.begin(), flying_.end(), [](const Ref<GameObject>& r) { return !r; }),
                  flying_.end());
    flying_.push_back(copy);
    Vec3 target = targetPoint ? targetPoint->position() : transform()->position();
    item->Init(target, [this, itemValue] { UpdateLabelCurrency(itemValue); });
}

void UIRewardAd::Close() {
    UIBehaviour::Close();
    isTweening = false;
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

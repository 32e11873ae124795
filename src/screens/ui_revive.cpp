/*
 * Runs a timed offer whose outcome is either the stored callback or GameManager::GameOver. Init
 * arms the delayed button and the per-frame countdown, then opens the panel. Timeout, refusal and
 * reward all leave through Close, which undoes that arming and drops the callback.
 */
#include "screens/ui_revive.h"

#include <cmath>
#include <string>

#include "ads/advertisement.h"
#include "audio/game_audio.h"
#include "campaign/game_manager.h"
#include "core/game_helper.h"
#include "core/game_update.h"
#include "platform/object/game_object.h"

namespace zedu {

void UIRevive::Start() {
    if (buttonAds) GameHelper::AddListener(buttonAds.Get(), Bind<&UIRevive::ButtonAdsCallback>(this));
    if (buttonNoThank) GameHelper::AddListener(buttonNoThank.Get(), Bind<&UIRevive::ButtonNoThankCallback>(this));
}

void UIRevive::Init(Action cb) {
    callback = std::move(cb);
    // With nothing to replay there is no offer: the attempt ends without the panel opening.
    if (!callback) {
        GameManager::GameOver();
        return;
    }
    if (buttonNoThank) buttonNoThank->gameObject()->SetActive(false);
    // A new offer replaces a reveal still pending from an earlier one.
    if (activeButtonNoThank) StopTask(activeButtonNoThank);
    activeButtonNoThank = GameHelper::Schedule(this, kNoThankDelay, Bind<&UIRevive::ActiveButtonNoThank>(this));
    GameUpdate::AddUpdate(Bind<&UIRevive::OnUpdate>(this));
    timing = kCountdown;
    Open();
    GameAudio::PlaySound("Save");
}

void UIRevive::OnUpdate(float deltaTime) {
    // With timing at 2.5 the ring is half full and the label shows 3. The fraction is taken before
    // the subtraction, so the panel closes on the update after timing has run out, once the empty
    // ring has been set.
    float f = timing / kCountdown;
    f = f < 0 ? 0 : (f > 1 ? 1 : f);
    if (Image* fill = fillCircle.Get()) fill->fillAmount = f;
    if (Label* label = labelRemain.Get()) label->SetText(std::to_string(static_cast<int>(std::ceil(timing))));
    timing -= deltaTime;
    if (f > 0) return;
    Close();
    GameManager::GameOver();
}

void UIRevive::ActiveButtonNoThank() {
    if (buttonNoThank) buttonNoThank->gameObject()->SetActive(true);
    activeButtonNoThank = {};
}

void UIRevive::ButtonNoThankCallback() {
    Close();
    GameManager::GameOver();
}

void UIRevive::ButtonAdsCallback() {
    Advertisement::ShowRewardedVideo(Bind<&UIRevive::OnRewarded>(this), "Help");
}

void UIRevive::OnRewarded() {
    if (callback) {
        // Close clears the member, so the copy keeps the function alive should it close this panel
        // while running.
        Action cb = callback;
        cb();
    }
    Close();
}

void UIRevive::Close() {
    if (GameUpdate::Peek()) GameUpdate::RemoveUpdate(Bind<&UIRevive::OnUpdate>(this));
    if (activeButtonNoThank) {
        StopTask(activeButtonNoThank);
        activeButtonNoThank = {};
    }
    callback = nullptr;
    UIBehaviour::Close();
}

}  // namespace zedu

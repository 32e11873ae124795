#include "screens/ui_button_choice.h"

#include "screens/ui_game.h"
#include "core/game_helper.h"
#include "screens/ui_manager.h"

namespace zedu {

void UIButtonChoice::InitUI() {
    button = GetComponent<Button>();
    if (button) GameHelper::AddListener(button.Get(), Bind<&UIButtonChoice::ButtonCallback>(this));
    animator = GetComponent<ClipPlayer>();
    isInitialized = true;
}

void UIButtonChoice::UpdateUI(SpritePtr icon, Action cb) {
    if (!isInitialized) InitUI();
    callback = std::move(cb);
    if (Image* img = iconChoice.Get()) {
        img->SetSprite(std::move(icon));
        img->SetNativeSize();
    }
}

void UIButtonChoice::ButtonCallback() {
    if (UIGame* hud = UIManager::Get<UIGame>()) hud->ButtonChoiced(this);
    // Taken before the call, so an option fires at most once even if its clip hands this
    // button a new option from inside the call.
    Action cb = std::move(callback);
    callback = nullptr;
    if (cb) cb();
}

void UIButtonChoice::SetResult(bool result) {
    const std::size_t k = result ? 1 : 0;
    if (Image* img = iconState.Get(); img && k < iconResult.size()) img->SetSprite(iconResult[k]);
    if (Image* img = borderState.Get(); img && k < borderResult.size()) img->SetSprite(borderResult[k]);
    SetAnimation("Result");
}

void UIButtonChoice::SetAnimation(const std::string& name) {
    if (ClipPlayer* a = animator.Get()) a->Play(name);
}

}  // namespace zedu

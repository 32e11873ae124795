#include "screens/ui_setting.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "campaign/game_manager.h"
#include "core/data_game.h"
#include "core/game_data.h"
#include "core/game_helper.h"
#include "core/game_update.h"
#include "platform/base/application.h"
#include "platform/object/game_object.h"

namespace zedu {

namespace {
float Flag(bool on) { return on ? 1.0f : 0.0f; }
}  // namespace

void UISetting::Start() {
    if (buttonClose) GameHelper::AddListener(buttonClose.Get(), Bind<&UISetting::CloseFromButton>(this));
    if (buttonSound) GameHelper::AddListener(buttonSound.Get(), Bind<&UISetting::ButtonSoundCallback>(this));
    if (buttonVibrate) GameHelper::AddListener(buttonVibrate.Get(), Bind<&UISetting::ButtonVibrateCallback>(this));
    UpdateSoundToggleUI();
    UpdateVibrateToggleUI();
    if (Label* label = labelVersion.Get()) {
        std::string text = label->text();
        if (auto at = text.find("{version}"); at != std::string::npos) {
            text.replace(at, std::string_view("{version}").size(), Application::version());
            label->SetText(text);
        }
    }
}

void UISetting::UpdateSoundToggleUI() {
    const DataGame* data = GameData::Load<DataGame>();
    UpdateToggleUI(Flag(data && data->audioEnable), panelSoundImage.Get(), toggleSound.Get());
}

void UISetting::UpdateVibrateToggleUI() {
    const DataGame* data = GameData::Load<DataGame>();
    UpdateToggleUI(Flag(data && data->vibrateEnable), panelVibrateImage.Get(), toggleVibrate.Get());
}

void UISetting::UpdateToggleUI(float toggleValue, Image* panel, RectTransform* rect) {
    const bool on = toggleValue > 0;
    if (panel) panel->SetSprite(on ? panelEnabled : panelDisable);
    if (!rect) return;
    const float x = on ? kKnobX : -kKnobX;
    // While the panel is closed the knob is simply put in its place.
    if (!content || !content->activeInHierarchy()) {
        rect->anchoredPosition = {x, rect->anchoredPosition.y};
        return;
    }
    targetRect = rect;
    startAnchorPos = rect->anchoredPosition;
    targetAnchorPos = {x, rect->anchoredPosition.y};
    GameUpdate::AddUpdate(Bind<&UISetting::OnUpdate>(this));
    animating = true;
    timing = 0;
}

void UISetting::OnUpdate(float deltaTime) {
    const float t = std::clamp(timing / kKnobTime, 0.0f, 1.0f);
    if (RectTransform* rect = targetRect.Get()) rect->anchoredPosition = startAnchorPos + (targetAnchorPos - startAnchorPos) * t;
    timing += deltaTime;
    if (t < 1) return;
    GameUpdate::RemoveUpdate(Bind<&UISetting::OnUpdate>(this));
    ResetVariable();
}

void UISetting::ResetVariable() {
    if (RectTransform* rect = targetRect.Get()) rect->anchoredPosition = targetAnchorPos;
    targetAnchorPos = {};
    startAnchorPos = {};
    targetRect = nullptr;
    animating = false;
    timing = 0;
}

void UISetting::ButtonSoundCallback() {
    if (animating) return;
    GameManager::SoundChange();
    UpdateSoundToggleUI();
}

void UISetting::ButtonVibrateCallback() {
    if (animating) return;
    GameManager::VibrateChange();
    UpdateVibrateToggleUI();
}

}  // namespace zedu

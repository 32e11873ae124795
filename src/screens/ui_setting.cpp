/*
 * Shows the saved sound, vibration and volume settings and passes the player's changes on. A
 * button callback hands the change to GameManager, then reads DataGame again to redraw, so the
 * panel shows what is stored and keeps no copy of its own. Both switches share one set of slide
 * fields (targetRect, the two positions, timing, animating), which UpdateToggleUI fills, OnUpdate
 * advances each frame and ResetVariable clears.
 */
#include "screens/ui_setting.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "audio/game_audio.h"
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
    if (buttonMusicDown) GameHelper::AddListener(buttonMusicDown.Get(), Bind<&UISetting::ButtonMusicDownCallback>(this));
    if (buttonMusicUp) GameHelper::AddListener(buttonMusicUp.Get(), Bind<&UISetting::ButtonMusicUpCallback>(this));
    if (buttonSoundDown) GameHelper::AddListener(buttonSoundDown.Get(), Bind<&UISetting::ButtonSoundDownCallback>(this));
    if (buttonSoundUp) GameHelper::AddListener(buttonSoundUp.Get(), Bind<&UISetting::ButtonSoundUpCallback>(this));
    UpdateSoundToggleUI();
    UpdateVibrateToggleUI();
    UpdateVolumeUI();
    ShowVibration(Application::canVibrate());
    if (Label* label = labelVersion.Get()) {
        std::string text = label->text();
        // Once the placeholder is replaced the search finds nothing, so the text is left as it is.
        if (auto at = text.find("{version}"); at != std::string::npos) {
            text.replace(at, std::string_view("{version}").size(), Application::version());
            label->SetText(text);
        }
    }
}

void UISetting::Open() {
    ShowVibration(Application::canVibrate());
    UIBehaviour::Open();
}

// Without its row the card is that much shorter: the rows above stay at the top, the
// version line comes up with the bottom edge.
void UISetting::ShowVibration(bool shown) {
    // The early return matters: Start and Open both call this, and the card must change height
    // only when the row really changes state. A row 90 high takes 100 off the card when it is
    // hidden and gives the same 100 back when shown. Without a card the row is still switched, but
    // nothing is resized.
    GameObject* row = rowVibrate.Get();
    if (!row || row->activeSelf() == shown) return;
    row->SetActive(shown);
    RectTransform* rowRect = row->rectTransform();
    RectTransform* cardRect = card.Get();
    if (!rowRect || !cardRect) return;
    constexpr float kRowGap = 10;  // between one row and the next
    const float height = rowRect->sizeDelta.value().y + kRowGap;
    Vec2 size = cardRect->sizeDelta;
    cardRect->sizeDelta = Vec2{size.x, size.y + (shown ? height : -height)};
}

// A value between steps goes to the nearest step below it, not a full step down from its
// rounded-up place: 50 rounds up to 60 and gives 40. An exact 40 stays 40 and gives 20, and 0
// stays at 0.
int UISetting::StepDown(int percent) {
    percent = std::clamp(percent, 0, 100);
    // Up to the step at or above, then one below it.
    const int atOrAbove = (percent + kVolumeStep - 1) / kVolumeStep * kVolumeStep;
    return std::max(0, atOrAbove - kVolumeStep);
}

// Integer division drops to the step at or below first: 50 becomes 40 and gives 60, an exact 40
// also gives 60, and 100 is held at 100.
int UISetting::StepUp(int percent) {
    percent = std::clamp(percent, 0, 100);
    return std::min(100, percent / kVolumeStep * kVolumeStep + kVolumeStep);
}

// The lit count is rounded to the nearest step, half upwards: 49 percent lights two images and 50
// lights three. Under 10 percent none is lit, though the volume may not be zero.
void UISetting::UpdatePips(const std::vector<Ref<Image>>& pips, int percent, Color on, Color off) {
    const int lit = (std::clamp(percent, 0, 100) + kVolumeStep / 2) / kVolumeStep;
    for (std::size_t i = 0; i < pips.size(); ++i)
        if (Image* pip = pips[i].Get()) pip->color = static_cast<int>(i) < lit ? on : off;
}

void UISetting::UpdateVolumeUI() {
    // Without saved data both rows show full volume, while the two switches below show off.
    const DataGame* data = GameData::Load<DataGame>();
    UpdatePips(pipsMusic, data ? data->musicVolume : 100, pipOn, pipOff);
    UpdatePips(pipsSound, data ? data->soundVolume : 100, pipOn, pipOff);
}

// Each step is heard at the effects' new volume, so the player hears what they set.
void UISetting::ButtonMusicDownCallback() {
    if (const DataGame* data = GameData::Load<DataGame>()) GameManager::SetMusicVolume(StepDown(data->musicVolume));
    UpdateVolumeUI();
    GameAudio::PlaySound(GameAudio::kButton);
}

void UISetting::ButtonMusicUpCallback() {
    if (const DataGame* data = GameData::Load<DataGame>()) GameManager::SetMusicVolume(StepUp(data->musicVolume));
    UpdateVolumeUI();
    GameAudio::PlaySound(GameAudio::kButton);
}

void UISetting::ButtonSoundDownCallback() {
    if (const DataGame* data = GameData::Load<DataGame>()) GameManager::SetSoundVolume(StepDown(data->soundVolume));
    UpdateVolumeUI();
    GameAudio::PlaySound(GameAudio::kButton);
}

void UISetting::ButtonSoundUpCallback() {
    if (const DataGame* data = GameData::Load<DataGame>()) GameManager::SetSoundVolume(StepUp(data->soundVolume));
    UpdateVolumeUI();
    GameAudio::PlaySound(GameAudio::kButton);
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
    // The slide starts from where the knob is now, and only x changes. These fields hold a single
    // knob, so a second slide begun before the first ends would take them over.
    targetRect = rect;
    startAnchorPos = rect->anchoredPosition;
    targetAnchorPos = {x, rect->anchoredPosition.y};
    GameUpdate::AddUpdate(Bind<&UISetting::OnUpdate>(this));
    animating = true;
    timing = 0;
}

void UISetting::OnUpdate(float deltaTime) {
    // The position is drawn before the time is added, so the first call shows the start and a
    // later one shows t at 1. With 0.04 s frames t runs 0, 0.4, 0.8, then 1, and that last call
    // ends the slide.
    const float t = std::clamp(timing / kKnobTime, 0.0f, 1.0f);
    if (RectTransform* rect = targetRect.Get()) rect->anchoredPosition = startAnchorPos + (targetAnchorPos - startAnchorPos) * t;
    timing += deltaTime;
    if (t < 1) return;
    GameUpdate::RemoveUpdate(Bind<&UISetting::OnUpdate>(this));
    ResetVariable();
}

// Puts the knob exactly on its target before the target is cleared; the other order would send it
// to zero.
void UISetting::ResetVariable() {
    if (RectTransform* rect = targetRect.Get()) rect->anchoredPosition = targetAnchorPos;
    targetAnchorPos = {};
    startAnchorPos = {};
    targetRect = nullptr;
    animating = false;
    timing = 0;
}

void UISetting::ButtonSoundCallback() {
    // Taps are ignored during either knob's slide, because the slide fields are shared. The
    // setting itself is left unchanged too, so knob and stored value stay in step.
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

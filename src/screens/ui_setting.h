#pragma once
// The settings panel: sound and vibration switches, each a track with a knob that slides to
// the left (off) or the right (on) in a tenth of a second; the music's and the effects'
// volumes, each a row of five steps with a minus and a plus button. The vibration row shows
// only where the device can vibrate, and the card closes up without it.
#include <vector>

#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"
#include "platform/object/rect_transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UISetting : public UIBehaviour {
public:
    static constexpr float kKnobX = 42;
    static constexpr float kKnobTime = 0.1f;
    // A volume step, in percent: five steps from silent to full.
    static constexpr int kVolumeStep = 20;
    static constexpr int kVolumeSteps = 100 / kVolumeStep;

    float timing = 0;
    bool animating = false;
    Vec2 startAnchorPos{};
    Vec2 targetAnchorPos{};
    Ref<RectTransform> targetRect;
    Ref<Button> buttonClose;
    Ref<Button> buttonSound;
    Ref<Button> buttonVibrate;
    Ref<Image> panelSoundImage;
    Ref<Image> panelVibrateImage;
    Ref<RectTransform> toggleSound;
    Ref<RectTransform> toggleVibrate;
    SpritePtr panelEnabled;
    SpritePtr panelDisable;
    // The game's name and version; "{version}" in its text is the running version.
    Ref<Label> labelVersion;
    Ref<RectTransform> card;
    Ref<GameObject> rowVibrate;
    Ref<Button> buttonMusicDown;
    Ref<Button> buttonMusicUp;
    Ref<Button> buttonSoundDown;
    Ref<Button> buttonSoundUp;
    // One image a step, lit in `pipOn` up to the volume and `pipOff` after it.
    std::vector<Ref<Image>> pipsMusic;
    std::vector<Ref<Image>> pipsSound;
    Color pipOn{1, 0.64f, 0.23f, 1};
    Color pipOff{0.9f, 0.83f, 0.67f, 1};

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("buttonClose", buttonClose);
        v("buttonSound", buttonSound);
        v("buttonVibrate", buttonVibrate);
        v("panelSoundImage", panelSoundImage);
        v("panelVibrateImage", panelVibrateImage);
        v("toggleSound", toggleSound);
        v("toggleVibrate", toggleVibrate);
        v("panelEnabled", panelEnabled);
        v("panelDisable", panelDisable);
        v("labelVersion", labelVersion);
        v("card", card);
        v("rowVibrate", rowVibrate);
        v("buttonMusicDown", buttonMusicDown);
        v("buttonMusicUp", buttonMusicUp);
        v("buttonSoundDown", buttonSoundDown);
        v("buttonSoundUp", buttonSoundUp);
        v("pipsMusic", pipsMusic);
        v("pipsSound", pipsSound);
        v("pipOn", pipOn);
        v("pipOff", pipOff);
    }

    // The next step down or up from a volume in percent (a stored value between steps goes
    // to the neighbouring step), within 0..100.
    static int StepDown(int percent);
    static int StepUp(int percent);

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return false; }

    void UpdateSoundToggleUI();
    void UpdateVibrateToggleUI();
    void UpdateToggleUI(float toggleValue, Image* panel, RectTransform* rect);
    void OnUpdate(float deltaTime);
    void ResetVariable();
    void ButtonSoundCallback();
    void ButtonVibrateCallback();
    void ButtonMusicDownCallback();
    void ButtonMusicUpCallback();
    void ButtonSoundDownCallback();
    void ButtonSoundUpCallback();
    void UpdateVolumeUI();

    void Start() override;  // wires the buttons and places both knobs once
    void Open() override;   // the vibration row, where the device can vibrate

private:
    void CloseFromButton() { Close(); }
    void ShowVibration(bool shown);
    static void UpdatePips(const std::vector<Ref<Image>>& pips, int percent, Color on, Color off);
};

}  // namespace zedu

#pragma once
// The settings panel: sound and vibration switches, each a track with a knob that slides to
// the left (off) or the right (on) in a tenth of a second.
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
    }

    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return false; }

    void UpdateSoundToggleUI();
    void UpdateVibrateToggleUI();
    void UpdateToggleUI(float toggleValue, Image* panel, RectTransform* rect);
    void OnUpdate(float deltaTime);
    void ResetVariable();
    void ButtonSoundCallback();
    void ButtonVibrateCallback();

    void Start() override;  // wires the buttons and places both knobs once

private:
    void CloseFromButton() { Close(); }
};

}  // namespace zedu

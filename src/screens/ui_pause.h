#pragma once
// The pause panel of a playing level: resume, sound on or off, and home. While it is open
// the level stands still (the campaign holds the game's time); closing it by any way but
// home lets the level go on where it was.
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "screens/ui_behaviour.h"

namespace zedu {

class UIPause : public UIBehaviour {
public:
    static constexpr const char* kSoundOn = "Sound: on";
    static constexpr const char* kSoundOff = "Sound: off";

    Ref<Button> buttonResume;
    Ref<Button> buttonSound;
    Ref<Button> buttonHome;
    Ref<Label> labelSound;
    Ref<GameObject> soundOff;  // the strike over the speaker while the sound is off

    template <class V>
    void Fields(V& v) {
        v("content", content);
        v("buttonResume", buttonResume);
        v("buttonSound", buttonSound);
        v("buttonHome", buttonHome);
        v("labelSound", labelSound);
        v("soundOff", soundOff);
    }

    // The back key and the backdrop resume, as the resume button does.
    bool blockOnEnable() const override { return true; }
    bool internalClose() const override { return false; }

    void Open() override;
    void Close() override;  // the level goes on

    void Start() override;  // wires the buttons once

private:
    void ResumeTapped() { Close(); }
    void SoundTapped();
    void HomeTapped();
    void RefreshSound();
};

}  // namespace zedu

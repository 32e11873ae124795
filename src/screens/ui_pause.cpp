/*
 * Wires the pause buttons to the campaign and mirrors the sound setting in a label and a strike
 * mark. The override of Close also resumes the level, so whatever closes the panel through it lets
 * the game go on.
 */
#include "screens/ui_pause.h"

#include "campaign/game_manager.h"
#include "core/data_game.h"
#include "core/game_helper.h"
#include "platform/object/game_object.h"

namespace zedu {

void UIPause::Start() {
    if (buttonResume) GameHelper::AddListener(buttonResume.Get(), Bind<&UIPause::ResumeTapped>(this));
    if (buttonSound) GameHelper::AddListener(buttonSound.Get(), Bind<&UIPause::SoundTapped>(this));
    if (buttonHome) GameHelper::AddListener(buttonHome.Get(), Bind<&UIPause::HomeTapped>(this));
}

void UIPause::Open() {
    RefreshSound();
    UIBehaviour::Open();
}

void UIPause::Close() {
    UIBehaviour::Close();
    GameManager::ResumeLevel();
}

void UIPause::SoundTapped() {
    GameManager::SoundChange();
    RefreshSound();
}

void UIPause::HomeTapped() {
    // Close comes first, so the level is resumed before it is left.
    Close();
    GameManager::LeaveLevel();
}

void UIPause::RefreshSound() {
    const DataGame* data = GameManager::dataGame();
    // Without a data record the sound is shown as on.
    const bool on = !data || data->audioEnable;
    if (Label* l = labelSound.Get()) l->SetText(on ? kSoundOn : kSoundOff);
    if (GameObject* strike = soundOff.Get()) strike->SetActive(!on);
}

}  // namespace zedu

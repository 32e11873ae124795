#include "screens/ui_quit.h"

#include "core/game_helper.h"
#include "platform/app/engine.h"

namespace zedu {

void UIQuit::Start() {
    if (buttonQuit) GameHelper::AddListener(buttonQuit.Get(), Bind<&UIQuit::ButtonQuitCallback>(this));
    if (buttonStay) GameHelper::AddListener(buttonStay.Get(), Bind<&UIQuit::CloseFromButton>(this));
}

void UIQuit::ButtonQuitCallback() {
    Close();
    // The frame loop stops after this frame; the quit broadcast saves every record.
    if (Engine* engine = Engine::Current()) engine->Quit();
}

}  // namespace zedu

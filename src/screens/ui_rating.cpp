#include "screens/ui_rating.h"

#include "campaign/game_manager.h"
#include "core/game_helper.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "screens/ui_manager.h"
#include "screens/ui_parental_gate.h"

namespace zedu {

void UIRating::Start() {
    if (buttonLater) GameHelper::AddListener(buttonLater.Get(), Bind<&UIRating::CloseFromButton>(this));
    if (buttonYes) GameHelper::AddListener(buttonYes.Get(), Bind<&UIRating::ButtonYesCallback>(this));
}

std::string UIRating::StoreLink() { return std::string(kStoreLinkPrefix) + Application::identifier(); }

void UIRating::ButtonYesCallback() {
    // The store lies outside the game: a grown-up opens the way first. Without the gate the
    // link stays shut.
    UIParentalGate* gate = UIManager::Get<UIParentalGate>();
    if (!gate) {
        Log::Error("rating: no parental gate in the scene; the store link stays closed");
        return;
    }
    gate->Ask(Bind<&UIRating::OpenStore>(this));
}

void UIRating::OpenStore() {
    GameManager::Rated();
    Close();
    // The platform's own URL handler opens the store; nothing goes through a shell.
    const std::string link = StoreLink();
    if (!Application::OpenURL(link)) Log::Warning("rating: the store link could not be opened: " + link);
}

}  // namespace zedu

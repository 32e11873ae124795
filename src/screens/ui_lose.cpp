#include "screens/ui_lose.h"

#include "campaign/game_manager.h"
#include "screens/ui_revive.h"
#include "core/game_helper.h"
#include "screens/ui_manager.h"

namespace zedu {

void UILose::Init() {
    Open();
    GameHelper::Schedule(this, kShowSeconds, Bind<&UILose::EndAttempt>(this));
}

void UILose::Init(Action calback) {
    Open();
    GameHelper::Schedule(this, kShowSeconds, [this, calback] { OpenUIRevive(calback); });
}

void UILose::EndAttempt() {
    Close();
    GameManager::GameOver();
}

void UILose::OpenUIRevive(Action callback) {
    Close();
    if (UIRevive* revive = UIManager::Get<UIRevive>()) revive->Init(std::move(callback));
    else GameManager::GameOver();  // no offer can be made: the attempt ends as a declined one would
}

}  // namespace zedu

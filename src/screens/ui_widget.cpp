#include "screens/ui_widget.h"

#include "ads/advertisement.h"
#include "core/game_update.h"
#include "platform/time/time.h"

namespace zedu {

void UIWidget::OnDestroy() {
    Advertisement::onMessage().Remove(Bind(this, &UIWidget::Init));
    UIBehaviour::OnDestroy();
}

void UIWidget::Awake() {
    UIBehaviour::Awake();
    // What the ads tell the player is a toast.
    Advertisement::onMessage().AddUnique(Bind(this, &UIWidget::Init));
    if (content) contentAnimation = content->GetComponent<ClipPlayer>();
    if (!contentAnimation) return;
    // Content lists its clips without naming a default: the first one is.
    animationClip = contentAnimation->clip;
    if (!animationClip && !contentAnimation->clips.empty()) animationClip = contentAnimation->clips.front();
}

void UIWidget::Init(const std::string& message) {
    if (message == cacheMessage) return;  // already showing: neither repeated nor prolonged
    cacheMessage = message;
    if (messageLabel) messageLabel->SetText(message);
    Open();
    if (contentAnimation && animationClip) {
        contentAnimation->Stop();
        contentAnimation->Play(animationClip->name);
    }
    GameUpdate::AddUpdate(Bind(this, &UIWidget::OnUpdate));
    lastTimeAppear = Time::time();
}

void UIWidget::OnUpdate(float /*dt*/) {
    float lifetime = animationClip ? animationClip->length : 0;
    if (Time::time() - lastTimeAppear < lifetime) return;
    GameUpdate::RemoveUpdate(Bind(this, &UIWidget::OnUpdate));
    Close();
    cacheMessage = "";
    if (messageLabel) messageLabel->SetText("");
}

}  // namespace zedu

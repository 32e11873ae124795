/*
 * Handles a button's click, giving its sound id to one player shared by all buttons before running
 * the listeners, and picks the rectangle that stands for it when focused.
 */
#include "platform/ui/button.h"

#include "platform/base/reset_hooks.h"
#include "platform/object/game_object.h"

namespace zedu {
namespace {
Button::SoundPlayer g_soundPlayer;
ResetRegistrar g_reset([] { g_soundPlayer = nullptr; });
}  // namespace

void Button::SetSoundPlayer(SoundPlayer player) { g_soundPlayer = std::move(player); }

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // Calling an empty std::function throws, hence the test.
    if (g_soundPlayer) g_soundPlayer(clickSound);
    onClick.Invoke();
    return true;
}

Rect Button::FocusRect() const {
    // An unset or hidden focusRect falls back to the button's own rectangle.
    if (const RectTransform* r = focusRect.Get(); r && r->gameObject()->activeInHierarchy()) return r->WorldRect();
    const RectTransform* own = gameObject()->rectTransform();
    return own ? own->WorldRect() : Rect{};
}

}  // namespace zedu

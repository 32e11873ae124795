/*
 * Keeps a ring object placed around the button that the event system reports as showing focus, and
 * hidden when there is none.
 */
#include "platform/ui/focus_ring.h"

#include "platform/object/scene.h"
#include "platform/ui/event_system.h"
#include "platform/object/game_object.h"
#include "platform/ui/button.h"

namespace zedu {

void FocusRing::Awake() {
    if (RectTransform* r = ring.Get()) r->gameObject()->SetActive(false);
}

void FocusRing::LateUpdate() {
    RectTransform* r = ring.Get();
    EventSystem* events = EventSystem::Current();
    if (!r || !events || !scene()) return;
    Button* focused = events->ShownFocus(*scene());
    RectTransform* own = gameObject()->rectTransform();
    if (!focused || !own) {
        if (r->gameObject()->activeSelf()) r->gameObject()->SetActive(false);
        return;
    }
    // The ring lies in this object's rectangle, which is not scaled against the canvas.
    Rect around = focused->FocusRect(), in = own->WorldRect();
    // Anchors and pivot all at the lower left corner make the position a plain offset from that
    // corner and sizeDelta the full size.
    r->SetAnchors({0, 0}, {0, 0});
    r->pivot = Vec2{0, 0};
    // With padding 12, a button 100 from the left edge and 200 wide gets a ring at 88, 224 wide.
    r->anchoredPosition = Vec2{around.x - in.x - padding, around.y - in.y - padding};
    r->sizeDelta = Vec2{around.width + 2 * padding, around.height + 2 * padding};
    if (!r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
}

}  // namespace zedu

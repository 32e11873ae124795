/*
 * Turns the screen's safe area from pixels into anchors, and only when it differs from the last
 * one applied.
 */
#include "screens/safe_area.h"

#include "platform/base/application.h"
#include "platform/object/game_object.h"

namespace zedu {

void SafeArea::Awake() {
    panel = gameObject()->rectTransform();
    Refresh();
}

void SafeArea::Refresh() {
    Rect r = Screen::safeArea();
    if (r.x != lastSafeArea.x || r.y != lastSafeArea.y || r.width != lastSafeArea.width ||
        r.height != lastSafeArea.height)
        ApplySafeArea(r);
}

void SafeArea::ApplySafeArea(Rect r) {
    lastSafeArea = r;
    if (!panel) return;
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // On a 1000 x 2000 screen, a safe area at (0, 100) sized 1000 x 1800 gives anchors (0, 0.05)
    // and (1, 0.95).
    panel->anchorMin = {r.x / w, r.y / h};
    panel->anchorMax = {(r.x + r.width) / w, (r.y + r.height) / h};
}

}  // namespace zedu

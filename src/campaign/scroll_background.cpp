/*
 * While enabled, steps its own transform left each frame from the GameUpdate callback.
 */
#include "campaign/scroll_background.h"

#include "core/game_update.h"
#include "platform/object/transform.h"

namespace zedu {

void ScrollBackground::OnUpdate(float deltaTime) {
    Transform* t = transform();
    Vec3 p = t->position();
    // Subtracting the negative scrollToX keeps the overshoot: with the default -13.5, an x of
    // -13.6 jumps to -0.1, not 0.
    if (p.x > scrollToX) targetX = p.x - deltaTime * scrollSpeed;
    else targetX = p.x - scrollToX;
    t->SetPosition({targetX, p.y, p.z});
}

void ScrollBackground::OnEnable() { GameUpdate::AddUpdate(Bind<&ScrollBackground::OnUpdate>(this)); }

void ScrollBackground::OnDisable() {
    if (GameUpdate::Peek()) GameUpdate::RemoveUpdate(Bind<&ScrollBackground::OnUpdate>(this));
}

}  // namespace zedu

/*
 * Finds the loaded level's skeleton that shares the view's data and copies its outfit onto the
 * view.
 */
#include "screens/dress_like_level.h"

#include "campaign/game_manager.h"
#include "campaign/stage_engine.h"
#include "outfits/skin_attachment.h"
#include "platform/anim/skeleton_player.h"
#include "platform/object/game_object.h"

namespace zedu {

void DressLikeLevel(SkeletonPlayer* view) {
    Skeleton* to = view ? view->skeleton() : nullptr;
    StageEngine* level = GameManager::LoadedLevel();
    if (!to || !level) return;
    SkeletonPlayer* shown = nullptr;
    // The first match is only a fallback: the search goes on until a match that carries a
    // SkinAttachment turns up, since that is the dressed one.
    for (SkeletonPlayer* p : level->gameObject()->GetComponentsInChildren<SkeletonPlayer>(true)) {
        if (p->skeletonData != view->skeletonData || !p->skeleton()) continue;
        if (!shown) shown = p;
        if (p->GetComponent<SkinAttachment>()) {
            shown = p;
            break;
        }
    }
    if (shown) SkinAttachment::DressLike(*to, *shown->skeleton());
}

}  // namespace zedu

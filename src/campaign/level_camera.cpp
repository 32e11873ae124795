#include "campaign/level_camera.h"

#include "platform/gfx/camera.h"
#include "platform/object/game_object.h"
#include "platform/object/scene.h"

namespace zedu {

void LevelCamera::OnEnable() {
    Scene* scene = Scene::Current();
    if (!scene) return;
    GameObject* first = scene->FindWithTag(Camera::kMainTag);
    // Another level's camera comes first only in the frame where a level replaces it; that
    // one hands its stand-in over when it goes.
    if (!first || first == gameObject() || first->GetComponent<LevelCamera>()) return;
    standIn_ = first;
    first->SetActive(false);
}

void LevelCamera::OnDisable() {
    GameObject* standIn = standIn_.Get();
    standIn_ = nullptr;
    if (!standIn) return;
    if (Scene* scene = Scene::Current())
        for (LevelCamera* other : scene->FindObjectsOfType<LevelCamera>())
            if (other != this && other->enabled() && !other->gameObject()->destroyPending()) {
                other->standIn_ = standIn;
                return;
            }
    standIn->SetActive(true);
}

}  // namespace zedu

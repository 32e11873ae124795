#pragma once
// Walks the scene into a frame's draw list: the world through the main camera first, then
// the UI canvas over it, each in hierarchy order (a first child behind its siblings). Each
// enabled drawable of an active object adds its own draws; masks clip their children.
#include "platform/gfx/draw_list.h"
#include "platform/gfx/draw_list_builder.h"
#include "platform/object/transform.h"

namespace zedu {

class Scene;

class SceneDrawer {
public:
    // Fills `list` (its storage reused) with the frame for an output of width x height pixels.
    void Build(Scene& scene, int width, int height, DrawList& list);

private:
    void Walk(Transform* t, const Affine& parentToPixels, bool root);

    DrawListBuilder builder_;
};

}  // namespace zedu

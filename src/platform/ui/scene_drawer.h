#pragma once
// Walks the scene into a frame's draw list: the world through the main camera first, then
// the UI canvas over it, each in hierarchy order (a first child behind its siblings). Each
// enabled drawable of an active object adds its own draws; masks clip their children.
#include "platform/gfx/draw_list.h"
#include "platform/gfx/draw_list_builder.h"
#include "platform/object/transform.h"

namespace zedu {

class Camera;
class Scene;

class SceneDrawer {
public:
    // Fills `list` (its storage reused) with the frame for an output of width x height pixels.
    void Build(Scene& scene, int width, int height, DrawList& list);
    // Only the world tree under `root`, as `camera` (none: the default view) sees it, whether
    // or not the tree is active in the scene (a checker's copy of a level built switched off).
    void BuildWorld(Transform& root, const Camera* camera, int width, int height, DrawList& list);
    // Measuring only (DrawListBuilder::SetMeasureOnly): for a checker, not a renderer.
    void SetMeasureOnly(bool measureOnly) { builder_.SetMeasureOnly(measureOnly); }

private:
    void Walk(Transform* t, const Affine& parentToPixels, bool root, bool canvas);

    DrawListBuilder builder_;
};

}  // namespace zedu

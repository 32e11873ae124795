#pragma once
// Draws the skeleton on its object in grey while this component is enabled (or its object
// active), and in its own colours otherwise. Whatever shares the skeleton's drawing turns
// grey with it: the layout decides where it sits.
#include "platform/anim/skeleton_player.h"
#include "platform/anim/skeleton_shader.h"
#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

class SkeletonGrayscale : public Component {
public:
    const SkeletonShader* skeletonShader = nullptr;
    const SkeletonShader* grayscaleShader = nullptr;
    Ref<SkeletonPlayer> meshRenderer;

    void Awake() override;
    void OnEnable() override { Grayscale(grayscaleShader); }
    void OnDisable() override { Grayscale(skeletonShader); }

private:
    void Grayscale(const SkeletonShader* shader);
};

}  // namespace zedu

/*
 * Swaps the skeleton's shader. Awake looks up the player and both shaders once; if the player or
 * the wanted shader is missing, the drawing stays as it is.
 */
#include "outfits/skeleton_grayscale.h"

#include "platform/object/game_object.h"

namespace zedu {

void SkeletonGrayscale::Awake() {
    meshRenderer = GetComponent<SkeletonPlayer>();
    skeletonShader = SkeletonShader::Find(SkeletonShader::kStandardName);
    grayscaleShader = SkeletonShader::Find(SkeletonShader::kGrayscaleName);
}

void SkeletonGrayscale::Grayscale(const SkeletonShader* shader) {
    SkeletonPlayer* renderer = meshRenderer.Get();
    if (renderer && shader) renderer->SetShader(*shader);
}

}  // namespace zedu

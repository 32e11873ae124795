/*
 * Keeps the two looks as function-local statics, built on first use, so the references and the
 * pointers handed out by Find stay valid until the program exits.
 */
#include "platform/anim/skeleton_shader.h"

namespace zedu {

const SkeletonShader& SkeletonShader::Standard() {
    static const SkeletonShader s(kStandardName, false);
    return s;
}

const SkeletonShader& SkeletonShader::Grayscale() {
    static const SkeletonShader s(kGrayscaleName, true);
    return s;
}

const SkeletonShader* SkeletonShader::Find(std::string_view name) {
    if (name == kStandardName) return &Standard();
    if (name == kGrayscaleName) return &Grayscale();
    return nullptr;
}

}  // namespace zedu

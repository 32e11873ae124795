/*
 * Checks shader names against a fixed list and sets up materials.
 */
#include "platform/gfx/material.h"

namespace zedu {

namespace {
constexpr const char* kGreyShader = "UI/Grayscale";
}

std::string Shader::Find(const std::string& name) {
    static const char* known[] = {"UI/Default", kGreyShader, "Sprites/Default"};
    for (const char* k : known)
        if (name == k) return name;
    return {};
}

Material::Material(std::string shader) : shader_(std::move(shader)) { grey_ = shader_ == kGreyShader; }

MaterialPtr Material::Default() {
    // Made on the first call and shared: a setter used on it affects every holder, so change a
    // Copy.
    static MaterialPtr m = std::make_shared<Material>("UI/Default");
    return m;
}

}  // namespace zedu

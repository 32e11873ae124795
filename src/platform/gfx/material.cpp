#include "platform/gfx/material.h"

namespace zedu {

std::string Shader::Find(const std::string& name) {
    static const char* known[] = {"UI/Default", "UI/Grayscale", "Sprites/Default"};
    for (const char* k : known)
        if (name == k) return name;
    return {};
}

MaterialPtr Material::Default() {
    static MaterialPtr m = std::make_shared<Material>("UI/Default");
    return m;
}

}  // namespace zedu

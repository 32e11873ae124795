#pragma once
// Materials name a shader and answer the questions drawing asks of them: grey? drawn only
// outside the mask it lies in? Both are set by their own setters; the "UI/Grayscale" shader
// starts grey.
#include <map>
#include <memory>
#include <string>

namespace zedu {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Shader {
public:
    // Known shader names; Find returns an empty name for unknown ones.
    static std::string Find(const std::string& name);
};

class Material {
public:
    explicit Material(std::string shader = "UI/Default");
    static MaterialPtr Create(std::string shader) { return std::make_shared<Material>(std::move(shader)); }
    MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

    const std::string& shader() const { return shader_; }

    // Colours and pictures drawn in shades of grey.
    bool IsGrey() const { return grey_; }
    void SetGrey(bool grey) { grey_ = grey; }
    // Drawn only outside the rectangle of the mask it lies in (the cutout's overlay).
    bool DrawsOutsideMask() const { return outsideMask_; }
    void SetDrawsOutsideMask(bool outside) { outsideMask_ = outside; }

    void SetInt(const std::string& name, int v) { ints_[name] = v; }
    int GetInt(const std::string& name, int fallback = 0) const {
        auto it = ints_.find(name);
        return it == ints_.end() ? fallback : it->second;
    }

    static MaterialPtr Default();  // the shared UI material

private:
    std::string shader_;
    bool grey_ = false;
    bool outsideMask_ = false;
    std::map<std::string, int> ints_;
};

}  // namespace zedu

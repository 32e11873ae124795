#pragma once
// The two ways a skeleton is drawn, looked up by name: in its own colours, or in shades of
// grey (a locked or inactive look). A skeleton component answers which one it uses; the
// renderer only sees the component's grey flag.
#include <string>
#include <string_view>

namespace zedu {

class SkeletonShader {
public:
    static constexpr const char* kStandardName = "Skeleton/Standard";
    static constexpr const char* kGrayscaleName = "Skeleton/Grayscale";

    static const SkeletonShader& Standard();
    static const SkeletonShader& Grayscale();
    // None for a name that is neither.
    static const SkeletonShader* Find(std::string_view name);

    const std::string& name() const { return name_; }
    bool grey() const { return grey_; }

private:
    SkeletonShader(std::string name, bool grey) : name_(std::move(name)), grey_(grey) {}
    std::string name_;
    bool grey_;
};

}  // namespace zedu

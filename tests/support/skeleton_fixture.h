#pragma once
// Skeleton data written inline in a test: every picture path resolves to a small solid
// picture, so a fixture needs no files.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/skeleton_data.h"
#include "platform/gfx/texture.h"

namespace zedu::test {

inline SpritePtr SolidPicture(Color32 c, int size = 4) {
    auto tex = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) tex->SetPixel(x, y, c);
    return Sprite::FromTexture(tex);
}

// "red", "green", "blue" and "white" give those colours; any other path a white picture.
inline SpritePtr FixturePicture(const std::string& path) {
    if (path == "missing") return nullptr;
    if (path == "red") return SolidPicture({255, 0, 0, 255});
    if (path == "green") return SolidPicture({0, 255, 0, 255});
    if (path == "blue") return SolidPicture({0, 0, 255, 255});
    return SolidPicture({255, 255, 255, 255});
}

inline SkeletonDataPtr ParseSkeleton(const std::string& json, std::string* errorOut = nullptr) {
    auto doc = nlohmann::ordered_json::parse(json, nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << "fixture is not JSON: " << json;
    std::string error;
    auto data = SkeletonData::Parse(doc, "fixture.json", &FixturePicture, error);
    if (errorOut) *errorOut = error;
    else EXPECT_TRUE(data) << error;
    if (data) data->name = "fixture";
    return data;
}

}  // namespace zedu::test

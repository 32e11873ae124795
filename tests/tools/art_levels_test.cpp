// The campaign's pictures: every id the script uses has a drawing, and each kind keeps the
// shape the level scenes rely on (icons centred, props on their bottom edge, place layers
// that wrap round and leave their bands clear). Drawn at a quarter size to stay quick:
// the drawings are in design units, so only the pixel count changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "art/icons.h"
#include "art/level_kit.h"
#include "art/places.h"
#include "art/props.h"

namespace zedu::art {
namespace {

constexpr float kQuarter = 0.25f;

Color32 ArtLevelsPixel(const Texture& t, int x, int y) { return t.GetPixel(x, t.height() - 1 - y); }

template <typename Art>
std::set<std::string> Ids(const std::vector<Art>& all) {
    std::set<std::string> out;
    for (const Art& a : all) out.insert(a.id);
    return out;
}

TEST(ArtLevels, EveryIdTheScriptDeclaresHasADrawing) {
    std::ifstream in(std::string(ZEDU_CONTENT_DIR) + "/Campaign/story.json");
    nlohmann::json story = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(story.is_discarded());
    const std::pair<const char*, std::set<std::string>> kinds[] = {
        {"icons", Ids(CampaignIcons())}, {"props", Ids(CampaignProps())}, {"places", Ids(CampaignPlaces())}};
    for (const auto& [kind, drawn] : kinds) {
        ASSERT_TRUE(story[kind].is_object()) << kind;
        EXPECT_FALSE(story[kind].empty()) << kind;
        for (auto it = story[kind].begin(); it != story[kind].end(); ++it)
            EXPECT_TRUE(drawn.count(it.key())) << kind << " '" << it.key() << "' has no drawing";
    }
}

// The box around everything not transparent.
struct Extent {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < 0; }
};
Extent ExtentOf(const Texture& t, int alpha = 24) {
    Extent e;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (ArtLevelsPixel(t, x, y).a > alpha) {
                e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y);
                e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
            }
    return e;
}
// The strongest alpha on the picture's border, leaving out the sides when they may be crossed.
int BorderAlpha(const Texture& t, bool sides, bool bottom) {
    int most = 0;
    for (int x = 0; x < t.width(); ++x) {
        most = std::max<int>(most, ArtLevelsPixel(t, x, 0).a);
        if (bottom) most = std::max<int>(most, ArtLevelsPixel(t, x, t.height() - 1).a);
    }
    if (sides)
        for (int y = 0; y < t.height(); ++y)
            most = std::max<int>({most, ArtLevelsPixel(t, 0, y).a, ArtLevelsPixel(t, t.width() - 1, y).a});
    return most;
}

TEST(ArtLevels, IconsAreBoldCentredAndUncut) {
    const int size = static_cast<int>(kIconSize * kQuarter);
    for (const IconArt& icon : CampaignIcons()) {
        Canvas c = IconCanvas(size);
        icon.paint(c);
        Texture t = c.ToTexture();
        SCOPED_TRACE(icon.id);
        EXPECT_LE(BorderAlpha(t, true, true), 40);  // nothing runs off the square
        Extent e = ExtentOf(t);
        ASSERT_FALSE(e.Empty());
        EXPECT_GE(std::max(e.x1 - e.x0, e.y1 - e.y0), size * 0.62f);  // fills the button
        EXPECT_NEAR((e.x0 + e.x1) * 0.5f, size * 0.5f, size * 0.12f);
        EXPECT_NEAR((e.y0 + e.y1) * 0.5f, size * 0.5f, size * 0.12f);
    }
}

TEST(ArtLevels, PropsStandOnTheirBottomEdgeAndAreNotCut) {
    // These hang from something that runs across the whole design: a branch, a cable.
    const std::set<std::string> spanning{"birdhouse", "cableCar"};
    for (const PropArt& prop : CampaignProps()) {
        Canvas c = PropCanvas(prop, kQuarter);
        const int h = c.height();
        prop.paint(c);
        Texture t = c.ToTexture();
        SCOPED_TRACE(prop.id);
        EXPECT_LE(BorderAlpha(t, !spanning.count(prop.id), false), 40);
        Extent e = ExtentOf(t);
        ASSERT_FALSE(e.Empty());
        EXPECT_GE(e.y1, h - 1 - std::max(2, h / 25));  // it stands on the bottom edge
    }
}

TEST(ArtLevels, PlaceLayersWrapRoundAndKeepTheirBands) {
    const int w = static_cast<int>(kPlaceWidth * kQuarter), h = static_cast<int>(kPlaceHeight * kQuarter);
    const int groundTop = static_cast<int>(1100 * kQuarter),
              groundLine = static_cast<int>((kGroundLine + 10) * kQuarter);
    // A layer that does not wrap shows a step across its edges where each side is smooth:
    // something cut off at one edge that does not come back in at the other.
    auto diff = [](Color32 p, Color32 q) {
        auto pre = [](std::uint8_t c, std::uint8_t alpha) { return c * alpha / 255; };
        return std::max({std::abs(pre(p.r, p.a) - pre(q.r, q.a)), std::abs(pre(p.g, p.a) - pre(q.g, q.a)),
                         std::abs(pre(p.b, p.a) - pre(q.b, q.a)), std::abs(p.a - q.a)});
    };
    // (Steep edges step between any two columns, so the seam is held to the inside's measure.)
    auto steppedRows = [&](const Texture& t, int at) {
        const int a1 = (at + w - 2) % w, a0 = (at + w - 1) % w, b0 = at, b1 = (at + 1) % w;
        int rows = 0;
        for (int y = 0; y < h; ++y) {
            Color32 l1 = ArtLevelsPixel(t, a1, y), l0 = ArtLevelsPixel(t, a0, y), r0 = ArtLevelsPixel(t, b0, y), r1 = ArtLevelsPixel(t, b1, y);
            rows += diff(l1, l0) < 16 && diff(r0, r1) < 16 && diff(l0, r0) > 48;
        }
        return rows;
    };
    // The cave's ceiling hangs down from the top of its layers.
    const std::set<std::string> hanging{"cave"};
    for (const PlaceArt& place : CampaignPlaces())
        for (int i = 0; i < kPlaceLayerCount; ++i) {
            const auto layer = static_cast<PlaceLayer>(i);
            Canvas c(w, h, kQuarter);
            place.paint(c, layer);
            Texture t = c.ToTexture();
            SCOPED_TRACE(std::string(place.id) + "/" + PlaceLayerName(layer));
            for (int x = 0; x < w; x += 7) {
                EXPECT_EQ(ArtLevelsPixel(t, x, h - 1).a, 255);  // no gaps below, whatever scrolls past
                if (layer == PlaceLayer::Sky) {
                    EXPECT_EQ(ArtLevelsPixel(t, x, h / 3).a, 255);
                } else if (!hanging.count(place.id)) {
                    EXPECT_EQ(ArtLevelsPixel(t, x, 0).a, 0);
                }
                if (layer == PlaceLayer::Ground) {
                    EXPECT_EQ(ArtLevelsPixel(t, x, groundTop).a, 0);
                    EXPECT_EQ(ArtLevelsPixel(t, x, groundLine).a, 255);  // the friends stand on it
                }
            }
            const int inside = std::max({steppedRows(t, w / 4), steppedRows(t, w / 2), steppedRows(t, w * 3 / 4)});
            EXPECT_LE(steppedRows(t, 0), inside + h / 100);
        }
}

TEST(ArtLevels, PathThicknessRunsAlongItsWholeLength) {
    Shape p = kit::TaperPath({{0, 0}, {100, 0}, {100, 100}}, 20, 4);
    EXPECT_NEAR(p({0, 0}), -10, 0.01f);       // half of 20 at the start
    EXPECT_NEAR(p({100, 0}), -6, 0.01f);      // halfway along the length: half of 12
    EXPECT_NEAR(p({100, 100}), -2, 0.01f);    // half of 4 at the end
    EXPECT_NEAR(p({50, 30}), 30 - 8, 0.01f);  // beside the first segment, a quarter of the way: 16 thick
    EXPECT_GT(kit::Nothing()({0, 0}), 1e6f);  // an empty start for a union covers nothing
    Shape u = Union(kit::Nothing(), Circle({5, 5}, 1));
    EXPECT_NEAR(u({5, 5}), -1, 1e-4f);
    EXPECT_NEAR(u.bounds.x0, 4, 1e-4f);
}

}  // namespace
}  // namespace zedu::art

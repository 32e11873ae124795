#pragma once
// A board on a headless engine: nine tiles under a UIPuzzleCore, stepped by hand.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/sprite.h"
#include "platform/object/scene.h"
#include "platform/time/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/object/rect_transform.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/puzzle_solver.h"
#include "screens/ui_puzzle_core.h"
#include "support/test_engine.h"

namespace zedu {

// The board's private state, for checks the callbacks cannot show.
struct PuzzleCoreAccess {
    static const auto& Grid(const UIPuzzleCore& c) { return c.puzzleBlocks; }
    static PuzzleBlock* Gap(const UIPuzzleCore& c) { return c.emptyBlock.Get(); }
    static int Moves(const UIPuzzleCore& c) { return c.moves; }
    static Vec2 LastSwapPos(const UIPuzzleCore& c) { return c.lastSwapPos; }
    static int ShuffleCount(int level) { return UIPuzzleCore::GetShuffleCount(level); }
};

namespace test {

// A picture whose every pixel names its own coordinates.
inline Color32 CoordinatePixel(int x, int y) {
    return {static_cast<std::uint8_t>(x & 255), static_cast<std::uint8_t>(y & 255),
            static_cast<std::uint8_t>((x >> 8) | ((y >> 8) << 4)), 255};
}
inline SpritePtr CoordinatePicture(int w, int h) {
    auto tex = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) tex->SetPixel(x, y, CoordinatePixel(x, y));
    return Sprite::FromTexture(tex, "coordinates");
}

// One frame is 1/32 s, so a slide of 0.1 s lands exactly on the fourth frame after the tap.
constexpr float kFrame = 1.0f / 32.0f;
constexpr int kFramesToLand = 4;

class PuzzleBoard {
public:
    // `build` may lay the tiles out differently; by default they are direct children.
    explicit PuzzleBoard(std::uint32_t seed = 7,
                         std::function<std::vector<GameObject*>(Scene&, Transform*)> build = nullptr)
        : engine_(nullptr, seed) {
        Scene& scene = engine_.scene();
        GameObject* board = scene.CreateUIObject("Board");
        core = board->AddComponent<UIPuzzleCore>();
        if (build) {
            tileObjects = build(scene, board->transform());
        } else {
            for (int k = 0; k < 9; ++k) tileObjects.push_back(AddTile(scene, board->transform(), k));
        }
        for (GameObject* go : tileObjects) tiles.push_back(go->GetComponent<PuzzleBlock>());
        Step();
    }

    static GameObject* AddTile(Scene& scene, Transform* parent, int k) {
        GameObject* go = scene.CreateUIObject("Tile" + std::to_string(k), parent);
        go->rectTransform()->sizeDelta = {188, 188};
        go->AddComponent<Image>();
        go->AddComponent<Button>();
        go->AddComponent<PuzzleBlock>();
        return go;
    }

    void Deal(int level, SpritePtr picture = CoordinatePicture(30, 30)) {
        moveEvents.clear();
        completeEvents.clear();
        core->Init(level, std::move(picture), [this](int m) { moveEvents.push_back(m); },
                   [this](int m) { completeEvents.push_back(m); });
    }

    void Step(int frames = 1) { engine_.Steps(frames, kFrame); }
    void Settle() { Step(kFramesToLand + 1); }

    // Taps the tile standing in `cell` (y * 3 + x), as the player would.
    void TapCell(int cell) { ASSERT_TRUE(TileAt(cell)->GetComponent<Button>()->Click()); }
    PuzzleBlock* TileAt(int cell) const { return PuzzleCoreAccess::Grid(*core)[cell % 3][cell / 3].Get(); }
    int TileIndex(const PuzzleBlock* b) const {
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i] == b) return static_cast<int>(i);
        return -1;
    }
    Image* GapImage() const { return tiles.back()->GetComponent<Image>(); }
    Vec2 PositionOf(int tile) const { return tileObjects[tile]->rectTransform()->anchoredPosition; }

    // Cell -> tile, read from the grid after checking that tiles and grid agree.
    Arrangement State() const {
        Arrangement a{};
        std::array<bool, 9> seen{};
        for (int c = 0; c < 9; ++c) {
            const PuzzleBlock* b = TileAt(c);
            const int t = TileIndex(b);
            EXPECT_GE(t, 0) << "cell " << c << " holds no tile of the board";
            if (t < 0) return Solved();
            EXPECT_FALSE(seen[t]) << "tile " << t << " stands in two cells";
            seen[t] = true;
            EXPECT_EQ(b->x(), c % 3);
            EXPECT_EQ(b->y(), c / 3);
            a[c] = static_cast<std::uint8_t>(t);
        }
        return a;
    }

    // Every tile is on screen where its coordinates say.
    void ExpectSettled() const {
        for (std::size_t t = 0; t < tiles.size(); ++t)
            EXPECT_TRUE(PositionOf(static_cast<int>(t)) == PuzzleBlock::GetPos(tiles[t]->x(), tiles[t]->y()))
                << "tile " << t << " is off its cell";
    }

    // Plays the solver's taps, letting each slide land.
    void SolveByTaps(std::size_t leave = 0) {
        std::vector<int> taps = PuzzleSolver::Get().Solution(State());
        for (std::size_t i = 0; i + leave < taps.size(); ++i) {
            TapCell(taps[i]);
            Settle();
        }
    }

    TestEngine& engine() { return engine_; }

    UIPuzzleCore* core = nullptr;
    std::vector<GameObject*> tileObjects;
    std::vector<PuzzleBlock*> tiles;
    std::vector<int> moveEvents;
    std::vector<int> completeEvents;

private:
    TestEngine engine_;
};

}  // namespace test
}  // namespace zedu

// The sliding puzzle's board: a framed 3 x 3 grid of tiles under a UIPuzzleCore.
#include <string>

#include "app/scene_parts.h"
#include "app/theme.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/ui_puzzle_core.h"

namespace zedu {
namespace {

constexpr float kTileSize = 188;  // leaves an 8-unit seam between the 196-unit cells
constexpr float kBoardSize = 3 * PuzzleBlock::kCellSpacing + 36;

}  // namespace

GameObject* BuildPuzzleBoard(Transform* parent) {
    Scene& scene = *Scene::Current();
    Image* frame = theme::MakeShape(scene, parent, "Board", {{0.5f, 0.5f}, {0, 0}, {kBoardSize, kBoardSize}},
                                    theme::kPuzzleFrame, theme::kRadiusMedium);
    GameObject* board = frame->gameObject();
    board->AddComponent<UIPuzzleCore>();
    for (int k = 0; k < 9; ++k) {
        GameObject* tile = scene.CreateUIObject("Tile" + std::to_string(k), board->transform());
        // Placed on its home cell already; every deal sets the positions anew.
        tile->rectTransform()->Place({0.5f, 0.5f}, PuzzleBlock::GetPos(k % 3, 2 - k / 3), {kTileSize, kTileSize});
        auto* image = tile->AddComponent<Image>();
        image->cornerRadius = theme::kRadiusSmall;
        image->raycastTarget = true;
        tile->AddComponent<Button>();
        tile->AddComponent<PuzzleBlock>();
    }
    return board;
}

}  // namespace zedu

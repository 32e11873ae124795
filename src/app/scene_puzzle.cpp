// The sliding puzzle, from content/UI: the puzzle screen (UIPuzzle.json) with its level list
// (one UI/Puzzle/ButtonPuzzleLevel.json a level), its game view and the block in front of
// both; the game view's board is UI/Puzzle/Board.json. Every button has a fixed name, so a
// scenario or a test taps it by its path.
#include "app/scene_parts.h"
#include "platform/res/resources.h"

namespace zedu {

GameObject* BuildPuzzleBoard(Transform* parent) { return Instantiate("UI/Puzzle/Board", parent); }

void BuildPuzzlePanels(SceneContext& ctx) { Instantiate("UI/UIPuzzle", ctx.canvas); }

}  // namespace zedu

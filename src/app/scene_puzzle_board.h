#pragma once
// Layout of the sliding puzzle board, and the test scene that shows one.
namespace zedu {

class GameObject;
class Transform;

// The board: a framed 3 x 3 grid of tapable tiles under a UIPuzzleCore, centred on its
// anchor. Tiles are named Tile0..Tile8 in reading order.
GameObject* BuildPuzzleBoard(Transform* parent);

// Registered template path of the board test scene.
inline constexpr const char* kPuzzleBoardTestTemplate = "Puzzle/BoardTest";
GameObject* BuildPuzzleBoardTest(Transform* parent);

}  // namespace zedu

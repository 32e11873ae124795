#pragma once
// The puzzle board on its own screen, driven by a PuzzleBoardDemo: the board as the game
// lays it out, the whole picture above it, the move count, and buttons to deal again and
// to go on to the next picture.
namespace zedu {

class GameObject;
class Transform;

namespace test {

// Registered template path of the board test scene.
inline constexpr const char* kPuzzleBoardTestTemplate = "Puzzle/BoardTest";
GameObject* BuildPuzzleBoardTest(Transform* parent);
// Registers the scene under kPuzzleBoardTestTemplate.
void RegisterPuzzleBoardTest();

}  // namespace test
}  // namespace zedu

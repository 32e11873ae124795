/*
 * Runs a puzzle board by itself: a deal loads the picture, fills the labels and hands the board
 * two callbacks, through which moves and completion come back to the labels.
 */
#include "support/puzzle_board_demo.h"

#include <cstdio>

#include "platform/res/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/ui_puzzle_core.h"

namespace zedu::test {

std::string PuzzleBoardDemo::PicturePath(int n) {
    char path[32];
    std::snprintf(path, sizeof path, "Puzzle/Pictures/%02d", n);
    return path;
}

void PuzzleBoardDemo::Start() { Deal(); }

void PuzzleBoardDemo::Deal() {
    // Without a board nothing is dealt and the labels keep their text.
    if (!board) return;
    SpritePtr sprite = Resources::LoadSprite(PicturePath(picture));
    if (sampleImage) sampleImage->SetSprite(sprite);
    if (labelTitle) labelTitle->SetText("Picture " + std::to_string(picture) + " - Level " + std::to_string(level));
    if (labelStatus) labelStatus->SetText("Tap a tile next to the gap");
    // Clears the count left by the previous deal before the board gets its callbacks.
    OnMoveEvent(0);
    board->Init(level, sprite, Bind(this, &PuzzleBoardDemo::OnMoveEvent), Bind(this, &PuzzleBoardDemo::OnCompleteEvent));
}

void PuzzleBoardDemo::NextPicture() {
    // Wraps within 1 to kPictureCount: 3 gives 4, and 10 % 10 + 1 gives 1.
    picture = picture % kPictureCount + 1;
    level = picture;
    Deal();
}

void PuzzleBoardDemo::OnMoveEvent(int moves) {
    if (labelMoves) labelMoves->SetText("Moves: " + std::to_string(moves));
}

void PuzzleBoardDemo::OnCompleteEvent(int moves) {
    if (labelStatus) labelStatus->SetText("Solved in " + std::to_string(moves) + (moves == 1 ? " move!" : " moves!"));
}

}  // namespace zedu::test

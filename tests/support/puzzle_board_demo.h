#pragma once
// Drives the board test scene: deals a picture, counts moves, re-deals and steps through
// the pictures and levels. The puzzle screen does this in the game; this is the board on
// its own, for tests.
#include <string>

#include "platform/object/component.h"
#include "platform/object/object.h"

namespace zedu {

class Image;
class Label;
class UIPuzzleCore;

namespace test {

class PuzzleBoardDemo : public Component {
public:
    static constexpr int kPictureCount = 10;
    // Resource path of puzzle picture n (from 1).
    static std::string PicturePath(int n);

    int picture = 1;  // 1..kPictureCount
    int level = 1;    // deal difficulty, from 1
    Ref<UIPuzzleCore> board;
    Ref<Image> sampleImage;
    Ref<Label> labelTitle;
    Ref<Label> labelMoves;
    Ref<Label> labelStatus;

    void Start() override;
    void Deal();
    void NextPicture();

private:
    void OnMoveEvent(int moves);
    void OnCompleteEvent(int moves);
};

}  // namespace test
}  // namespace zedu

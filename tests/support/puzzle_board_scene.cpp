/*
 * Builds the board test screen in code and registers it as a template. The root object carries the
 * PuzzleBoardDemo, and each widget is stored in its fields as it is made, so the demo can update
 * them later. The two buttons call back into the same demo to deal again or move on.
 */
#include "support/puzzle_board_scene.h"

#include "app/scene_parts.h"
#include "app/theme.h"
#include "platform/object/rect_transform.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "screens/ui_puzzle_core.h"
#include "support/puzzle_board_demo.h"

namespace zedu::test {

using namespace theme;

GameObject* BuildPuzzleBoardTest(Transform* parent) {
    // Dereferenced unchecked, so a scene has to be current before this is called.
    Scene& s = *Scene::Current();
    GameObject* root = s.CreateUIObject("PuzzleBoardTest", parent);
    root->rectTransform()->Stretch();
    auto* demo = root->AddComponent<PuzzleBoardDemo>();
    Transform* t = root->transform();
    MakeBackground(s, t);

    demo->labelTitle = MakeTitle(s, t, "Title", "Picture Puzzle", {{0.5f, 1}, {0, -110}, {1000, 110}});

    GameObject* sampleFrame = MakePanel(s, t, "SampleFrame", {{0.5f, 1}, {0, -330}, {260, 260}}, kDusk, kRadiusMedium);
    demo->sampleImage = MakeShape(s, sampleFrame->transform(), "Sample", {{0.5f, 0.5f}, {0, kLip / 2}, {228, 228}},
                                  Color::Hex(0xFFFFFF), kRadiusSmall);

    GameObject* board = BuildPuzzleBoard(t);
    // Scaled up to fill the width; the board keeps its own 196-unit cells inside.
    board->rectTransform()->anchoredPosition = {0, 20};
    // Scales the whole board, so a 196-unit cell covers 196 * 1.4 = 274.4 units of the screen.
    board->transform()->SetLocalScale({1.4f, 1.4f, 1});
    // Deal returns early while this is empty, so it has to be set before the first deal.
    demo->board = board->GetComponent<UIPuzzleCore>();

    demo->labelMoves = MakeLabel(s, t, "Moves", "Moves: 0", {{0.5f, 0.5f}, {0, -480}, {900, 90}}, kFontHeading, kCream,
                                 TextAlign::Center, true);
    demo->labelStatus = MakeLabel(s, t, "Status", "Tap a tile next to the gap", {{0.5f, 0.5f}, {0, -565}, {900, 80}},
                                  kFontBody, kCream);

    // The two buttons are 490 units apart and 440 wide, which leaves a gap of 50 between them.
    Button* reset = MakeButton(s, t, "ButtonReset", "New deal", {{0.5f, 0}, {-245, 200}, {440, kButtonHeight}},
                               ButtonStyle::Secondary);
    reset->onClick.Add(Bind(demo, &PuzzleBoardDemo::Deal));
    Button* next = MakeButton(s, t, "ButtonNext", "Next picture", {{0.5f, 0}, {245, 200}, {440, kButtonHeight}});
    next->onClick.Add(Bind(demo, &PuzzleBoardDemo::NextPicture));
    return root;
}

void RegisterPuzzleBoardTest() {
    // The scene argument is ignored; the builder takes Scene::Current() instead.
    Templates::Register(kPuzzleBoardTestTemplate, [](Scene&, Transform* parent) { return BuildPuzzleBoardTest(parent); });
}

}  // namespace zedu::test

/*
 * Builds the sliding puzzle's board in code, and around it a full-screen scene for trying it out.
 * Small helpers make plain UI objects, labels and buttons; BuildPuzzleBoard lays nine tappable
 * tiles on a frame, and BuildPuzzleBoardTest adds a title, a sample picture, two text lines and
 * two buttons. The test scene hands its labels, sample image and board core to a PuzzleBoardDemo
 * on its root, and the buttons call back into that demo. Both builders work in the current scene,
 * so one must exist before they are called.
 */
#include "app/scene_puzzle_board.h"

#include <string>

#include "app/puzzle_board_demo.h"
#include "app/scene_parts.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/object/rect_transform.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/ui_puzzle_core.h"

namespace zedu {
namespace {

constexpr float kTileSize = 188;    // leaves an 8-unit seam between the 196-unit cells
// With 196-unit cells this is 3 * 196 + 36 = 624: the frame shows 18 units beyond the outer cells,
// and 22 beyond the smaller tiles.
constexpr float kBoardSize = 3 * PuzzleBlock::kCellSpacing + 36;

const Color kBackground = Color::Hex(0xFDF0D5);
const Color kFrame = Color::Hex(0x2E4057);
const Color kInk = Color::Hex(0x2E4057);
const Color kButton = Color::Hex(0xF4A259);
const Color kButtonAlt = Color::Hex(0x5B8E7D);

GameObject* Ui(Scene& scene, const std::string& name, Transform* parent) { return scene.CreateUIObject(name, parent); }

Label* AddLabel(Scene& scene, const std::string& name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size,
                int fontSize, const std::string& text) {
    GameObject* go = Ui(scene, name, parent);
    go->rectTransform()->Place(anchor, pos, size);
    auto* label = go->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = kInk;
    // Size decides the weight: the title (72) and the move count (60) come out bold, the status
    // line (44) does not.
    label->bold = fontSize >= 60;
    label->SetText(text);
    return label;
}

// The position is measured from the middle of the parent's bottom edge, so a positive y moves the
// button up into view.
Button* AddButton(Scene& scene, const std::string& name, Transform* parent, Vec2 pos, Color color,
                  const std::string& text) {
    GameObject* go = Ui(scene, name, parent);
    go->rectTransform()->Place({0.5f, 0}, pos, {440, 130});
    auto* image = go->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = 40;
    image->raycastTarget = true;
    auto* button = go->AddComponent<Button>();
    Label* label = AddLabel(scene, "Label", go->transform(), {0.5f, 0.5f}, {0, 0}, {420, 110}, 50, text);
    // AddLabel has just set dark ink and, at size 50, a regular weight; both are overridden here,
    // so these lines must follow the call.
    label->color = Color::Hex(0xFFFFFF);
    label->bold = true;
    return button;
}

}  // namespace

GameObject* BuildPuzzleBoard(Transform* parent) {
    Scene& scene = *Scene::Current();
    GameObject* board = Ui(scene, "Board", parent);
    board->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {kBoardSize, kBoardSize});
    auto* frame = board->AddComponent<Image>();
    frame->color = kFrame;
    frame->cornerRadius = 32;
    board->AddComponent<UIPuzzleCore>();
    for (int k = 0; k < 9; ++k) {
        // k runs in reading order, while the row passed to GetPos counts up from the bottom: k = 5
        // gives column 5 % 3 = 2 and row 2 - 5 / 3 = 1, the right end of the middle row.
        GameObject* tile = Ui(scene, "Tile" + std::to_string(k), board->transform());
        // Placed on its home cell already; every deal sets the positions anew.
        tile->rectTransform()->Place({0.5f, 0.5f}, PuzzleBlock::GetPos(k % 3, 2 - k / 3), {kTileSize, kTileSize});
        auto* image = tile->AddComponent<Image>();
        image->cornerRadius = 14;
        image->raycastTarget = true;
        tile->AddComponent<Button>();
        tile->AddComponent<PuzzleBlock>();
    }
    return board;
}

GameObject* BuildPuzzleBoardTest(Transform* parent) {
    Scene& scene = *Scene::Current();
    GameObject* root = Ui(scene, "PuzzleBoardTest", parent);
    root->rectTransform()->Stretch();
    root->AddComponent<Image>()->color = kBackground;
    auto* demo = root->AddComponent<PuzzleBoardDemo>();
    Transform* t = root->transform();

    demo->labelTitle = AddLabel(scene, "Title", t, {0.5f, 1}, {0, -110}, {1000, 110}, 72, "Picture Puzzle");

    GameObject* sampleFrame = Ui(scene, "SampleFrame", t);
    sampleFrame->rectTransform()->Place({0.5f, 1}, {0, -330}, {260, 260});
    auto* sampleBack = sampleFrame->AddComponent<Image>();
    sampleBack->color = kFrame;
    sampleBack->cornerRadius = 22;
    GameObject* sample = Ui(scene, "Sample", sampleFrame->transform());
    // 236 inside 260 leaves a 12-unit rim of the frame's colour around the sample.
    sample->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {236, 236});
    demo->sampleImage = sample->AddComponent<Image>();
    demo->sampleImage->cornerRadius = 14;

    GameObject* board = BuildPuzzleBoard(t);
    // Scaled up to fill the width; the board keeps its own 196-unit cells inside.
    board->rectTransform()->anchoredPosition = {0, 20};
    // The 624-unit frame becomes about 874 units, reaching from about -417 to 457 around the
    // centre, so the Moves label, whose top is at -435, stays clear below it.
    board->transform()->SetLocalScale({1.4f, 1.4f, 1});
    demo->board = board->GetComponent<UIPuzzleCore>();

    demo->labelMoves = AddLabel(scene, "Moves", t, {0.5f, 0.5f}, {0, -480}, {900, 90}, 60, "Moves: 0");
    demo->labelStatus = AddLabel(scene, "Status", t, {0.5f, 0.5f}, {0, -565}, {900, 80}, 44,
                                 "Tap a tile next to the gap");

    // At 440 wide and centred on -245 and 245, the two buttons leave a 50-unit gap between them.
    Button* reset = AddButton(scene, "ButtonReset", t, {-245, 200}, kButtonAlt, "New deal");
    reset->onClick.Add(Bind(demo, &PuzzleBoardDemo::Deal));
    Button* next = AddButton(scene, "ButtonNext", t, {245, 200}, kButton, "Next picture");
    next->onClick.Add(Bind(demo, &PuzzleBoardDemo::NextPicture));
    return root;
}

// Only registers the builder; the test scene is made when the template is instantiated, and in the
// scene that is current then.
void BuildPuzzleTemplates(SceneContext&) {
    // Until the puzzle screen exists, the board is shown by instantiating this template.
    Templates::Register(kPuzzleBoardTestTemplate, [](Scene&, Transform* parent) { return BuildPuzzleBoardTest(parent); });
}

}  // namespace zedu

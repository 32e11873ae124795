// The sliding puzzle: its board (a framed 3 x 3 grid of tiles under a UIPuzzleCore), the
// puzzle screen with its level list and game view, and the level button template. Every
// button has a fixed name, so a scenario or a test taps it by its path.
#include <cstdio>
#include <string>

#include "app/scene_parts.h"
#include "app/theme.h"
#include "platform/object/rect_transform.h"
#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "puzzle/puzzle_block.h"
#include "puzzle/ui_button_puzzle_level.h"
#include "puzzle/ui_puzzle.h"
#include "puzzle/ui_puzzle_core.h"
#include "ui/ui_grayscale.h"

namespace zedu {
namespace {

constexpr float kTileSize = 188;  // leaves an 8-unit seam between the 196-unit cells
constexpr float kBoardSize = 3 * PuzzleBlock::kCellSpacing + 36;

constexpr const char* kLevelButtonTemplate = "UI/Puzzle/ButtonPuzzleLevel";
constexpr Vec2 kCard{440, 440};
constexpr float kCardPicture = 396;
constexpr int kLevels = 10;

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

namespace {

using namespace theme;

Image* MakePicture(Scene& s, Transform* parent, const std::string& name, const Place& at, const std::string& picture) {
    Image* img = MakeShape(s, parent, name, at, Color{1, 1, 1, 1});
    img->SetSprite(Picture(picture));
    img->preserveAspect = true;
    return img;
}

// A dark veil over the card's picture with a sign in the middle and a caption under it.
GameObject* MakeVeil(Scene& s, Transform* card, const char* name, const char* caption) {
    Image* veil = MakeShape(s, card, name, {{0.5f, 0.5f}, {0, kLip * 0.5f}, {kCardPicture, kCardPicture}},
                            kNightDeep.WithAlpha(0.58f), kRadiusMedium);
    MakeLabel(s, veil->transform(), "Caption", caption, {{0.5f, 0.5f}, {0, -86}, {380, 50}}, kFontSmall, kCream,
              TextAlign::Center, true);
    return veil->gameObject();
}

// ---- Level button template --------------------------------------------------------------

GameObject* BuildPuzzleLevelButton(Scene& s, Transform* parent) {
    GameObject* root = MakePanel(s, parent, "ButtonPuzzleLevel", {{0.5f, 1}, {0, 0}, kCard}, kCream, kRadiusLarge);
    root->AddComponent<Button>();
    auto* button = root->AddComponent<UIButtonPuzzleLevel>();

    // The picture, grey until the level has a best result.
    Image* picture = MakeShape(s, root->transform(), "Picture", {{0.5f, 0.5f}, {0, kLip * 0.5f}, {kCardPicture, kCardPicture}},
                               Color{1, 1, 1, 1}, kRadiusMedium);
    button->iconLevel = picture;
    button->grayscale = picture->gameObject()->AddComponent<UIGrayscale>();

    // Locked by campaign progress: a lock and the campaign level that opens it.
    GameObject* lock = MakeVeil(s, root->transform(), "Lock", "Reach level");
    MakePicture(s, lock->transform(), "Icon", {{0.5f, 0.5f}, {0, 60}, {132, 132}}, "UI/Campaign/Lock");
    button->labelLevel = MakeLabel(s, lock->transform(), "Level", "0", {{0.5f, 0.5f}, {0, -150}, {300, 76}}, kFontHeading,
                                   kSun, TextAlign::Center, true);
    button->iconLock = lock;

    // Opened by a video: the play sign on a sun disc.
    GameObject* ad = MakeVeil(s, root->transform(), "Video", "Watch to play");
    Image* disc = MakeShape(s, ad->transform(), "Disc", {{0.5f, 0.5f}, {0, 40}, {150, 150}}, kSun, kRadiusPill);
    MakePicture(s, disc->transform(), "Icon", {{0.5f, 0.5f}, {6, 0}, {84, 84}}, "UI/Campaign/IconPlay");
    button->iconAd = ad;

    // The best result, a badge on the card's lower edge.
    Image* best = MakeShape(s, root->transform(), "Best", {{0.5f, 0}, {0, 4}, {210, 72}}, kSun, kRadiusPill);
    auto* bestLabel = best->gameObject()->AddComponent<Label>();
    bestLabel->fontSize = kFontBody;
    bestLabel->bold = true;
    bestLabel->color = kInk;
    bestLabel->wrap = false;
    MakeLabel(s, best->transform(), "Star", "\xE2\x98\x85", {{0, 0.5f}, {40, 2}, {48, 48}}, kFontSmall, kInk, TextAlign::Center,
              true);
    button->labelMoves = bestLabel;
    return root;
}

TemplateRegistrar g_puzzleLevelButton(kLevelButtonTemplate, [](Scene& s, Transform* parent) {
    s.BeginLoad();
    GameObject* root = BuildPuzzleLevelButton(s, parent);
    s.EndLoad();
    return root;
});

// ---- The screen ----------------------------------------------------------------------------

void BuildLevelView(SceneContext& ctx, UIPuzzle* puzzle, Transform* parent) {
    Scene& s = ctx.scene;
    GameObject* view = ctx.Stretched("Levels", parent);
    puzzle->levelContent = view;
    MakeTitle(s, view->transform(), "Title", "Puzzle", {{0.5f, 1}, {0, -170}, {700, 120}});
    MakeLabel(s, view->transform(), "Subtitle", "Slide the pieces back into the picture", {{0.5f, 1}, {0, -260}, {900, 60}},
              kFontSmall, kCream.WithAlpha(0.75f));
    puzzle->buttonClose = MakeIconButton(s, view->transform(), "ButtonClose", "\xE2\x9C\x95", {1, 1},
                                         {-kMargin - 60, -170}, ButtonStyle::Danger, 120);

    GameObject* list = s.CreateUIObject("List", view->transform());
    list->rectTransform()->Stretch({40, 190}, {-40, -330});  // clear of the banner
    auto* listImage = list->AddComponent<Image>();
    listImage->color = Color{0, 0, 0, 0};
    listImage->raycastTarget = true;  // drags anywhere in the view scroll it
    list->AddComponent<Mask>();
    auto* scroll = list->AddComponent<ScrollRect>();
    GameObject* grid = s.CreateUIObject("Grid", list->transform());
    grid->rectTransform()->Place({0.5f, 1}, {0, 0}, {1000, 2600}, {0.5f, 1});
    auto* layout = grid->AddComponent<GridLayout>();
    layout->columns = 2;
    layout->cellSize = {kCard.x, kCard.y + 30};  // room for the badge under the card
    layout->spacing = {60, 40};
    layout->paddingTop = 24;
    layout->paddingBottom = 60;
    scroll->content = grid->rectTransform();
    scroll->viewport = list->rectTransform();
    puzzle->levelScroll = scroll;
}

void BuildGameView(SceneContext& ctx, UIPuzzle* puzzle, Transform* parent) {
    Scene& s = ctx.scene;
    GameObject* view = ctx.Stretched("Game", parent);
    puzzle->puzzleContent = view;

    // The top: back, the level, reset.
    puzzle->buttonBack = MakeIconButton(s, view->transform(), "ButtonBack", "\xE2\x80\xB9", {0, 1}, {kMargin + 60, -170},
                                        ButtonStyle::Secondary, 120);
    puzzle->labelLevel = MakeTitle(s, view->transform(), "Level", "LEVEL 1", {{0.5f, 1}, {0, -170}, {620, 120}});
    puzzle->buttonReset = MakeIconButton(s, view->transform(), "ButtonReset", "\xE2\x86\xBB", {1, 1},
                                         {-kMargin - 60, -170}, ButtonStyle::Primary, 120);

    // The whole picture to aim for, beside the best result and the moves of this game.
    GameObject* card = MakePanel(s, view->transform(), "Info", {{0.5f, 1}, {0, -520}, {940, 420}});
    GameObject* frame = MakePanel(s, card->transform(), "Sample", {{0, 0.5f}, {200, 6}, {340, 340}}, kDusk, kRadiusMedium);
    Image* sample = MakeShape(s, frame->transform(), "Image", {{0.5f, 0.5f}, {0, kLip * 0.5f}, {312, 312}}, Color{1, 1, 1, 1},
                              kRadiusSmall);
    puzzle->sampleImage = sample;
    MakeLabel(s, card->transform(), "Goal", "Make the picture whole", {{0, 0.5f}, {650, 120}, {520, 60}}, kFontSmall, kInkSoft);
    puzzle->labelHighscore = MakeLabel(s, card->transform(), "Highscore", "Highscore: 0", {{0, 0.5f}, {650, 30}, {520, 80}},
                                       kFontHeading - 8, kSunShade, TextAlign::Center, true);
    Image* movesPill = MakeShape(s, card->transform(), "MovesPill", {{0, 0.5f}, {650, -90}, {440, 110}}, kDusk, kRadiusPill);
    puzzle->labelMoves = MakeLabel(s, movesPill->transform(), "Moves", "Moves: 0", {{0.5f, 0.5f}, {0, 2}, {420, 100}},
                                   kFontHeading - 8, kCream, TextAlign::Center, true);

    GameObject* spot = s.CreateUIObject("BoardSpot", view->transform());
    spot->rectTransform()->Place({0.5f, 0.5f}, {0, kPuzzleBoardY}, {kBoardSize, kBoardSize});
    puzzle->puzzleCore = BuildPuzzleBoard(spot->transform())->GetComponent<UIPuzzleCore>();
}

}  // namespace

void BuildPuzzlePanels(SceneContext& ctx) {
    Scene& s = ctx.scene;
    GameObject* content = nullptr;
    GameObject* root = ctx.PanelRoot("UIPuzzle", &content);
    auto* puzzle = root->AddComponent<UIPuzzle>();
    puzzle->content = content;
    puzzle->levelButtonTemplate = kLevelButtonTemplate;
    for (int n = 1; n <= kLevels; ++n) {
        char path[32];
        std::snprintf(path, sizeof path, "Puzzle/Pictures/%02d", n);
        puzzle->levelSprites.push_back(Picture(path));
    }

    MakeBackground(s, content->transform());
    BuildLevelView(ctx, puzzle, content->transform());
    BuildGameView(ctx, puzzle, content->transform());

    // In front of both views: holds the celebration and keeps taps off the board meanwhile.
    GameObject* block = ctx.Stretched("Block", content->transform());
    auto* veil = block->AddComponent<Image>();
    veil->color = Color{0, 0, 0, 0};  // the celebration brings its own dimming
    veil->raycastTarget = true;
    block->SetActive(false);
    puzzle->blockContent = block;
}

}  // namespace zedu

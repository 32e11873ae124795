#pragma once
// Scene construction, one builder per subsystem. BuildGameScene calls them in order; the
// order of the panels under the canvas is their draw order (later ones in front).
#include <string>

#include "platform/object/scene.h"

namespace zedu {

struct SceneContext {
    Scene& scene;
    Transform* canvas = nullptr;  // the UI root, 1080 x 1920
    // Makes a UI object under `parent` that fills it.
    GameObject* Stretched(const std::string& name, Transform* parent) const;
    // Makes a panel object under the canvas with a hidden "Content" child that fills it.
    GameObject* PanelRoot(const std::string& name, GameObject** contentOut) const;
};

// Builds the whole game scene (between BeginLoad and EndLoad, so every Awake sees its fields).
void BuildGameScene(Scene& scene);

// Subsystem builders.
void BuildCoreObjects(SceneContext& ctx);   // launcher, cameras, canvas, panel manager + backdrop
void BuildLoadingPanel(SceneContext& ctx);  // the loading screen
void BuildHomePanels(SceneContext& ctx);    // the home hub and the level list
void BuildOutfitPanels(SceneContext& ctx);  // the wardrobe
void BuildLevelPanels(SceneContext& ctx);   // the in-level HUD, the lose card and the revive offer
void BuildResultPanels(SceneContext& ctx);  // the win ribbon, the settings and the rating card
void BuildPuzzlePanels(SceneContext& ctx);  // the puzzle screen: level list, game view, celebration overlay
void BuildParentalGate(SceneContext& ctx);  // the grown-ups' question, in front of every screen that links out
void BuildAds(SceneContext& ctx);           // ads, remote values, analytics, the reward panel, the ad overlay
void BuildWidgets(SceneContext& ctx);       // audio, the cutout and the toast (in front of every panel)

// The sliding puzzle's board (content/UI/Puzzle/Board.json): a framed 3 x 3 grid of tapable
// tiles under a UIPuzzleCore, centred on its parent's anchor (or the scene root's). Tiles are
// Tile0..Tile8 in reading order.
GameObject* BuildPuzzleBoard(Transform* parent);

}  // namespace zedu

/*
 * Builds the whole scene in one pass, handing the same SceneContext to each group's builder in
 * turn, so the order of the calls decides which panels lie in front.
 */
#include "app/scene_parts.h"

#include "platform/object/rect_transform.h"

namespace zedu {

GameObject* SceneContext::Stretched(const std::string& name, Transform* parent) const {
    GameObject* go = scene.CreateUIObject(name, parent);
    go->rectTransform()->Stretch();
    return go;
}

GameObject* SceneContext::PanelRoot(const std::string& name, GameObject** contentOut) const {
    GameObject* root = Stretched(name, canvas);
    GameObject* content = Stretched("Content", root->transform());
    // Only the content is switched off: the root stays active, so a component placed on the root
    // is not hidden along with the panel.
    content->SetActive(false);
    if (contentOut) *contentOut = content;
    return root;
}

void BuildGameScene(Scene& scene) {
    scene.BeginLoad();
    SceneContext ctx{scene};
    BuildCoreObjects(ctx);
    // Panels, back to front.
    BuildLoadingPanel(ctx);
    BuildHomePanels(ctx);
    BuildOutfitPanels(ctx);
    BuildLevelPanels(ctx);
    BuildResultPanels(ctx);
    BuildPuzzlePanels(ctx);
    BuildParentalGate(ctx);
    BuildAds(ctx);
    BuildWidgets(ctx);  // last: its panels lie in front
    scene.EndLoad();
}

}  // namespace zedu

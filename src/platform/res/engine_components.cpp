// The engine layer's own component types. They are registered here rather than beside each
// type because the registry sits above them in the layering (it reads pictures through
// Resources).
#include "platform/anim/clip_player.h"
#include "platform/anim/skeleton_animation.h"
#include "platform/anim/skeleton_view.h"
#include "platform/anim/timeline_player.h"
#include "platform/gfx/camera.h"
#include "platform/gfx/sprite_renderer.h"
#include "platform/res/component_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/horizontal_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_rect.h"

namespace zedu {

void RegisterEngineComponents() {
    RegisterComponent<Button>("Button");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<ClipPlayer>("ClipPlayer");
    RegisterComponent<FocusRing>("FocusRing");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<HorizontalLayout>("HorizontalLayout");
    RegisterComponent<Image>("Image");
    RegisterComponent<Label>("Label");
    RegisterComponent<Mask>("Mask");
    RegisterComponent<ProgressBar>("ProgressBar");
    RegisterComponent<ScrollRect>("ScrollRect");
    RegisterComponent<SkeletonAnimation>("SkeletonAnimation");
    RegisterComponent<SkeletonView>("SkeletonView");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<TimelinePlayer>("TimelinePlayer");
}

}  // namespace zedu

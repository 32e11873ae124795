// The engine layer's own component types. They register here rather than in their own .cpp
// because the registry sits above them in the layering (it reads pictures through Resources);
// game types register in their own .cpp.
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

ZEDU_REGISTER_COMPONENT(Button);
ZEDU_REGISTER_COMPONENT(Camera);
ZEDU_REGISTER_COMPONENT(ClipPlayer);
ZEDU_REGISTER_COMPONENT(FocusRing);
ZEDU_REGISTER_COMPONENT(GridLayout);
ZEDU_REGISTER_COMPONENT(HorizontalLayout);
ZEDU_REGISTER_COMPONENT(Image);
ZEDU_REGISTER_COMPONENT(Label);
ZEDU_REGISTER_COMPONENT(Mask);
ZEDU_REGISTER_COMPONENT(ProgressBar);
ZEDU_REGISTER_COMPONENT(ScrollRect);
ZEDU_REGISTER_COMPONENT(SkeletonAnimation);
ZEDU_REGISTER_COMPONENT(SkeletonView);
ZEDU_REGISTER_COMPONENT(SpriteRenderer);
ZEDU_REGISTER_COMPONENT(TimelinePlayer);

// Called by the registry so that the linker keeps this file (the engine is a static library).
void KeepEngineComponents() {}

}  // namespace zedu

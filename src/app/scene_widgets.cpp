// The shared widgets and the audio object: GameAudio with its table, and two documents: the
// cutout transition and the toast. The two panels lie in front of every other panel, so this
// builder runs after the others.
#include "app/scene_parts.h"
#include "audio/audio_table.h"
#include "audio/game_audio.h"
#include "platform/res/resources.h"

namespace zedu {
namespace {

void BuildAudio(SceneContext& ctx) {
    auto* audio = ctx.scene.CreateGameObject("GameAudio")->AddComponent<GameAudio>();
    audio->listAudioData = AudioTable::Load();
}

}  // namespace

void BuildWidgets(SceneContext& ctx) {
    BuildAudio(ctx);
    // content/UI/UICutout.json: the hole is the panel's content, a square Mask that draws
    // nothing itself; the overlay inside it is drawn only outside it, and is big enough to
    // cover any window around the canvas wherever the hole is, so a hole of size 0 leaves the
    // whole screen covered. It takes taps: none reach the level while it closes.
    Instantiate("UI/UICutout", ctx.canvas);
    // content/UI/UIWidget.json: the toast's pill and message, and its 2 s clip: pops up (a
    // small overshoot), holds, and fades away.
    Instantiate("UI/UIWidget", ctx.canvas);
    // content/UI/FocusRing.json: the keyboard focus's frame, in front of everything.
    Instantiate("UI/FocusRing", ctx.canvas);
}

}  // namespace zedu

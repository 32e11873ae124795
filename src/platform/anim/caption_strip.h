#pragma once
// The standard caption strip: a dark rounded band across the lower part of the screen with
// the story's words in large white type, hidden until a timeline shows a caption. Levels that
// want a different look author their own and name it in the player's fields or the asset.
#include "platform/object/scene.h"

namespace zedu {

class Label;
class TimelinePlayer;

class CaptionStrip {
public:
    static constexpr float kHeight = 250;

    // Makes "Captions" (the strip) with "Captions/Text" (its label) under `parent`, a UI
    // object, its lower edge `bottom` canvas units above the parent's; `player`, when given,
    // shows its captions there.
    static GameObject* Create(Scene& scene, Transform* parent, TimelinePlayer* player = nullptr, float bottom = 420);
    static Label* LabelOf(GameObject* strip);
};

}  // namespace zedu

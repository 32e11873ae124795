#pragma once
// The supporting characters of the campaign (the owl, the duck, the baker, the sun...),
// drawn like Zedu and Duzozi: round soft shapes, the ink outline, big eyes with a
// highlight and rosy cheeks, so that they belong on stage with the friends.
//
// Each is designed as the parts of a skeleton: bones at design points and part pictures
// hanging on them, in draw order (back to front). Design units are skeleton units with y
// running down and the feet (or the bottom) at (0, 0); an ordinary creature (a duck, a
// goat) is about 220 units tall, half of Zedu, a small one (a duckling, a bee) about 110,
// the people and the sun and moon about as tall as Zedu (440).
//
// The bones a creature may have, by name (clips move them by these names):
//   root      at (0, 0)
//   body      at (0, 0), under root: every other bone hangs on it, so a hop that scales it
//             squashes the whole creature onto its feet
//   head      the neck (a nod turns about it); face: the middle of the face, under head,
//             carrying the swappable eyes and mouth (a shake slides it from side to side)
//   wing_left, wing_right; arm_left, arm_right; claw_left, claw_right   at the shoulders
//   foot_left, foot_right; tail; fin (a flipper); rays (the sun's rays, turning)
//   zzz       above the head: the "z" of a sleeping creature
// "left" is the picture's left.
//
// Faces: slot Eyes shows eyes_open, eyes_closed, eyes_happy or eyes_wide; slot Mouth shows
// mouth_smile, mouth_open, mouth_o or mouth_flat (a beak or a bill for the birds).
#include <functional>
#include <string>
#include <vector>

#include "art/canvas.h"

namespace zedu::art {

// What a creature can do, beyond what they all do: flyers flap and fly, swimmers swim and
// leap, people talk and wave. The sun and the moon hang in the sky.
enum CreatureKind : unsigned { kWalker = 0, kFlyer = 1, kSwimmer = 2, kPerson = 4, kSkyFace = 8 };

struct CreatureBone {
    std::string name, parent;  // the root has no parent
    V at;                      // design point (y down)
};

struct CreaturePart {
    std::string slot, attachment, bone;
    std::function<void(Canvas&)> draw;  // in design units, on a canvas framing the creature
    bool shown = true;                  // the slot's setup attachment
};

struct CreatureArt {
    std::string name;  // the file name: content/Skeletons/Creatures/<name>.json
    unsigned kind = kWalker;
    // 0 faces the player; -1 is seen from the side, facing left (a nod dips its nose).
    float facing = 0;
    float pixels = 1;  // picture pixels per design unit (big ones are drawn a little coarser)
    std::vector<CreatureBone> bones;  // parents first
    std::vector<CreaturePart> parts;  // back to front
};

// Every supporting character, in a fixed order.
const std::vector<CreatureArt>& Creatures();

}  // namespace zedu::art

#pragma once
// Zedu and Duzozi, drawn one way everywhere: the round friends of the loading screen. Zedu
// is a sunny orange round fellow with two round ears; Duzozi a mint-green round friend with
// a leaf sprout on top. Both have a cream belly, big eyes, rosy cheeks and an ink outline.
//
// The parts (head, body, limb, hand, foot) each draw in the box or between the points they
// are given, so the same design serves a whole figure in a picture and the separate
// pictures of a skeleton's parts. All sizes are canvas design units.
#include <optional>

#include "art/canvas.h"

namespace zedu::art {

enum class Who { Zedu, Duzozi };

// A character's colours.
struct Look {
    Rgba body;    // the fur or skin
    Rgba belly;   // the lighter patch on the front
    Rgba detail;  // Zedu's inner ears; Duzozi's leaves
    Rgba stem;    // Duzozi's sprout stem (Zedu: unused)
    Rgba cheek;
};
const Look& LookOf(Who who);
// The outline and eye colour of both.
inline const Rgba kCharacterInk = Hex(0x2B2350);

enum class Mouth {
    Own,    // the character's usual one: Zedu's grin, Duzozi's open smile
    Smile,  // a closed smiling line
    Open,   // an open smile with a tongue
    Oh,     // a small round "oh" of wonder
    Flat,   // a short straight line: unsure, or waiting
};

struct Face {
    float lookX = 0;          // where the pupils point, -1 (left) .. 1 (right)
    float lookY = 0;          // -1 up .. 1 down
    Mouth mouth = Mouth::Own;
    bool eyesClosed = false;  // happy, upturned closed eyes
};

// ---- parts ------------------------------------------------------------------------------

// The round head with the face, Zedu's ears or Duzozi's sprout, fitted into `box` (which
// holds the ears or the sprout and the outline) and centred in it; turned by `radians`
// about the box's centre. With `belly` it is the round head-and-body of the logo.
void DrawHead(Canvas& c, Who who, const Box& box, const Face& face = {}, float radians = 0, bool belly = false);
// The parts below are in the character's own colour unless given another (a shirt's, a
// shoe's), always with the ink outline.
// A round torso with the belly patch, filling `box` (a `fill` covers the belly too).
void DrawBody(Canvas& c, Who who, const Box& box, float radians = 0, std::optional<Rgba> fill = {});
// An arm or a leg from `from` to `to`, `width` thick at `from` and a little thinner at `to`.
void DrawLimb(Canvas& c, Who who, V from, V to, float width, std::optional<Rgba> fill = {});
// A round hand (or paw) of radius `r` at `at`.
void DrawHand(Canvas& c, Who who, V at, float r, std::optional<Rgba> fill = {});
// A foot: a flat round shoe filling `box`, turned by `radians` about its centre.
void DrawFoot(Canvas& c, Who who, const Box& box, float radians = 0, std::optional<Rgba> fill = {});

// ---- whole figures ----------------------------------------------------------------------

// A standing figure. Arm angles are degrees from hanging straight down, raised outwards:
// 0 hangs, 90 points sideways, 160 waves overhead.
struct Pose {
    V feet{0, 0};         // the ground point between the feet
    float size = 100;     // radius of the round head-and-body (the logo's is 132)
    float armLeft = 25;   // the arm on the picture's left
    float armRight = 25;
    float tilt = 0;       // lean, degrees (positive leans right)
    bool arms = true;
    bool feetShown = true;
    Face face;
};
void DrawCharacter(Canvas& c, Who who, const Pose& pose);
// Where a figure's hand is (to give it something to hold: a kite string, a balloon).
V HandOf(Who who, const Pose& pose, bool left);
// The centre of a figure's round head-and-body (its radius is pose.size): where hats,
// scarves and glasses go.
V CentreOf(Who who, const Pose& pose);
// A soft shadow on the ground under a figure.
void DrawShadow(Canvas& c, const Pose& pose);

// The loading screen's logo picture of one character: a 360 x 360 canvas, no arms.
void DrawLogo(Canvas& c, Who who);

}  // namespace zedu::art

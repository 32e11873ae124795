#pragma once
// What the campaign's pictures share: the palette, the ink line and a few shapes and
// scenery pieces (clouds, trees, flowers) used by the backgrounds and the props alike.
#include <string>
#include <vector>

#include "art/canvas.h"

namespace zedu::art::kit {

// The game's palette family: night purples, cream, sun yellow, sky blue, mint, coral.
inline const Rgba kInk = Hex(0x2B2350);
inline const Rgba kWhite = Hex(0xFFFFFF);
inline const Rgba kCream = Hex(0xFFF4D6);
inline const Rgba kSun = Hex(0xFFC94A);
inline const Rgba kSunShade = Hex(0xD9961E);
inline const Rgba kSunLight = Hex(0xFFE39A);
inline const Rgba kSky = Hex(0x5BB8F0);
inline const Rgba kSkyShade = Hex(0x3A86C0);
inline const Rgba kMint = Hex(0x43C59E);
inline const Rgba kMintShade = Hex(0x2C9274);
inline const Rgba kCoral = Hex(0xFF6F61);
inline const Rgba kCoralShade = Hex(0xC9483D);
inline const Rgba kRed = Hex(0xE8483E);
inline const Rgba kOrange = Hex(0xFF9F1C);
inline const Rgba kPink = Hex(0xFF8FB1);
inline const Rgba kPurple = Hex(0x9B6BDF);
inline const Rgba kLeaf = Hex(0x6CC551);
inline const Rgba kLeafDark = Hex(0x4FA63C);
inline const Rgba kLeafLight = Hex(0x9CD66A);
inline const Rgba kWood = Hex(0xB5773A);
inline const Rgba kWoodLight = Hex(0xD9A05B);
inline const Rgba kWoodDark = Hex(0x7A4E2A);
inline const Rgba kBark = Hex(0x8A5A33);
inline const Rgba kSteel = Hex(0xB9C3D3);
inline const Rgba kSteelDark = Hex(0x7C879C);
inline const Rgba kStone = Hex(0x9AA0B4);
inline const Rgba kGold = Hex(0xFFC94A);
inline const Rgba kGoldDark = Hex(0xD9961E);

// A line through `points`, `width` thick, round at the joints and ends.
Shape Path(std::vector<V> points, float width);
// A line whose thickness runs from w0 at the first point to w1 at the last.
Shape TaperPath(std::vector<V> points, float w0, float w1);
// Points along a circle from angle a0 to a1 (radians, clockwise from +x).
std::vector<V> ArcPoints(V c, float rx, float ry, float a0, float a1, int steps = 24);
// A shape with nothing inside, to start a union from.
Shape Nothing();
// The shape moved by d.
Shape Moved(const Shape& s, V d);

// The ink outline around a whole shape, drawn first so that parts laid on top keep a
// single clean silhouette.
void Ink(Canvas& cv, const Shape& s, float line);
// A soft white shine.
void Shine(Canvas& cv, V c, float rx, float ry, float radians = 0, float a = 0.5f);

// Scenery, drawn at any scale `s` (1 = a character-sized piece on the 1080-wide screen).
void Cloud(Canvas& cv, V c, float s, Rgba col = kWhite, Rgba shade = Hex(0xDDEBFA));
// A round-crowned tree standing at `base`.
void RoundTree(Canvas& cv, V base, float s, Rgba leaves, Rgba dark, Rgba trunk, float line);
// A pine, optionally with snow on its tiers.
void Pine(Canvas& cv, V base, float s, Rgba col, Rgba dark, bool snow, float line);
// A daisy on a short stem.
void Daisy(Canvas& cv, V c, float s, Rgba petal, Rgba heart = kSun);
// A small tuft of grass blades.
void Tuft(Canvas& cv, V base, float s, Rgba col);

}  // namespace zedu::art::kit

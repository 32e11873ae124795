#pragma once
// The game's look, in one place: a flat storybook style on a night-sky palette. Every screen
// is built from these colours, sizes and helpers, so that the screens look like one game.
//
//   Surfaces   night background, cream panels, dusk wells and tracks
//   Actions    sun (main action), sky (secondary), mint (right / buy), coral (wrong / close)
//   Depth      one cue only: a darker lip under buttons and panels (`kLip` units)
//   Type       DejaVu Sans, bold for titles and buttons
//
// Sizes are canvas units (1080 x 1920).
#include <string>

#include "platform/gfx/color.h"
#include "platform/gfx/sprite.h"
#include "platform/math.h"
#include "platform/ui/label.h"

namespace zedu {

class Button;
class GameObject;
class Image;
class Scene;
class Transform;

namespace theme {

// ---- Palette ------------------------------------------------------------------------
inline constexpr Color kNight = Color::Hex(0x2B2350);       // screen backgrounds
inline constexpr Color kNightDeep = Color::Hex(0x1B1536);   // deepest shade, bars around the canvas
inline constexpr Color kDusk = Color::Hex(0x463B78);        // wells, tracks, inactive things
inline constexpr Color kDuskLight = Color::Hex(0x6A5CA8);   // outlines and dividers on night
inline constexpr Color kCream = Color::Hex(0xFFF4D6);       // panels; text on dark surfaces
inline constexpr Color kCreamShade = Color::Hex(0xE6D3AC);  // a panel's lip
inline constexpr Color kSun = Color::Hex(0xFFC94A);         // the main action, progress, currency
inline constexpr Color kSunShade = Color::Hex(0xD9961E);
inline constexpr Color kSunLight = Color::Hex(0xFFE39A);    // the shine on a coin
inline constexpr Color kSky = Color::Hex(0x5BB8F0);         // secondary actions, information
inline constexpr Color kSkyShade = Color::Hex(0x3A86C0);
inline constexpr Color kMint = Color::Hex(0x43C59E);        // right choices, success, buying
inline constexpr Color kMintShade = Color::Hex(0x2C9274);
inline constexpr Color kCoral = Color::Hex(0xFF6F61);       // wrong choices, losing, closing
inline constexpr Color kCoralShade = Color::Hex(0xC9483D);
inline constexpr Color kInk = Color::Hex(0x2B2350);         // text on light surfaces
inline constexpr Color kInkSoft = Color::Hex(0x6B6290);     // secondary text on light surfaces
inline constexpr Color kLocked = Color::Hex(0x8E88A8);      // locked levels and outfits
inline constexpr Color kNumberLocked = Color::Hex(0xB9B1E6);  // a locked level's number, on dusk
inline constexpr Color kChip = kNightDeep.WithAlpha(0.72f);  // behind small text over the level's scenery
inline constexpr Color kBackdrop{0.05f, 0.04f, 0.12f, 0.62f};  // dims what lies behind a panel
inline constexpr Color kToast = kNight.WithAlpha(0.94f);    // a message floating over the game
inline constexpr Color kCounter = kDusk.WithAlpha(0.96f);   // the ad currency counter's pill
inline constexpr Color kTransition = kNightDeep;            // the cutout that closes in between levels
inline constexpr Color kPuzzleFrame = kDusk;                // the puzzle board, seen through its gap

// The local ad network's own look: an ad must not pass for a part of the game.
inline constexpr Color kAdScreen = Color::Hex(0x0E0C18);
inline constexpr Color kAdCard = Color::Hex(0x3B6FD9);
inline constexpr Color kAdCardDeep = Color::Hex(0x244A9E);
inline constexpr Color kAdTrack = Color::Hex(0x1A2F66);
inline constexpr Color kAdBanner = Color::Hex(0xF4F1EA);

// Contrast of text of colour `text` on `surface` (opaque), as the web's accessibility rules
// measure it: from 1 (none) to 21 (black on white). A translucent text is mixed over the
// surface first. Body text needs 4.5 or more.
float ContrastRatio(Color text, Color surface);
// `top` laid over the opaque `below`.
Color Over(Color top, Color below);

// ---- Shapes -------------------------------------------------------------------------
inline constexpr float kRadiusSmall = 16;
inline constexpr float kRadiusMedium = 28;
inline constexpr float kRadiusLarge = 48;
inline constexpr float kRadiusPill = 1000;  // clamped to half the height: fully round ends
inline constexpr float kLip = 12;

// ---- Type ---------------------------------------------------------------------------
inline constexpr int kFontDisplay = 120;  // the game's name
inline constexpr int kFontTitle = 84;     // a panel's title
inline constexpr int kFontHeading = 60;
inline constexpr int kFontButton = 52;
inline constexpr int kFontBody = 44;
inline constexpr int kFontSmall = 34;

// ---- Spacing and sizes ------------------------------------------------------------------
inline constexpr float kSpaceXS = 8;
inline constexpr float kSpaceS = 16;
inline constexpr float kSpaceM = 32;
inline constexpr float kSpaceL = 48;
inline constexpr float kSpaceXL = 96;
inline constexpr float kMargin = 64;         // from the screen's edges
inline constexpr float kPanelWidth = 920;    // a dialog panel
inline constexpr float kButtonWidth = 520;
inline constexpr float kButtonHeight = 150;
inline constexpr float kIconButton = 140;    // round icon buttons

enum class ButtonStyle { Primary, Secondary, Success, Danger, Quiet };

struct ButtonColors {
    Color face, lip, text;
};
ButtonColors ColorsOf(ButtonStyle style);
// The lip colour that goes with a surface colour: the palette's own shade where there is one.
Color ShadeOf(Color face);

// Where a widget goes: a fixed size at `position` from `anchor` of the parent (fractions,
// (0.5, 0.5) is the centre), its `pivot` on that point.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
    Vec2 pivot{0.5f, 0.5f};
};

// A flat shape: a rounded rectangle when `radius` > 0. Takes no taps.
Image* MakeShape(Scene& s, Transform* parent, const std::string& name, const Place& at, Color color, float radius = 0);
// Gives an image the theme's rounded look at `radius` (kRadiusPill: round ends): the white
// nine-sliced panel or pill shape, tinted by the image's colour, so any size keeps its corners.
void Round(Image* img, float radius);
// A rounded panel with its lip: the returned object's image is the lip, its first child
// "Face" the surface. Put the panel's content under the returned object.
GameObject* MakePanel(Scene& s, Transform* parent, const std::string& name, const Place& at, Color face = kCream,
                      float radius = kRadiusLarge);
// A text label.
Label* MakeLabel(Scene& s, Transform* parent, const std::string& name, const std::string& text, const Place& at,
                 int fontSize = kFontBody, Color color = kInk, TextAlign align = TextAlign::Center, bool bold = false);
// A panel's or screen's title: bold, large.
Label* MakeTitle(Scene& s, Transform* parent, const std::string& name, const std::string& text, const Place& at,
                 Color color = kCream);
// A button with a text label: a pill with a lip; the face and label are children "Face" and
// "Label". The button's own image takes the taps.
Button* MakeButton(Scene& s, Transform* parent, const std::string& name, const std::string& text, const Place& at,
                   ButtonStyle style = ButtonStyle::Primary);
// A round button that shows one symbol (such as "✕", "⚙", "♪", "▶", "‹").
Button* MakeIconButton(Scene& s, Transform* parent, const std::string& name, const std::string& glyph, Vec2 anchor,
                       Vec2 position, ButtonStyle style = ButtonStyle::Quiet, float size = kIconButton);
// The label of a button made by MakeButton or MakeIconButton, or none.
Label* ButtonLabel(Button* button);
// A picture from content/ ("UI/Logo/Zedu"); missing ones show the placeholder checks.
SpritePtr Picture(const std::string& path);
// A full-screen night-sky background for a screen: takes taps, so that nothing behind it
// can be pressed through it.
Image* MakeBackground(Scene& s, Transform* parent, const std::string& name = "Background");

}  // namespace theme
}  // namespace zedu

/*
 * Builds the game's widgets out of scene objects with Image, Button and Label components, and
 * holds the colour arithmetic that goes with them. Fixed-size widgets start from Make, which
 * creates and places the object; the factory then adds components and colours. Panels and buttons
 * are two layers: the root carries the darker lip image, and a "Face" child covers all but its
 * bottom strip, both shaped by Round. Child names matter after building, because ButtonLabel finds
 * the text by name. The contrast functions at the end are pure arithmetic and touch no scene
 * object.
 */
#include "app/theme.h"

#include <algorithm>
#include <cmath>

#include "platform/object/scene.h"
#include "platform/res/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/object/rect_transform.h"

namespace zedu::theme {
namespace {

GameObject* Make(Scene& s, Transform* parent, const std::string& name, const Place& at) {
    GameObject* go = s.CreateUIObject(name, parent);
    go->rectTransform()->Place(at.anchor, at.position, at.size, at.pivot);
    return go;
}

// Panels and buttons are drawn with white nine-sliced shapes tinted by their colour, so that
// any size keeps its rounded corners: the panel shape's corners are 48 pixels, scaled to the
// radius asked for; a pill's ends shrink to half its height. Without the pictures they are
// drawn as plain rounded fills.
constexpr float kPanelShapeRadius = 48;

}  // namespace

void Round(Image* img, float radius) {
    // Set before the early returns, so an image still gets its rounding when the shape picture
    // does not exist.
    img->cornerRadius = radius;
    if (radius <= 0) return;
    const char* shape = radius >= kRadiusPill ? "UI/Theme/Pill" : "UI/Theme/Panel";
    // Picture would hand back the placeholder for a missing file, so existence is checked first
    // and the image keeps its plain fill.
    if (!Resources::PictureExists(shape)) return;
    img->SetSprite(Picture(shape));
    img->type = Image::Type::Sliced;
    // A larger multiplier draws the picture's corners smaller: radius 16 gives 48 / 16 = 3, radius
    // 48 gives 1. The return above for a radius of 0 or less also keeps this division from
    // dividing by zero.
    img->pixelsPerUnitMultiplier = radius >= kRadiusPill ? 1 : kPanelShapeRadius / radius;
}

ButtonColors ColorsOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return {kSun, kSunShade, kInk};
        case ButtonStyle::Secondary: return {kSky, kSkyShade, kCream};
        case ButtonStyle::Success: return {kMint, kMintShade, kCream};
        case ButtonStyle::Danger: return {kCoral, kCoralShade, kCream};
        case ButtonStyle::Quiet: return {kDusk, kNightDeep, kCream};
    }
    // Reached only with a value outside the enumerators, which gets the Primary look. With no
    // default case in the switch, compilers can warn when a new style is not handled.
    return {kSun, kSunShade, kInk};
}

Color ShadeOf(Color face) {
    struct Pair {
        Color face, shade;
    };
    static constexpr Pair kPairs[] = {{kCream, kCreamShade}, {kSun, kSunShade}, {kSky, kSkyShade},
                                      {kMint, kMintShade}, {kCoral, kCoralShade}, {kDusk, kNightDeep}};
    // Alpha plays no part in the match and is carried over from the face, so a translucent cream
    // gets an equally translucent shade. The channels are compared exactly: a colour that is only
    // close to a palette entry takes the general rule below.
    for (const Pair& p : kPairs)
        if (p.face.r == face.r && p.face.g == face.g && p.face.b == face.b) return p.shade.WithAlpha(face.a);
    // Any other colour is darkened by 22 percent, so a channel of 0.5 becomes 0.39.
    return {face.r * 0.78f, face.g * 0.78f, face.b * 0.78f, face.a};
}

Image* MakeShape(Scene& s, Transform* parent, const std::string& name, const Place& at, Color color, float radius) {
    auto* img = Make(s, parent, name, at)->AddComponent<Image>();
    img->color = color;
    // Sets the radius directly instead of calling Round, so the shape stays a plain fill without
    // the sliced picture.
    img->cornerRadius = radius;
    return img;
}

GameObject* MakePanel(Scene& s, Transform* parent, const std::string& name, const Place& at, Color face, float radius) {
    GameObject* root = Make(s, parent, name, at);
    auto* lip = root->AddComponent<Image>();
    lip->color = ShadeOf(face);
    Round(lip, radius);
    lip->raycastTarget = true;  // a panel is solid: taps on it do not fall through
    GameObject* faceGo = s.CreateUIObject("Face", root->transform());
    // Fills the root except for kLip units at the bottom, where the root's darker image shows. A
    // panel 150 high has a face 138 high.
    faceGo->rectTransform()->Stretch({0, kLip}, {0, 0});
    auto* img = faceGo->AddComponent<Image>();
    img->color = face;
    Round(img, radius);
    return root;
}

Label* MakeLabel(Scene& s, Transform* parent, const std::string& name, const std::string& text, const Place& at,
                 int fontSize, Color color, TextAlign align, bool bold) {
    auto* label = Make(s, parent, name, at)->AddComponent<Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = align;
    label->bold = bold;
    return label;
}

Label* MakeTitle(Scene& s, Transform* parent, const std::string& name, const std::string& text, const Place& at,
                 Color color) {
    return MakeLabel(s, parent, name, text, at, kFontTitle, color, TextAlign::Center, true);
}

// Common body of MakeButton and MakeIconButton. The Button component sits on the root beside the
// lip image, so the lip strip belongs to the tappable area too.
static Button* MakeLippedButton(Scene& s, Transform* parent, const std::string& name, const std::string& text,
                                const Place& at, ButtonStyle style, int fontSize, float radius) {
    ButtonColors c = ColorsOf(style);
    GameObject* root = Make(s, parent, name, at);
    auto* lip = root->AddComponent<Image>();
    lip->color = c.lip;
    Round(lip, radius);
    lip->raycastTarget = true;
    auto* button = root->AddComponent<Button>();
    GameObject* face = s.CreateUIObject("Face", root->transform());
    face->rectTransform()->Stretch({0, kLip}, {0, 0});
    auto* faceImg = face->AddComponent<Image>();
    faceImg->color = c.face;
    Round(faceImg, radius);
    GameObject* labelGo = s.CreateUIObject("Label", root->transform());
    // Raised by the lip's height like the face, so the text is laid out within the face and not
    // the whole root; the sides keep kSpaceS free.
    labelGo->rectTransform()->Stretch({kSpaceS, kLip}, {-kSpaceS, 0});
    auto* label = labelGo->AddComponent<Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->color = c.text;
    label->bold = true;
    // Text that is too wide stays on one line, so the caller has to pick a size that fits it.
    label->wrap = false;
    return button;
}

Button* MakeButton(Scene& s, Transform* parent, const std::string& name, const std::string& text, const Place& at,
                   ButtonStyle style) {
    return MakeLippedButton(s, parent, name, text, at, style, kFontButton, kRadiusPill);
}

Button* MakeIconButton(Scene& s, Transform* parent, const std::string& name, const std::string& glyph, Vec2 anchor,
                       Vec2 position, ButtonStyle style, float size) {
    // The pivot is left at its default, the centre. Equal sides with pill ends make a circle, and
    // the glyph's font size follows the diameter: 140 gives about 63.
    return MakeLippedButton(s, parent, name, glyph, Place{anchor, position, {size, size}}, style,
                            static_cast<int>(size * 0.45f), kRadiusPill);
}

Label* ButtonLabel(Button* button) {
    if (!button) return nullptr;
    // Relies on the name MakeLippedButton gives the text child; if one changes, the other must
    // too, or callers get null.
    Transform* t = button->transform()->Find("Label");
    return t ? t->gameObject()->GetComponent<Label>() : nullptr;
}

SpritePtr Picture(const std::string& path) { return Resources::LoadSprite(path); }

Image* MakeBackground(Scene& s, Transform* parent, const std::string& name) {
    GameObject* go = s.CreateUIObject(name, parent);
    go->rectTransform()->Stretch();
    auto* img = go->AddComponent<Image>();
    img->SetSprite(Picture("UI/Background"));
    img->raycastTarget = true;
    return img;
}

namespace {

// Turns a gamma-encoded sRGB channel from 0 to 1 into linear light, with a straight segment near
// black. A channel of 0.5 gives about 0.21.
float Channel(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The weights add up to 1, so black gives 0 and white 1, with green counting most.
float Luminance(Color c) { return 0.2126f * Channel(c.r) + 0.7152f * Channel(c.g) + 0.0722f * Channel(c.b); }

}  // namespace

Color Over(Color top, Color below) {
    // Weighs by the top colour's alpha alone: white at alpha 0.25 over black gives 0.25 in each
    // channel. The alpha of `below` is ignored and the result is opaque.
    auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

float ContrastRatio(Color text, Color surface) {
    const float a = Luminance(Over(text, surface)), b = Luminance(surface);
    // Taking the larger over the smaller makes light on dark and dark on light measure alike. The
    // 0.05 keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

}  // namespace zedu::theme

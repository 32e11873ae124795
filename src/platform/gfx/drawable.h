#pragma once
// A component that shows something. The scene walk asks each enabled drawable of an active
// object, in hierarchy order, to add its draws to the frame's list; it never needs to know
// what kind of drawable it is. A new kind of drawable is one override of AddDraws:
//
//   void AddDraws(DrawListBuilder& list, const DrawContext& at) override {
//       list.Picture(*sprite, at.toPixels * Affine::TRS(offset, degrees, scale), quad, color);
//   }
//
// Everything is emitted in the object's local space through `at.toPixels` (or a map made
// from it); the builder clips, culls, applies the material and keeps the order. A skeleton
// hands over its posed region attachments in draw order, each as one picture: the sprite,
// `at.toPixels * attachmentToObject`, the quad {-w/2, -h/2, w, h} and its colour, with
// list.SetGrey(...) before a grey one. The sprites must live until the frame has been
// drawn (the list points to them).
#include <string_view>

#include "platform/math.h"
#include "platform/object/component.h"
#include "platform/object/transform.h"

namespace zedu {

class DrawListBuilder;

struct DrawContext {
    Affine toPixels;          // the object's local space to output pixels (y down)
    Rect rect;                // the object's rectangle (UI objects), local units
    bool hasRect = false;     // false for world objects: `rect` is then a 100-unit box
    // The object carries a mask whose own graphic is hidden (showMaskGraphic off).
    bool maskGraphicHidden = false;
};

class Drawable : public Component {
public:
    Drawable() { AddRole(kRoleDrawable); }
    virtual void AddDraws(DrawListBuilder& list, const DrawContext& at) = 0;

    // What the stage report calls the picture this drawable shows as a whole; empty: the
    // name of the first sprite it drew.
    virtual std::string_view StageName() const { return {}; }
    // The name of piece `piece` (DrawListBuilder::SetPiece) when that piece stands on stage
    // as a thing of its own (a picture put into a skeleton slot while playing, such as
    // something held in a hand); empty when it is just a part of the whole.
    virtual std::string_view StagePiece(int piece) const {
        (void)piece;
        return {};
    }
};

}  // namespace zedu

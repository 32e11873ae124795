/*
 * A text component: it stores a string with its style settings, and AddDraws turns them into one
 * text draw. Both setters return early on equal text, so they mark the label dirty only for a real
 * change. Writing the public style fields does not call SetDirty.
 */
#pragma once
#include <string>
#include <string_view>

#include "platform/enum_names.h"
#include "platform/gfx/text_align.h"
#include "platform/ui/graphic.h"

namespace zedu {

class Label : public Graphic {
public:
    // In canvas units: AddDraws multiplies it by the canvas scale, so 48 at scale 0.5 is
    // rasterised at 24 pixels.
    int fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool bold = false;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", text_);
        v("fontSize", fontSize);
        v("bold", bold);
        v("alignment", alignment);
        v("wrap", wrap);
    }

    const std::string& text() const { return text_; }
    void SetText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        SetDirty();
    }
    // The same, reusing the text's storage: no allocation once it has held a text this long.
    void AssignText(std::string_view t) {
        if (t == text_) return;
        text_.assign(t);
        SetDirty();
    }

    void AddDraws(DrawListBuilder& list, const DrawContext& at) override;

private:
    std::string text_;
};

template <>
struct EnumNames<TextAlign> {
    static constexpr std::pair<TextAlign, const char*> kNames[] = {
        {TextAlign::TopLeft, "TopLeft"},       {TextAlign::Top, "Top"},       {TextAlign::TopRight, "TopRight"},
        {TextAlign::Left, "Left"},             {TextAlign::Center, "Center"}, {TextAlign::Right, "Right"},
        {TextAlign::BottomLeft, "BottomLeft"}, {TextAlign::Bottom, "Bottom"}, {TextAlign::BottomRight, "BottomRight"}};
};

}  // namespace zedu

#pragma once
#include <string>

#include "platform/gfx/text_align.h"
#include "platform/ui/graphic.h"

namespace zedu {

class Label : public Graphic {
public:
    int fontSize = 48;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    bool bold = false;

    const std::string& text() const { return text_; }
    void SetText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        SetDirty();
    }

    void AddDraws(DrawListBuilder& list, const DrawContext& at) override;

private:
    std::string text_;
};

}  // namespace zedu

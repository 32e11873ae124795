#pragma once
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace zedu {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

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
    // The same, reusing the text's storage: no allocation once it has held a text this long.
    void AssignText(std::string_view t) {
        if (t == text_) return;
        text_.assign(t);
        SetDirty();
    }

private:
    std::string text_;
};

}  // namespace zedu

#pragma once
#include <string>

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

private:
    std::string text_;
};

}  // namespace zedu

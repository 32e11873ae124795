#pragma once
// A bar whose fill image shows value within [minValue, maxValue].
#include "platform/object/object.h"
#include "platform/object/component.h"

namespace zedu {

class Image;

class ProgressBar : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    Ref<Image> fill;  // a Filled horizontal image, or a stretched one whose width follows the value

    float value() const { return value_; }
    void SetValue(float v);
    float normalizedValue() const;

private:
    float value_ = 0;
};

}  // namespace zedu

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

    template <class V>
    void Fields(V& v) {
        v("minValue", minValue);
        v("maxValue", maxValue);
        v("value", value_);
        v("fill", fill);
    }

    float value() const { return value_; }
    void SetValue(float v);
    float normalizedValue() const;

private:
    float value_ = 0;
};

}  // namespace zedu

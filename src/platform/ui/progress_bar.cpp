/*
 * Holds a value inside its range and hands the resulting fraction to the fill image, if one is
 * set.
 */
#include "platform/ui/progress_bar.h"

#include <cmath>

#include "platform/math.h"
#include "platform/ui/image.h"

namespace zedu {

void ProgressBar::SetValue(float v) {
    if (std::isnan(v)) v = minValue;
    value_ = Clamp(v, minValue, maxValue);
    if (auto* img = fill.Get()) {
        img->fillAmount = normalizedValue();
        img->SetDirty();
    }
}

float ProgressBar::normalizedValue() const {
    // An empty or inverted range has no meaningful fraction and would divide by zero.
    if (maxValue <= minValue) return 0;
    return (value_ - minValue) / (maxValue - minValue);
}

}  // namespace zedu

/*
 * Keeps a number inside a range and reports its changes. Every setter ends in Set, which clamps,
 * compares with the stored value and, when asked, counts the change and tells the listeners, then
 * the stream. Drag takes the same path once CheckInput has accepted it.
 */
#include "platform/ui/Slider.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace rr::platform {

float Slider::Clamp(float v) const {
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // std::clamp would let NaN through, and NaN never equals the stored value, so Set would notify
    // on every call.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamp(v);
    if (next == value_) return;
    // Stored before notifying, so a listener reads the new value, and one that sets it again stops
    // at the comparison above.
    value_ = next;
    if (!notify) return;
    ++changeCount_;
    onValueChanged.Invoke(value_);
    changes_.OnNext(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
}
void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, v));
}

bool Slider::Drag(float normalized) {
    if (!CheckInput()) return false;
    SetNormalizedValue(normalized);
    return true;
}

void Slider::OnDestroy() {
    changes_.OnCompleted();
}

void Slider::DeclareFields(FieldVisitor& f) {
    Selectable::DeclareFields(f);
    f("minValue", minValue_);
    f("maxValue", maxValue_);
    f("wholeNumbers", wholeNumbers_);
    f("value", value_);
    value_ = Clamp(value_); // authored values obey the same range
}

} // namespace rr::platform

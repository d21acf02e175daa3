#pragma once

#include "platform/rx/Subject.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

#include <cstdint>

namespace rr::platform {

// A value in [minValue, maxValue] (rounded with `wholeNumbers`). Setting a different value tells
// `onValueChanged` and the value stream; SetValueWithoutNotify does not. A range whose ends are
// swapped is taken in order. `Drag` simulates the finger moving the handle.
class Slider final : public Selectable {
    RR_COMPONENT(Slider)

public:
    ListenerList<float> onValueChanged{"Slider.onValueChanged"};

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // Changing the range keeps the value inside it (and notifies when that moves it).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    // 0 at minValue, 1 at maxValue (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    // The handle moved to `normalized` by a finger: ignored unless the slider accepts input.
    bool Drag(float normalized);

    const rx::IObservable<float>& OnValueChangedAsObservable() const { return changes_; }

    // Records: notified changes.
    std::int64_t changeCount() const { return changeCount_; }

    void DeclareFields(FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    rx::Subject<float> changes_;
    std::int64_t changeCount_ = 0;
};

} // namespace rr::platform

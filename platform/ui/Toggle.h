#pragma once

#include "platform/rx/Subject.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

#include <cstdint>

namespace rr::platform {

// An on/off switch. `Click()` simulates a tap: it flips the switch when the toggle accepts input.
// A change tells `onValueChanged` and the value stream; SetIsOnWithoutNotify does not.
class Toggle final : public Selectable {
    RR_COMPONENT(Toggle)

public:
    ListenerList<bool> onValueChanged{"Toggle.onValueChanged"};

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    bool Click();

    const rx::IObservable<bool>& OnValueChangedAsObservable() const { return changes_; }

    std::int64_t changeCount() const { return changeCount_; }

    void DeclareFields(FieldVisitor& f) override {
        Selectable::DeclareFields(f);
        f("isOn", isOn_);
    }

protected:
    void OnDestroy() override { changes_.OnCompleted(); }

private:
    bool isOn_ = true;
    rx::Subject<bool> changes_;
    std::int64_t changeCount_ = 0;
};

} // namespace rr::platform

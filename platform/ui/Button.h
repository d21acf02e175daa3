#pragma once

#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/Selectable.h"

#include <cstdint>

namespace rr::platform {

// A tappable button. `Click()` simulates a tap: when the button accepts input it runs the
// `onClick` listeners, then the click stream's subscribers; otherwise nothing happens (the refusal
// is counted). Destroying the button completes the click stream.
class Button final : public Selectable {
    RR_COMPONENT(Button)

public:
    ListenerList<> onClick{"Button.onClick"};

    // True when the tap reached the button.
    bool Click();
    // Every accepted tap.
    const rx::IObservable<rx::Unit>& OnClickAsObservable() const { return clicks_; }

    // Records: accepted taps.
    std::int64_t clickCount() const { return clickCount_; }

protected:
    void OnDestroy() override;

private:
    rx::Subject<rx::Unit> clicks_;
    std::int64_t clickCount_ = 0;
};

} // namespace rr::platform

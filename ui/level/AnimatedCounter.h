#pragma once

#include "framework/animation/AnimationTask.h"
#include "platform/core/Ref.h"
#include "platform/rx/IDisposable.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <string>

namespace rr::ui {

// A number on a label that counts from `startCount` to `endCount` over the task's length.
class AnimatedCounter final : public framework::AnimationTask {
public:
    AnimatedCounter(platform::Ref<platform::Text> text, std::int32_t startCount, std::int32_t endCount,
                    float animationLength = 1.0f);
    ~AnimatedCounter() override;

    std::string formatString;
    platform::Ref<platform::Text> textComponent;
    std::int32_t startCount = 0;
    std::int32_t currentCount = 0;
    std::int32_t endCount = 0;

    // Counts on from where it stands to n more.
    void CountAdd(std::int32_t n);
    // Counts from `startCount` to `endCount` from the beginning.
    void Play() override;
    // The label shows the final number at once; the count stops.
    void Complete();

private:
    void Show(std::int32_t value) const;
    void EndTextUpdate();

    platform::rx::DisposablePtr textUpdateTask;
};

} // namespace rr::ui

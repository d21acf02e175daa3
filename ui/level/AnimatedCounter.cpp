/*
 * Drives a label from one whole number to another as the animation task progresses. Each update
 * stores the number shown in currentCount, which lets a later CountAdd carry on from there. Play
 * replaces the text subscription of the run before it, so one subscription writes the label.
 */
#include "ui/level/AnimatedCounter.h"

#include "framework/views/UiValueExtensions.h"
#include "platform/math/Mathf.h"
#include "ui/widgets/UiTextFormat.h"

#include <cmath>

namespace rr::ui {

AnimatedCounter::AnimatedCounter(platform::Ref<platform::Text> text, std::int32_t start, std::int32_t end,
                                 float animationLength)
    : AnimationTask(animationLength), textComponent(std::move(text)), startCount(start), currentCount(start),
      endCount(end) {}

AnimatedCounter::~AnimatedCounter() {
    EndTextUpdate();
}

// Stopped at 30 on the way to 50, CountAdd(20) runs from 30 to 70.
void AnimatedCounter::CountAdd(std::int32_t n) {
    Stop();
    startCount = currentCount;
    endCount += n;
    Play();
}

void AnimatedCounter::Play() {
    Stop();
    SetProgress(0.0f);
    Initialize();
    EndTextUpdate();
    textUpdateTask = onUpdate()->Subscribe([this](framework::IAnimationTask*) {
        const float value = platform::Mathf::LerpUnclamped(static_cast<float>(startCount),
                                                           static_cast<float>(endCount), progress());
        currentCount = static_cast<std::int32_t>(std::trunc(value));
        Show(currentCount);
    });
    AnimationTask::Play();
}

void AnimatedCounter::Complete() {
    Show(endCount);
    EndTextUpdate();
}

void AnimatedCounter::Show(std::int32_t value) const {
    if (formatString.empty()) {
        framework::UiValueExtensions::SetValue(textComponent, value);
    } else if (auto* text = textComponent.get()) {
        text->SetText(UiTextFormat::Format(formatString, value));
    }
}

void AnimatedCounter::EndTextUpdate() {
    // The member is emptied before Dispose, so a second call finds nothing to end.
    if (auto task = std::exchange(textUpdateTask, nullptr)) task->Dispose();
}

} // namespace rr::ui

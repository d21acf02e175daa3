#pragma once

#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/ReactiveCommand.h"
#include "platform/rx/ReactiveProperty.h"

#include <cstdint>
#include <string>

namespace rr::ui {

// The play screen: the active episode's texts, the next level's title, the progress counts and the
// lock. ValueChanged runs on every delivery of the six values, their first deliveries included.
class LevelsScreenUiModel {
public:
    LevelsScreenUiModel();
    ~LevelsScreenUiModel();
    LevelsScreenUiModel(const LevelsScreenUiModel&) = delete;
    LevelsScreenUiModel& operator=(const LevelsScreenUiModel&) = delete;

    platform::rx::ReactiveProperty<std::string> ChapterTitle;
    platform::rx::ReactiveProperty<std::string> LevelTitle;
    platform::rx::ReactiveProperty<std::string> Description;
    platform::rx::ReactiveProperty<std::int32_t> CompleteLevels{0};
    platform::rx::ReactiveProperty<std::int32_t> TotalLevels{0};
    platform::rx::ReactiveProperty<bool> IsLocked{false};
    platform::rx::ReactiveCommand<> PlayCommand;
    platform::rx::ReactiveCommand<> ValueChanged;

private:
    platform::rx::CompositeDisposable ownValues_;
};

} // namespace rr::ui

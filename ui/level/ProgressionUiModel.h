#pragma once

#include "platform/rx/ReactiveProperty.h"

#include <memory>
#include <string>

namespace rr::ui {

// What the level's progress bar shows: the level number at each end and how far the vehicle is.
struct ProgressionUiModel {
    platform::rx::ReactiveProperty<std::string> StartTitle;
    platform::rx::ReactiveProperty<std::string> EndTitle;
    platform::rx::ReactiveProperty<float> Progress{0.0f};
};

using ProgressionUiModelPtr = std::shared_ptr<ProgressionUiModel>;

} // namespace rr::ui

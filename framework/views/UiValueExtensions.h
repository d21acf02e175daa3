#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace rr::framework {

enum class StringComparison { Ordinal = 0, OrdinalIgnoreCase = 1 };

// Widget setters that write only on change and answer whether they wrote, so views can redraw
// everything every time without touching what did not change.
class UiValueExtensions {
public:
    // False when the label is missing or already shows `value` under `comparison`.
    static bool SetValue(const platform::Ref<platform::Text>& text, std::string_view value,
                         StringComparison comparison);
    // The number through the cached decimal texts; compared ignoring case.
    static bool SetValue(const platform::Ref<platform::Text>& text, std::int32_t value);
    // Sets the picture without comparing; false only when the image is missing.
    static bool SetValue(const platform::Ref<platform::Image>& target,
                         const std::shared_ptr<platform::Sprite>& icon);
};

} // namespace rr::framework

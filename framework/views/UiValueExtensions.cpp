/*
 * Writes values into text and image widgets. Numbers are turned into cached text and then take the
 * same compare-then-write path as strings, while sprites are assigned directly.
 */
#include "framework/views/UiValueExtensions.h"

#include "framework/utils/IntToStringConverter.h"

#include <algorithm>
#include <cctype>

namespace rr::framework {

namespace {

bool SameText(std::string_view a, std::string_view b, StringComparison comparison) {
    if (comparison == StringComparison::Ordinal) return a == b;
    // The size test also keeps std::equal from reading past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool UiValueExtensions::SetValue(const platform::Ref<platform::Text>& text, std::string_view value,
                                 StringComparison comparison) {
    platform::Text* label = text.get();
    // Ignoring case, a label showing "OK" keeps it when given "ok".
    if (!label || SameText(label->text(), value, comparison)) return false;
    label->SetText(value);
    return true;
}

bool UiValueExtensions::SetValue(const platform::Ref<platform::Text>& text, std::int32_t value) {
    // Tested before the conversion so that a missing label adds no cache entry.
    if (!text) return false;
    return SetValue(text, IntToStringConverter::ToStringFromCache(value),
                    StringComparison::OrdinalIgnoreCase);
}

bool UiValueExtensions::SetValue(const platform::Ref<platform::Image>& target,
                                 const std::shared_ptr<platform::Sprite>& icon) {
    platform::Image* image = target.get();
    if (!image) return false;
    image->SetSprite(icon);
    return true;
}

} // namespace rr::framework

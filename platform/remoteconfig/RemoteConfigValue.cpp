/*
 * Turns typed defaults into text and reads stored text back as whole numbers, decimals or
 * booleans. Each reader trims surrounding whitespace and then needs the entire remaining text to
 * match, giving nothing otherwise. The defaults are a plain list searched from the front, which
 * keeps their insertion order.
 */
#include "platform/remoteconfig/RemoteConfigValue.h"

#include "platform/io/JsonUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <iterator>
#include <limits>

namespace rr::platform {
namespace {

std::string_view Trimmed(std::string_view text) {
    // The cast matters: isspace is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The form with both end iterators also compares lengths, so "on" does not match "one".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string RemoteVariantText(const RemoteVariant& value) {
    std::string text;
    AppendRemoteVariantText(text, value);
    return text;
}

void AppendRemoteVariantText(std::string& out, const RemoteVariant& value) {
    const auto out_it = std::back_inserter(out);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        fmt::format_to(out_it, "{}", *whole);
    } else if (const auto* small = std::get_if<std::int32_t>(&value)) {
        fmt::format_to(out_it, "{}", *small);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        out += *flag ? "True" : "False";
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        out += *text;
    } else if (const auto* number = std::get_if<float>(&value)) {
        const float v = *number;
        // 3.0f is written as "3", while 0.5f, very large values and non-finite ones go to
        // FloatText.
        if (std::isfinite(v) && std::trunc(v) == v && std::fabs(v) < 1e15f) {
            fmt::format_to(out_it, "{:.0f}", v);
        } else {
            out += JsonUtil::FloatText(v);
        }
    }
}

void RemoteDefaults::Set(std::string_view key, RemoteVariant value) {
    for (auto& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(std::string(key), std::move(value));
}

// The pointer leads into the vector, so it must not be kept across a Set that adds a key or a
// Clear.
const RemoteVariant* RemoteDefaults::Find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// Whole numbers are parsed directly first because a double loses exactness above 2^53. Other forms
// go through TryDouble: "3.9" gives 3, "-3.9" gives -3 and "1e3" gives 1000.
std::optional<std::int64_t> RemoteConfigValue::TryLong() const {
    const auto text = Trimmed(text_);
    std::int64_t whole = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, whole);
    if (error == std::errc() && ptr == end && !text.empty()) return whole;
    const auto number = TryDouble();
    if (!number) return std::nullopt;
    // Out of range reads as no number rather than as a wrapped one.
    const double cut = std::trunc(*number);
    // The bound lies just inside the 64-bit range, so the cast cannot overflow; "1e19" gives
    // nothing.
    if (cut < -9.2e18 || cut > 9.2e18) return std::nullopt;
    return static_cast<std::int64_t>(cut);
}

std::optional<double> RemoteConfigValue::TryDouble() const {
    const auto text = Trimmed(text_);
    if (text.empty()) return std::nullopt;
    double number = 0.0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, number);
    // Rejects trailing characters, as in "12px", and also "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc() || ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Other text, such as "2" or an empty one, is neither true nor false.
std::optional<bool> RemoteConfigValue::TryBool() const {
    const auto text = Trimmed(text_);
    for (const char* yes : {"true", "1", "yes", "on"}) {
        if (EqualsIgnoringCase(text, yes)) return true;
    }
    for (const char* no : {"false", "0", "no", "off"}) {
        if (EqualsIgnoringCase(text, no)) return false;
    }
    return std::nullopt;
}

} // namespace rr::platform

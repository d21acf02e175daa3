#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace rr::platform {

// Saved formats keep their members in declaration order.
using OrderedJson = nlohmann::ordered_json;

// The JSON rules of the saved formats: compact text, members in declaration order, 32-bit floats in
// their shortest form, and reading that skips what is missing or of the wrong kind instead of
// throwing.
//
// Float text: the shortest digits that read back to the same 32-bit float. Fixed notation for
// magnitudes from 1e-4 up to (not including) 1e15, with ".0" on whole values ("0.1", "-80.0",
// "0.001", "100000000.0"); outside that range exponent notation with at least two exponent digits
// ("1e-05", "1e+15", "3.4028235e+38"). Non-finite values are written as null.
class JsonUtil {
public:
    static std::string FloatText(float value);
    // A JSON number that Dump writes as FloatText(value); null for NaN and infinities.
    static OrderedJson Float(float value);

    // Compact text; invalid UTF-8 in strings is replaced rather than thrown on. Numbers that stand for
    // a 32-bit float are written by the float rule; other doubles keep their exact value.
    static std::string Dump(const OrderedJson& value);

    // Values nested deeper than this are refused: every later walk over the tree (copy, dump,
    // readers) may recurse, and a hostile file must not overflow the stack.
    static constexpr std::size_t kMaxDepth = 128;

    // Parses without throwing; on failure returns nullopt and, when given, fills `error` (with the
    // line and column). Linear in the text's size: objects are built without the ordered map's
    // linear search per member (a repeated member keeps its first place and takes the last value).
    static std::optional<OrderedJson> Parse(std::string_view text, std::string* error = nullptr);

    // Reads member `name` of `object` into `out` when it is present and of a fitting kind; otherwise
    // leaves `out` as it was and returns false. Numbers must fit the target type (a float target
    // takes integers too). Never throws.
    template <class T>
    static bool Read(const OrderedJson& object, std::string_view name, T& out);

    // The same for a value that is not a member.
    template <class T>
    static bool ReadValue(const OrderedJson& value, T& out);
};

template <class T>
bool JsonUtil::ReadValue(const OrderedJson& value, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return false;
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(v);
            return true;
        }
        if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                    return false;
            } else {
                if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return false;
            }
            out = static_cast<T>(v);
            return true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return false;
        const double v = value.get<double>();
        // A number the target cannot hold (1e300 into a float) is not read as infinity.
        if (v > static_cast<double>(std::numeric_limits<T>::max()) ||
            v < -static_cast<double>(std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return false;
        out = value.get<std::string>();
        return true;
    } else {
        static_assert(std::is_same_v<T, OrderedJson>, "JsonUtil::Read: unsupported type");
        out = value;
        return true;
    }
}

template <class T>
bool JsonUtil::Read(const OrderedJson& object, std::string_view name, T& out) {
    if (!object.is_object()) return false;
    const auto it = object.find(name);
    if (it == object.end()) return false;
    return ReadValue(*it, out);
}

} // namespace rr::platform

#include "platform/io/JsonUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rr::platform {

namespace {

// Below this decimal exponent, and from kMaxFixedExponent up, floats are written with an exponent.
// The same bounds as the JSON library uses for doubles, so floats and doubles look alike.
constexpr int kMinFixedExponent = -4;
constexpr int kMaxFixedExponent = 15;

} // namespace

std::string JsonUtil::FloatText(float value) {
    if (!std::isfinite(value)) return "null";
    if (value == 0.0f) return std::signbit(value) ? "-0.0" : "0.0";

    // Shortest round-trip digits in scientific form: "-d.ddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = sci.front() == '-';
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0)))
        if (c != '.') digits.push_back(c);
    const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

    // n: position of the decimal point relative to the first digit.
    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1;
    std::string out = negative ? "-" : "";
    if (n > kMinFixedExponent && n <= kMaxFixedExponent) {
        if (n >= k) {
            out += digits;
            out.append(static_cast<std::size_t>(n - k), '0');
            out += ".0";
        } else if (n > 0) {
            out += digits.substr(0, static_cast<std::size_t>(n));
            out += '.';
            out += digits.substr(static_cast<std::size_t>(n));
        } else {
            out += "0.";
            out.append(static_cast<std::size_t>(-n), '0');
            out += digits;
        }
        return out;
    }
    out += digits.front();
    if (k > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

OrderedJson JsonUtil::Float(float value) {
    if (!std::isfinite(value)) return nullptr;
    // The double nearest to the shortest float text dumps back as that text.
    const std::string text = FloatText(value);
    double nearest = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), nearest);
    return nearest;
}

namespace {

// The library's own double text is not always the shortest, so numbers that stand for a 32-bit float
// are written here. A double that is exactly what Float() makes of its float prints as FloatText,
// which reads back to that same double; any other double keeps the library's text.
void DumpTo(const OrderedJson& value, std::string& out) {
    switch (value.type()) {
    case OrderedJson::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first) out += ',';
            first = false;
            out += OrderedJson(key).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
            out += ':';
            DumpTo(member, out);
        }
        out += '}';
        return;
    }
    case OrderedJson::value_t::array: {
        out += '[';
        bool first = true;
        for (const auto& element : value) {
            if (!first) out += ',';
            first = false;
            DumpTo(element, out);
        }
        out += ']';
        return;
    }
    case OrderedJson::value_t::number_float: {
        const double number = value.get<double>();
        const float single = static_cast<float>(number);
        if (std::isfinite(number) && std::isfinite(single)) {
            const OrderedJson asFloat = JsonUtil::Float(single);
            if (asFloat.get<double>() == number) {
                out += JsonUtil::FloatText(single);
                return;
            }
        }
        break;
    }
    default:
        break;
    }
    out += value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

} // namespace

std::string JsonUtil::Dump(const OrderedJson& value) {
    std::string out;
    DumpTo(value, out);
    return out;
}

std::optional<OrderedJson> JsonUtil::Parse(std::string_view text, std::string* error) {
    try {
        return OrderedJson::parse(text.begin(), text.end());
    } catch (const OrderedJson::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

} // namespace rr::platform

#include "platform/io/JsonUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <vector>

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

namespace {

// Line and column (from 1) of a byte offset, as the JSON library's own errors give them.
std::string Position(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// Where the nesting first goes deeper than `limit` (strings skipped); the text's size when it never does.
std::size_t TooDeepAt(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return i;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

// Builds the tree from the library's event parser. Members go straight to the end of the ordered
// map's vector (its own insert searches every member first); a per-object index, made once an object
// grows past a few members, finds repeated keys.
class TreeBuilder {
public:
    using Members = OrderedJson::object_t::Container;
    static constexpr std::size_t kIndexFrom = 16;

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(OrderedJson::number_integer_t value) { return Put(value); }
    bool number_unsigned(OrderedJson::number_unsigned_t value) { return Put(value); }
    bool number_float(OrderedJson::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(OrderedJson::binary_t& value) { return Put(OrderedJson::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(OrderedJson::object()); }
    bool start_array(std::size_t) { return Open(OrderedJson::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& value) {
        key_ = std::move(value);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        error = e.what();
        return false;
    }

    OrderedJson root;
    std::string error;
    bool tooDeep = false;

private:
    struct Frame {
        OrderedJson* value;
        std::unordered_map<std::string, std::size_t> index;
    };

    // Places `value` in the open container (or as the root) and answers where it went.
    OrderedJson* Place(OrderedJson&& value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Frame& frame = open_.back();
        if (frame.value->is_array()) {
            frame.value->get_ref<OrderedJson::array_t&>().push_back(std::move(value));
            return &frame.value->get_ref<OrderedJson::array_t&>().back();
        }
        Members& members = *frame.value->get_ptr<OrderedJson::object_t*>();
        if (frame.index.empty() && members.size() < kIndexFrom) {
            for (auto& member : members)
                if (member.first == key_) return &(member.second = std::move(value));
        } else {
            if (frame.index.empty())
                for (std::size_t i = 0; i < members.size(); ++i)
                    frame.index.emplace(members[i].first, i);
            const auto [it, added] = frame.index.emplace(key_, members.size());
            if (!added) return &(members[it->second].second = std::move(value));
        }
        members.emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }
    bool Put(OrderedJson&& value) {
        Place(std::move(value));
        return true;
    }
    bool Open(OrderedJson&& container) {
        if (open_.size() >= JsonUtil::kMaxDepth) {
            tooDeep = true;
            return false;
        }
        OrderedJson* placed = Place(std::move(container));
        open_.push_back(Frame{placed, {}});
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Frame> open_;
    std::string key_;
};

} // namespace

std::optional<OrderedJson> JsonUtil::Parse(std::string_view text, std::string* error) {
    TreeBuilder builder;
    bool parsed = false;
    try {
        parsed = OrderedJson::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        builder.error = e.what();
    }
    if (parsed) return std::move(builder.root);
    if (error) {
        if (builder.tooDeep)
            *error = "nested deeper than " + std::to_string(kMaxDepth) + " levels at " +
                     Position(text, TooDeepAt(text, kMaxDepth));
        else
            *error = builder.error.empty() ? "not valid JSON" : builder.error;
    }
    return std::nullopt;
}

} // namespace rr::platform

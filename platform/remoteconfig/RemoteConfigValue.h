#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rr::platform {

// A default handed to the service: one of the kinds the game's settings use.
using RemoteVariant = std::variant<std::int64_t, float, std::string, bool, std::int32_t>;

// Whole numbers in decimal, booleans as True or False, a whole float without decimals.
std::string RemoteVariantText(const RemoteVariant& value);
// The same, appended to `out` without a text of its own.
void AppendRemoteVariantText(std::string& out, const RemoteVariant& value);

// Key to default in insertion order; setting a key again replaces its value in place.
class RemoteDefaults {
public:
    using Entry = std::pair<std::string, RemoteVariant>;

    void Set(std::string_view key, RemoteVariant value);
    const RemoteVariant* Find(std::string_view key) const;
    void Clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// Where a value of the service came from.
enum class RemoteValueSource { Static, Default, Remote };

// The service's typed value of one key: the stored text read as the asked type. The Try forms say
// when the text is not of that type; the plain forms then answer 0, false or the text itself.
class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(std::string text, RemoteValueSource source) : text_(std::move(text)), source_(source) {}

    // A decimal text is cut toward zero; text that is no number gives nothing.
    std::optional<std::int64_t> TryLong() const;
    std::optional<double> TryDouble() const;
    // "true", "1", "yes", "on" and their opposites, in any letter case.
    std::optional<bool> TryBool() const;

    std::int64_t LongValue() const { return TryLong().value_or(0); }
    double DoubleValue() const { return TryDouble().value_or(0.0); }
    bool BooleanValue() const { return TryBool().value_or(false); }
    const std::string& StringValue() const { return text_; }
    RemoteValueSource Source() const { return source_; }

private:
    std::string text_;
    RemoteValueSource source_ = RemoteValueSource::Static;
};

} // namespace rr::platform

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rr::services {

enum class ArgType : std::int32_t { String = 0, Int = 1 };

// One parameter of an analytics event: a key with a text or integer value and optional children,
// so parameters can nest. Copies share the child list once it exists.
class AnalyticsArg final {
public:
    AnalyticsArg(std::string key, std::optional<std::string> val);
    AnalyticsArg(std::string key, std::int32_t val);

    // Appends a copy of the child; the child list is created on first use.
    void Add(const AnalyticsArg& child);

    // The decimal text for an integer node; the text as given (absent stays absent) otherwise.
    std::optional<std::string> Value() const;

    // Absent until the first Add.
    const std::shared_ptr<std::vector<AnalyticsArg>>& Nodes() const { return _args; }
    bool HasChildren() const { return _args && !_args->empty(); }

    std::vector<AnalyticsArg>::const_iterator begin() const;
    std::vector<AnalyticsArg>::const_iterator end() const;

    std::string Key;
    std::optional<std::string> StringValue;
    std::int32_t IntValue = 0;
    ArgType Type = ArgType::String;

private:
    std::shared_ptr<std::vector<AnalyticsArg>> _args;
};

} // namespace rr::services

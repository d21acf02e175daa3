/*
 * Implements a parameter node whose child list is allocated by the first Add, so a leaf holds only
 * a null pointer and still iterates as an empty range.
 */
#include "services/analytics/AnalyticsArg.h"

#include <stdexcept>
#include <utility>

namespace rr::services {
namespace {

// Iterators are comparable only within one container, so begin and end both fall back to this
// single static vector.
const std::vector<AnalyticsArg>& NoNodes() {
    static const std::vector<AnalyticsArg> empty;
    return empty;
}

} // namespace

AnalyticsArg::AnalyticsArg(std::string key, std::optional<std::string> val)
    : Key(std::move(key)), StringValue(std::move(val)), IntValue(0), Type(ArgType::String) {}

AnalyticsArg::AnalyticsArg(std::string key, std::int32_t val)
    : Key(std::move(key)), IntValue(val), Type(ArgType::Int) {}

// A copy taken before the first Add shares nothing and later grows its own list.
void AnalyticsArg::Add(const AnalyticsArg& child) {
    if (!_args) _args = std::make_shared<std::vector<AnalyticsArg>>();
    _args->push_back(child);
}

std::optional<std::string> AnalyticsArg::Value() const {
    switch (Type) {
    case ArgType::Int:
        return std::to_string(IntValue);
    case ArgType::String:
        return StringValue;
    }
    throw std::out_of_range("Type");
}

std::vector<AnalyticsArg>::const_iterator AnalyticsArg::begin() const {
    return _args ? _args->cbegin() : NoNodes().cbegin();
}

std::vector<AnalyticsArg>::const_iterator AnalyticsArg::end() const {
    return _args ? _args->cend() : NoNodes().cend();
}

} // namespace rr::services

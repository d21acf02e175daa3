/*
 * Serves integer texts from one process-wide cache, built on the first call. Returned references
 * stay valid as the cache grows, because map nodes do not move.
 */
#include "framework/utils/IntToStringConverter.h"

#include "framework/utils/MemorizeTool.h"

#include <functional>

namespace rr::framework {
namespace {

const std::function<const std::string&(const std::int32_t&)>& Converter() {
    static const auto converter = MemorizeTool::Create<std::int32_t, std::string>(
        [](std::int32_t value) { return std::to_string(value); });
    return converter;
}

} // namespace

const std::string& IntToStringConverter::ToStringFromCache(std::int32_t value) {
    return Converter()(value);
}

} // namespace rr::framework

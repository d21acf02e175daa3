/*
 * Demangles a type's runtime name and cuts it after the last :: outside brackets, falling back on
 * the raw name when demangling fails.
 */
#include "framework/pools/ClassPoolItem.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace rr::framework {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // Drop the namespaces of the outermost name; template arguments keep theirs.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        const char c = full[i];
        if (c == '<' || c == '(')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    // For a::Box<b::Item>, start is 3 and the result Box<b::Item>.
    return full.substr(start);
}

} // namespace rr::framework

#include "app/App.h"

#include <cstdio>
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "platform/core/Log.h"

namespace rr::app {

int RunApp(std::span<const std::string_view> args) {
    const std::string_view program = args.empty() ? "rescue-run" : args.front();
    const auto parsed = ParseCommandLine(args.empty() ? args : args.subspan(1));
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s\nTry '%.*s --help'.\n", "rescue-run", parsed.error.c_str(),
                     static_cast<int>(program.size()), program.data());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Usage(program).c_str(), stdout);
        return 0;
    }
    platform::Log::SetMinimumLevel(parsed.options.logLevel);
    std::fputs(fmt::format("{{\"frames\":{},\"seconds\":{}}}\n", 0, 0).c_str(), stdout);
    return 0;
}

} // namespace rr::app

#include "platform/core/WarningTally.h"

#include "platform/core/Log.h"

namespace rr::platform {

WarningTally::~WarningTally() {
    Flush();
}

void WarningTally::Add(std::string_view kind, std::string_view message) {
    ++total_;
    // Few kinds per tally (one per member and fault), so a linear search is enough.
    for (auto& k : kinds_) {
        if (k.kind == kind) {
            ++k.count;
            return;
        }
    }
    kinds_.push_back(Kind{std::string(kind), std::string(message), 1});
}

void WarningTally::Flush() {
    auto kinds = std::move(kinds_);
    kinds_.clear();
    for (const auto& k : kinds) {
        if (k.count == 1)
            Log::Warning(k.message);
        else
            Log::Warning(k.message + " (" + std::to_string(k.count) + " times)");
    }
}

} // namespace rr::platform

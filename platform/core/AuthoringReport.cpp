/*
 * Logs each problem and copies it into every collector open on the calling thread, so an outer
 * collector also receives what a nested one records.
 */
#include "platform/core/AuthoringReport.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace rr::platform {
namespace {

std::vector<AuthoringReport::Collector*>& OpenCollectors() {
    thread_local std::vector<AuthoringReport::Collector*> open;
    return open;
}

} // namespace

void AuthoringReport::Problem(std::string message) {
    Log::Error(message);
    for (Collector* collector : OpenCollectors())
        collector->problems_.push_back(message);
}

AuthoringReport::Collector::Collector() {
    OpenCollectors().push_back(this);
}

AuthoringReport::Collector::~Collector() {
    auto& open = OpenCollectors();
    // Removes itself by address, so collectors may close in any order.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

} // namespace rr::platform

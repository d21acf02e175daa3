#include "platform/analytics/SdkCallSink.h"

#include "platform/core/Log.h"
#include "platform/io/DataFolder.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace rr::platform {

JsonLinesFileSink::JsonLinesFileSink(std::string service) : service_(std::move(service)) {}

std::filesystem::path JsonLinesFileSink::PathFor(std::string_view service) {
    return DataFolder::File("analytics") / (std::string(service) + ".jsonl");
}

std::filesystem::path JsonLinesFileSink::Path() const {
    return PathFor(service_);
}

void JsonLinesFileSink::Write(const OrderedJson& line) {
    const auto text = JsonUtil::Dump(line) + "\n";
    std::lock_guard lock(mutex_);
    const auto path = Path();
    std::error_code ec;
    // The error code only prevents a throw; if the folder is missing, the open below fails and is
    // reported there.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    out << text;
    // Flushed before the check, since a buffered write may only fail at this point.
    out.flush();
    if (!out && !failureLogged_) {
        // Once: a full disk must not flood the log with one line per event.
        failureLogged_ = true;
        Log::Error("Analytics stand-in: cannot append to " + path.string());
    }
}

void SdkCallRecorder::Write(const OrderedJson& line) {
    auto text = JsonUtil::Dump(line);
    std::lock_guard lock(mutex_);
    lines_.push_back(std::move(text));
}

// Returns a copy, so the caller can walk it while other threads keep writing.
std::vector<std::string> SdkCallRecorder::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

void SdkCallRecorder::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

SdkStandIn::SdkStandIn(std::shared_ptr<ISdkCallSink> sink) : sink_(std::move(sink)) {}

// Arguments are merged beside "call" at the top level, so an argument with that name would
// overwrite the call's name.
void SdkStandIn::Record(std::string_view call, OrderedJson arguments) {
    OrderedJson line = OrderedJson::object();
    line["call"] = std::string(call);
    for (auto& [key, value] : arguments.items())
        line[key] = std::move(value);
    sink_->Write(line);
}

} // namespace rr::platform

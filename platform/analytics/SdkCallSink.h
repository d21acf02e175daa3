#pragma once

#include "platform/io/JsonUtil.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// Where a headless SDK stand-in puts each call it is sent: one compact JSON object a line.
class ISdkCallSink {
public:
    virtual ~ISdkCallSink() = default;
    // Any thread.
    virtual void Write(const OrderedJson& line) = 0;
};

// Appends to "analytics/<service>.jsonl" in the data folder; the folder is resolved at each write,
// so a run that changes the data folder writes into the new one.
class JsonLinesFileSink final : public ISdkCallSink {
public:
    explicit JsonLinesFileSink(std::string service);
    void Write(const OrderedJson& line) override;

    std::filesystem::path Path() const;
    static std::filesystem::path PathFor(std::string_view service);

private:
    std::string service_;
    std::mutex mutex_;
    bool failureLogged_ = false;
};

// Keeps the lines in memory: the recording fake tests read.
class SdkCallRecorder final : public ISdkCallSink {
public:
    void Write(const OrderedJson& line) override;
    std::vector<std::string> Lines() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Base of the stand-ins: writes {"call": name, ...arguments} to its sink.
class SdkStandIn {
public:
    explicit SdkStandIn(std::shared_ptr<ISdkCallSink> sink);
    virtual ~SdkStandIn() = default;

protected:
    void Record(std::string_view call, OrderedJson arguments = OrderedJson::object());

private:
    std::shared_ptr<ISdkCallSink> sink_;
};

} // namespace rr::platform

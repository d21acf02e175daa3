/*
 * Filters log lines by level and hands them to one replaceable sink, or to stderr when none is
 * set. The public calls all end in Write, which holds the sink mutex while it delivers, so lines
 * from several threads don't interleave and SetSink waits for a line in progress.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace rr::platform {
namespace {

// Recursive, so a sink that logs from within its own call does not deadlock on its thread.
std::recursive_mutex& SinkMutex() {
    static std::recursive_mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

std::atomic<int> g_minimumLevel{static_cast<int>(LogLevel::Info)};

// Views need not end in a null character, so their lengths are passed as precisions.
void WriteStderr(LogLevel level, std::string_view message) {
    const auto tag = ToString(level);
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(tag.size()), tag.data(),
                 static_cast<int>(message.size()), message.data());
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Exception:
        return "Exception";
    }
    // Reached only by a value cast from outside the enum.
    return "Unknown";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Exception(const std::exception& e, std::string_view context) {
    Exception(e.what(), context);
}

void Log::Exception(std::string_view what, std::string_view context) {
    if (context.empty()) {
        Write(LogLevel::Exception, what);
        return;
    }
    std::string line;
    // The extra 2 is for the ": " separator.
    line.reserve(context.size() + what.size() + 2);
    line.append(context).append(": ").append(what);
    Write(LogLevel::Exception, line);
}

void Log::Write(LogLevel level, std::string_view message) {
    // Checked before locking, so dropped lines never wait for the mutex.
    if (static_cast<int>(level) < g_minimumLevel.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(SinkMutex());
    if (auto& sink = CurrentSink()) {
        sink(level, message);
    } else {
        WriteStderr(level, message);
    }
}

void Log::SetMinimumLevel(LogLevel level) {
    g_minimumLevel.store(static_cast<int>(level));
}
LogLevel Log::MinimumLevel() {
    return static_cast<LogLevel>(g_minimumLevel.load());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

} // namespace rr::platform

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// Gathers warnings that may repeat once per bad element, so a file with a million bad elements logs
// one line per kind of fault, with a count, instead of a million lines. Each kind is logged once,
// with the text of its first occurrence, when the tally is flushed (at the latest when destroyed).
class WarningTally {
public:
    WarningTally() = default;
    ~WarningTally();
    WarningTally(const WarningTally&) = delete;
    WarningTally& operator=(const WarningTally&) = delete;
    WarningTally(WarningTally&& other) noexcept = default;
    WarningTally& operator=(WarningTally&&) = delete;

    // Counts a warning of `kind`; `message` is kept for the first of its kind only.
    void Add(std::string_view kind, std::string_view message);
    // Logs what was gathered and starts empty.
    void Flush();

    // Warnings added since the tally was made, every kind counted.
    std::size_t total() const { return total_; }

private:
    struct Kind {
        std::string kind;
        std::string message;
        std::size_t count = 0;
    };
    std::vector<Kind> kinds_;
    std::size_t total_ = 0;
};

} // namespace rr::platform

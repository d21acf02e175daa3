#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rr::platform {

// Faults in authored data that the loaders find and step over: an unknown component, asset, action
// or variable type, an unknown field, member or parameter, a value of the wrong kind, a reference to
// nothing. Each is logged as an error (the message names the file or the machine it comes from) and,
// while a Collector is open on the calling thread, also recorded there, so a check of the authored
// files (content::AuthoredContentCheck) and its test can tell what went wrong and where.
class AuthoringReport {
public:
    // Logs `message` as an error and records it in every open collector of this thread.
    static void Problem(std::string message);

    // Records the problems reported on this thread while it lives; collectors nest.
    class Collector {
    public:
        Collector();
        ~Collector();
        Collector(const Collector&) = delete;
        Collector& operator=(const Collector&) = delete;

        const std::vector<std::string>& problems() const { return problems_; }
        bool empty() const { return problems_.empty(); }

    private:
        friend class AuthoringReport;
        std::vector<std::string> problems_;
    };
};

} // namespace rr::platform

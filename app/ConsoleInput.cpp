/*
 * Runs console commands from text that arrives on a file descriptor, working from a frame hook
 * that lives as long as the object. Bytes gather in a buffer kept between frames, so a line split
 * over several reads runs once its newline comes. After the end of the input or a quitting
 * command, later frames read nothing more.
 */
#include "app/ConsoleInput.h"

#include "app/ConsoleCommands.h"

#include <cerrno>
#include <poll.h>
#include <string>
#include <unistd.h>

namespace rr::app {
namespace {

constexpr std::size_t kLongestLine = 4096;

} // namespace

ConsoleInput::ConsoleInput(int fd, std::function<void(const std::string&)> answers)
    : fd_(fd), answers_(std::move(answers)) {
    // The hook captures this, so the destructor has to remove it.
    hook_ = platform::Engine::AddFrameHook(platform::FramePhase::Input, 0, [this] { Poll(); });
}

ConsoleInput::~ConsoleInput() { platform::Engine::RemoveFrameHook(hook_); }

void ConsoleInput::Poll() {
    char buffer[4096];
    while (!ended_ && !quit_) {
        pollfd p{fd_, POLLIN, 0};
        // A timeout of 0 makes poll answer at once, so a frame does not wait for input.
        const int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return;
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The end of the input (or a read error): a last line without its newline still runs.
            ended_ = true;
        } else {
            partial_.append(buffer, static_cast<std::size_t>(n));
        }
        std::size_t start = 0;
        for (auto end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n', start)) {
            const auto answer = ConsoleCommands::Run(std::string_view(partial_).substr(start, end - start));
            // With "ab\ncd" the newline is at 2, start becomes 3 and the erase below leaves "cd".
            // Moving start before the quit check drops the quitting line too.
            start = end + 1;
            if (!answer.text.empty()) answers_(answer.text);
            if (answer.quit) {
                quit_ = true;
                break;
            }
        }
        partial_.erase(0, start);
        if (partial_.size() > kLongestLine) {
            answers_("console: a line longer than " + std::to_string(kLongestLine) + " characters is ignored");
            partial_.clear();
        }
        if (ended_ && !quit_ && !partial_.empty()) {
            const auto answer = ConsoleCommands::Run(partial_);
            partial_.clear();
            if (!answer.text.empty()) answers_(answer.text);
            quit_ = answer.quit;
        }
    }
}

} // namespace rr::app

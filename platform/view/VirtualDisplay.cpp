/*
 * Gives the process an X display by starting an Xvfb child when DISPLAY is unset or empty. The
 * child reports its display number through a pipe, and Ensure blocks until that line arrives or
 * the pipe closes. The process id is kept so that an exit handler can stop and reap the server.
 */
#include "platform/view/VirtualDisplay.h"

#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace rr::platform::view {
namespace {

pid_t server = -1;

void StopServer() {
    if (server <= 0) return;
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    server = -1;
}

} // namespace

bool VirtualDisplay::Ensure(std::string& why) {
    if (const char* display = std::getenv("DISPLAY"); display && *display) return true;
    if (server > 0) return true;
    int fds[2];
    if (::pipe(fds) != 0) {
        why = "no pipe for the virtual display";
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        why = "cannot start the virtual display";
        return false;
    }
    if (child == 0) {
        ::close(fds[0]);
        // The server's chatter stays out of the test's output.
        if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) {
            ::dup2(quiet, 1);
            ::dup2(quiet, 2);
        }
        // The pipe's write end stays open across exec, and the server is told its number as text.
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1080x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // Xvfb writes the display's number once it accepts clients; an end of file means it failed.
    std::string number;
    char c = 0;
    // Reads up to the newline: "99" and a newline make DISPLAY ":99".
    while (::read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    ::close(fds[0]);
    if (number.empty()) {
        ::waitpid(child, nullptr, 0);
        why = "Xvfb is not installed or did not start";
        return false;
    }
    server = child;
    // Registered only after a successful start; later calls return early, so it is not registered
    // twice.
    std::atexit(StopServer);
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
}

} // namespace rr::platform::view

#include "app/stop.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace stop {

namespace {

volatile sig_atomic_t g_requested = 0;
int g_pipe[2] = {-1, -1};

extern "C" void on_signal(int) {
    const int saved = errno;
    g_requested = 1;
    if (g_pipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const auto n = ::write(g_pipe[1], &byte, 1);
    }
    errno = saved;
}

}  // namespace

void install() {
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) g_pipe[0] = g_pipe[1] = -1;
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a blocking read returns at once and the loop looks at the flag.
    sa.sa_flags = 0;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
}

bool requested() { return g_requested != 0; }

int wake_fd() { return g_pipe[0]; }

}  // namespace stop

#include "shell/signal_watch.h"

#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace tamblor {

namespace {

constexpr int Watched[] = {SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read by the main loop. One watch per process.
int g_pair[2] = {-1, -1};

void on_signal_caught(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // Nothing else is safe here; a full socket drops the byte, and one
    // request to quit is as good as several.
    [[maybe_unused]] const ssize_t n = ::write(g_pair[1], &number, 1);
    errno = saved;
}

void set_handler(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

SignalWatch::SignalWatch(std::function<void(int)> on_signal, QObject* parent)
    : QObject(parent), m_on_signal(std::move(on_signal)) {
    if (g_pair[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pair) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pair[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatch::read_signals);
    for (int signal : Watched)
        set_handler(signal, on_signal_caught);
}

SignalWatch::~SignalWatch() {
    if (!m_notifier)
        return;
    for (int signal : Watched)
        set_handler(signal, m_ignoring ? SIG_IGN : SIG_DFL);
    delete m_notifier;
    ::close(g_pair[0]);
    ::close(g_pair[1]);
    g_pair[0] = g_pair[1] = -1;
}

void SignalWatch::ignore_from_now_on() {
    m_ignoring = true;
    for (int signal : Watched)
        set_handler(signal, SIG_IGN);
}

void SignalWatch::read_signals() {
    unsigned char number = 0;
    while (::read(g_pair[0], &number, 1) == 1)
        if (m_on_signal)
            m_on_signal(number);
}

} // namespace tamblor

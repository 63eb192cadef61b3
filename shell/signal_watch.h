#pragma once
// SIGTERM, SIGINT and SIGHUP as events of the main loop: the handler only
// writes the signal's number into a socket pair, and a socket notifier
// hands it on to the program, where anything may be done with it.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace tamblor {

class SignalWatch : public QObject {
    Q_OBJECT
public:
    // on_signal runs on the main thread, once per signal received.
    explicit SignalWatch(std::function<void(int)> on_signal, QObject* parent = nullptr);
    ~SignalWatch() override;

    // Whether the handlers are in place.
    bool is_active() const { return m_notifier != nullptr; }
    // The run is ending in order: the watched signals are ignored from here
    // on, also after this watch is gone.
    void ignore_from_now_on();

private:
    void read_signals();

    std::function<void(int)> m_on_signal;
    QSocketNotifier* m_notifier = nullptr;
    bool m_ignoring = false;
};

} // namespace tamblor

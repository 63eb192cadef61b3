#pragma once
// One piece of work at a time on a thread of its own, so that the review
// never holds the game window. The work looks at its stop flag between its
// steps; cancelling sets the flag and waits for the thread, so once cancel()
// or the destructor has returned, the work touches nothing any more. What
// the work has to tell, it posts to a window's own thread (queued calls on
// the window, which Qt drops when the window is gone).

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace tamblor {

class BackgroundJob {
public:
    using Work = std::function<void(const std::atomic<bool>& stop)>;

    BackgroundJob() = default;
    ~BackgroundJob() { cancel(); }
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Stops the work still running, then starts this one.
    void start(Work work) {
        cancel();
        m_stop = std::make_shared<std::atomic<bool>>(false);
        m_thread = std::thread([stop = m_stop, work = std::move(work)] { work(*stop); });
    }

    // Asks the work to stop and waits until it has.
    void cancel() {
        if (m_stop)
            m_stop->store(true);
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::shared_ptr<std::atomic<bool>> m_stop;
    std::thread m_thread;
};

} // namespace tamblor

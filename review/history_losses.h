#pragma once
// The mean loss per stone of the history's games, worked out away from the
// window's thread: each game's analysis takes up to a few seconds, so the
// chart fills in game by game while the window stays responsive. Results are
// kept for the rest of the run, so a reopened window shows them at once.

#include "game/game_record.h"

#include <QObject>

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tamblor {

// A game's mean loss per stone in points of expected score, or nothing when
// the game cannot be analysed. It gives up early once `stop` is set.
using LossFunction =
    std::function<std::optional<double>(const GameRecord& game, const std::atomic<bool>& stop)>;

// What is known about games' losses, by record line; safe from any thread.
class LossCache {
public:
    // Nothing when the game was never analysed; else its loss (or nothing
    // when it could not be analysed).
    std::optional<std::optional<double>> find(const std::string& line) const;
    void store(const std::string& line, std::optional<double> loss);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::optional<double>, std::less<>> m_losses;
};

struct LossSource {
    LossFunction loss;
    std::shared_ptr<LossCache> cache;
};

// The game's own analysis, kept in one cache for the whole run.
LossSource analysed_losses();

// Works through games on a thread of its own and reports each game's loss
// on the thread that made it, from its event loop.
class LossWorker : public QObject {
public:
    struct Job {
        std::size_t index = 0; // the caller's number for the game
        GameRecord game;
    };

    explicit LossWorker(LossSource source, QObject* parent = nullptr);
    // Stops the work and waits for the thread: no report comes afterwards.
    ~LossWorker() override;

    // Runs after each game with its number and loss.
    std::function<void(std::size_t index, std::optional<double> loss)> on_loss;

    // Stops any earlier work, reports the games already in the cache at
    // once, and works through the others in the order given.
    void start(std::vector<Job> jobs);
    // Stops the work; the games not reached stay unreported.
    void stop();
    bool running() const { return m_thread.joinable() && !m_finished_reported; }

private:
    void work(std::vector<Job> jobs, unsigned generation);

    LossSource m_source;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    unsigned m_generation = 0;
    bool m_finished_reported = true;
};

} // namespace tamblor

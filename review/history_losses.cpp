#include "review/history_losses.h"

#include "game/analysis.h"

#include <QMetaObject>

#include <variant>

namespace tamblor {

std::optional<std::optional<double>> LossCache::find(const std::string& line) const {
    const std::lock_guard lock(m_mutex);
    const auto found = m_losses.find(line);
    if (found == m_losses.end())
        return std::nullopt;
    return found->second;
}

void LossCache::store(const std::string& line, std::optional<double> loss) {
    const std::lock_guard lock(m_mutex);
    m_losses[line] = loss;
}

namespace {

std::optional<double> analysed_mean_loss(const GameRecord& game, const std::atomic<bool>& stop) {
    const auto analysed = analyse_game(
        game, [&stop](const ActionAnalysis&, std::size_t, std::size_t) { return !stop; });
    const auto* analysis = std::get_if<GameAnalysis>(&analysed);
    if (!analysis || analysis->summary.stones == 0)
        return std::nullopt;
    return analysis->summary.mean_loss;
}

} // namespace

LossSource analysed_losses() {
    static const auto run_cache = std::make_shared<LossCache>();
    return {analysed_mean_loss, run_cache};
}

LossWorker::LossWorker(LossSource source, QObject* parent)
    : QObject(parent), m_source(std::move(source)) {
    if (!m_source.cache)
        m_source.cache = std::make_shared<LossCache>();
}

LossWorker::~LossWorker() {
    stop();
}

void LossWorker::stop() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    // Reports the old thread posted and this loop has not yet delivered
    // are dropped by their generation.
    ++m_generation;
    m_finished_reported = true;
}

void LossWorker::start(std::vector<Job> jobs) {
    stop();
    std::vector<Job> missing;
    for (Job& job : jobs) {
        if (const auto known = m_source.cache->find(job.game.to_line())) {
            if (on_loss)
                on_loss(job.index, *known);
        } else {
            missing.push_back(std::move(job));
        }
    }
    if (missing.empty())
        return;
    m_stop = false;
    m_finished_reported = false;
    m_thread = std::thread(&LossWorker::work, this, std::move(missing), m_generation);
}

void LossWorker::work(std::vector<Job> jobs, unsigned generation) {
    // Runs on the worker thread: touches only the jobs, the source (whose
    // function and cache are safe there) and the stop flag; everything else
    // happens in the reports, on the owner's thread.
    for (const Job& job : jobs) {
        if (m_stop)
            return;
        const std::string line = job.game.to_line();
        const std::optional<double> loss = m_source.loss(job.game, m_stop);
        if (m_stop)
            return; // perhaps cut short: neither kept nor reported
        m_source.cache->store(line, loss);
        QMetaObject::invokeMethod(
            this,
            [this, generation, index = job.index, loss] {
                if (generation == m_generation && on_loss)
                    on_loss(index, loss);
            },
            Qt::QueuedConnection);
    }
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation)
                m_finished_reported = true;
        },
        Qt::QueuedConnection);
}

} // namespace tamblor

#pragma once
// The player's history: how the won share and the mean points went over
// the logged games, as moving averages over the last 20 and 100 games, and
// the mean loss per stone game by game. The losses are worked out in the
// background, newest game first, and the chart fills in as they come; the
// work stops while the window is hidden and when it closes. The window only
// reads the games log. Its OK button closes it as the close box and Esc do.

#include "game/history.h"
#include "records/games_log.h"
#include "review/history_chart.h"
#include "review/history_losses.h"
#include "windows/windows.h"

#include <QLabel>
#include <QPushButton>

#include <optional>
#include <string>
#include <vector>

namespace tamblor {

class HistoryWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // The games log at `log_path`, read now and again each time the window
    // is shown after it was hidden.
    HistoryWindow(QWidget* parent, std::string log_path, bool german,
                  LossSource losses = analysed_losses());
    // Games already read; shown as they are.
    HistoryWindow(QWidget* parent, LogContents log, bool german,
                  LossSource losses = analysed_losses());
    // Stops the analysis and waits for it, before anything it reports to
    // is gone.
    ~HistoryWindow() override;

    void set_language(bool german);
    bool german() const { return m_german; }

    // Reads the log again (when the window has a path) and shows it.
    void reload();

    const std::vector<HistoryGame>& history() const { return m_history; }
    // Each history game's mean loss per stone once known.
    const std::vector<std::optional<double>>& losses() const { return m_losses; }
    std::size_t losses_known() const { return m_known; }
    bool analysing() const { return m_worker->running(); }

    HistoryChart* course_chart() { return m_course_chart; }
    HistoryChart* loss_chart() { return m_loss_chart; }
    QLabel* note() { return m_note; }
    QLabel* progress() { return m_progress; }
    QPushButton* cmd_OK() { return m_ok; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    HistoryWindow(QWidget* parent, bool german, LossSource losses);
    void take(LogContents log);
    void start_losses();
    void loss_found(std::size_t index, std::optional<double> loss);
    void show_course();
    void show_losses();
    void set_texts();

    std::optional<std::string> m_log_path;
    bool m_german;
    std::vector<LoggedGame> m_games;
    std::vector<HistoryGame> m_history;
    std::vector<std::optional<double>> m_losses;
    std::vector<bool> m_loss_reported;
    std::size_t m_known = 0;
    bool m_hidden_since_read = false;

    LossWorker* m_worker = nullptr;
    HistoryChart* m_course_chart = nullptr;
    HistoryChart* m_loss_chart = nullptr;
    QLabel* m_note = nullptr;
    QLabel* m_progress = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace tamblor

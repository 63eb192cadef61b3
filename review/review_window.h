#pragma once
// The review: a game of this run or of the games log played back action by
// action on the game's own board picture, with the advantage chart, the
// move list with the analysis' classes and the game's summary; and practice
// on the game's bad and very bad stones. It opens at once and fills in while
// the analysis runs on a thread of its own; it only reads the log and never
// touches the player's record.

#include "draw/board_cursor.h"
#include "game/analysis.h"
#include "game/game_record.h"
#include "review/background_job.h"
#include "review/review_game.h"
#include "windows/windows.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace tamblor {

namespace draw {
class SurfaceWidget;
}
class AdvantageChart;

// The stones a player may practise on: the bad and very bad choices, as
// indices into the actions.
std::vector<std::size_t> practice_moments(const std::vector<ActionAnalysis>& actions);

class ReviewWindow final : public SecondaryWindow {
    Q_OBJECT
public:
    // current: the game of the main window, in progress or just finished
    // (empty when a new game has not begun); games_log: the log's path, empty
    // for none.
    ReviewWindow(QWidget* main_window, bool german, GameRecord current, std::string games_log);
    ~ReviewWindow() override;

    // Reads the log again and shows `current`, or the last game of the log
    // when it has no action yet.
    void reload(GameRecord current);
    void set_language(bool german);
    bool german() const { return m_german; }

    // The games to choose from: the main window's game (when it has an
    // action) first, then the log's, the latest first.
    int game_count() const;
    void choose_game(int index);
    const GameRecord& game_shown() const { return m_game; }

    // Step 0 is the new game, step k the board after the k-th action.
    std::size_t step() const { return m_step; }
    std::size_t steps() const { return m_review.frames.size() + 1; }
    void go_to(std::size_t step);

    bool analysis_done() const { return m_analysis_done; }
    const std::vector<ActionAnalysis>& analysed() const { return m_actions; }
    const std::optional<GameSummary>& summary() const { return m_summary; }
    // The best cell drawn on the board now, if any.
    std::optional<Cell> diamond() const { return m_diamond; }

    // Practice on the game's flagged stones.
    void start_practice();
    void stop_practice();
    void next_practice();
    bool practising() const { return m_practising; }
    // A stone placed on the practice board, as a click or Space would.
    void practice_press(Cell cell);
    // The practice stone's value and the best one, once told.
    struct PracticeAnswer {
        Cell chosen;
        double chosen_value = 0;
        Cell best;
        double best_value = 0;
    };
    const std::optional<PracticeAnswer>& practice_answer() const { return m_answer; }

    // The history chart lives elsewhere; once an opener is given, a button
    // of the review opens it.
    void set_history_opener(std::function<void()> open);

    QComboBox* game_choice() const { return m_choice; }
    draw::SurfaceWidget* board() const { return m_board; }
    AdvantageChart* chart() const { return m_chart; }
    QListWidget* move_list() const { return m_list; }
    QLabel* position_label() const { return m_position; }
    QLabel* summary_label() const { return m_summary_label; }
    QLabel* status_label() const { return m_status; }
    QProgressBar* progress() const { return m_progress; }
    QPushButton* first_button() const { return m_first; }
    QPushButton* back_button() const { return m_back; }
    QPushButton* forward_button() const { return m_forward; }
    QPushButton* last_button() const { return m_last; }
    QPushButton* try_again_button() const { return m_try_again; }
    QPushButton* next_button() const { return m_next; }
    QPushButton* stop_button() const { return m_stop; }
    QPushButton* history_button() const { return m_history; }
    QLabel* practice_label() const { return m_practice_text; }

signals:
    // The analysis of the game shown has come to its end.
    void analysis_finished();
    // A practice stone's value and the best have been told.
    void practice_told();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Choice {
        // How the log names the game: its time stamp, or its place in the
        // log for a line without one; empty for the main window's game.
        QString name;
        GameRecord record;
        bool demo = false;
    };

    void create_controls();
    void fill_choices(GameRecord current);
    void show_choice(int index);
    void start_analysis();
    void on_start_value(unsigned generation, double value);
    void on_action(unsigned generation, const ActionAnalysis& action, std::size_t total);
    void on_finished(unsigned generation, const GameSummary& summary);
    void on_refused(unsigned generation, const RecordError& error);
    void on_values(unsigned generation, Cell chosen, const std::vector<CellValue>& values);
    void set_texts();
    void fill_list();
    void update_row(std::size_t action);
    void update_chart();
    void update_status();
    void update_summary();
    void show_step();
    void paint_board();
    void show_practice_moment();
    // The practice line for where the practice stands, in the language.
    void tell_practice();
    bool step_key(int key);
    bool board_key(QKeyEvent* event);
    QString number(double value, int decimals = 1) const;
    QString choice_caption(const Choice& c) const;

    bool m_german;
    std::string m_log_path;
    std::vector<Choice> m_choices;
    GameRecord m_game;
    ReviewGame m_review;
    std::size_t m_step = 0;
    std::vector<ActionAnalysis> m_actions;
    std::size_t m_total = 0;
    bool m_analysis_done = false;
    std::optional<GameSummary> m_summary;
    std::optional<RecordError> m_analysis_error;
    std::optional<Cell> m_diamond;
    std::optional<double> m_start_value;
    unsigned m_generation = 0;        // of the analysis of the game shown
    unsigned m_values_generation = 0; // of the practice stone's values

    bool m_practising = false;
    std::vector<std::size_t> m_moments;
    std::size_t m_moment = 0;
    std::optional<Cell> m_practice_stone;
    std::optional<PracticeAnswer> m_answer;
    bool m_waiting_for_values = false;
    draw::BoardCursor m_cursor;

    std::function<void()> m_open_history;

    QComboBox* m_choice = nullptr;
    QLabel* m_choice_label = nullptr;
    draw::SurfaceWidget* m_board = nullptr;
    AdvantageChart* m_chart = nullptr;
    QListWidget* m_list = nullptr;
    QLabel* m_position = nullptr;
    QLabel* m_value = nullptr;
    QLabel* m_summary_label = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
    QPushButton* m_last = nullptr;
    QPushButton* m_try_again = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_history = nullptr;
    QLabel* m_practice_text = nullptr;

    // Last, so that the threads stop before anything they post to goes.
    BackgroundJob m_analysis;
    BackgroundJob m_values;
};

} // namespace tamblor

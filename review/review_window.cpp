#include "review/review_window.h"

#include "draw/board_picture.h"
#include "draw/colours.h"
#include "draw/hint_marker.h"
#include "draw/surface_widget.h"
#include "records/games_log.h"
#include "review/advantage_chart.h"
#include "windows/accessible_texts.h"
#include "windows/review_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tamblor {

namespace {
// The window's client area in twips: the board on the left, the chart and
// the move list on the right.
constexpr int Width_Twips = 11700;
constexpr int Height_Twips = 7800;
constexpr int Board_px = 300;
constexpr int Chart_Height_px = 130;
// The board surface's coordinates run from 0 to this value on both axes (see paint_board's Scale
// call).
constexpr double Board_Units = Board_Size;

// Stone actions are marked by their choice class and throws by their luck class; Good and Ordinary
// give no mark, so their chart point and list row stay plain.
AdvantageChart::Mark mark_of(const ActionAnalysis& a) {
    if (a.is_stone()) {
        switch (a.choice) {
        case ChoiceClass::Doubtful:
            return AdvantageChart::Mark::Doubtful;
        case ChoiceClass::Bad:
            return AdvantageChart::Mark::Bad;
        case ChoiceClass::VeryBad:
            return AdvantageChart::Mark::VeryBad;
        case ChoiceClass::Good:
            break;
        }
        return AdvantageChart::Mark::None;
    }
    switch (a.luck_class) {
    case LuckClass::Lucky:
        return AdvantageChart::Mark::Lucky;
    case LuckClass::Unlucky:
        return AdvantageChart::Mark::Unlucky;
    case LuckClass::Ordinary:
        break;
    }
    return AdvantageChart::Mark::None;
}

// Any stone move that is not Good is flagged: its row names the better cell, and the step right
// after it shows that cell as a hint on the board.
bool flagged(const ActionAnalysis& a) {
    return a.is_stone() && a.choice != ChoiceClass::Good;
}

QString cell_text(Cell c) {
    return cell_short_name(c.column, c.row);
}

// For example, a throw of 3, 1, 6 reads "3-1-6".
QString throw_text(const Throw& t) {
    return QStringLiteral("%1-%2-%3").arg(t.a).arg(t.b).arg(t.c);
}

// A ring round a captured stone's cell, in the capture animation's colours.
void draw_capture(draw::Surface& picture, Cell c) {
    picture.FillStyle = draw::FillMode::Transparent;
    picture.DrawWidth = 3;
    picture.Circle(cell_centre(c.column), cell_centre(c.row), draw::Stone_Radius,
                   colour::Blink_First);
    // The width goes back to 1 so that later drawing on the same surface is not drawn thick.
    picture.DrawWidth = 1;
    picture.Circle(cell_centre(c.column), cell_centre(c.row), draw::Stone_Radius * 0.6,
                   colour::Blink_Second);
}

// A thin frame round a cell that the throw named.
void draw_named(draw::Surface& picture, Cell c) {
    // The frame is kept 40 board units inside the cell's edges on every side.
    const double inset = 40;
    picture.FillStyle = draw::FillMode::Transparent;
    picture.DrawWidth = 2;
    picture.box((c.column - 1) * Cell_Size + inset, (c.row - 1) * Cell_Size + inset,
                c.column * Cell_Size - inset, c.row * Cell_Size - inset, colour::Blue_Stone);
    picture.DrawWidth = 1;
}
} // namespace

// Only Bad and VeryBad stone moves are practised; Doubtful ones are flagged in the list but left
// out. Each index is an action index, which is also the step that shows the position before that
// move.
std::vector<std::size_t> practice_moments(const std::vector<ActionAnalysis>& actions) {
    std::vector<std::size_t> moments;
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (actions[i].is_stone() &&
            (actions[i].choice == ChoiceClass::Bad || actions[i].choice == ChoiceClass::VeryBad))
            moments.push_back(i);
    return moments;
}

// The current game is the first choice when it has moves; reload then shows the first choice at
// its last step.
ReviewWindow::ReviewWindow(QWidget* main_window, bool german, GameRecord current,
                           std::string games_log)
    : SecondaryWindow(main_window, Width_Twips, Height_Twips), m_german(german),
      m_log_path(std::move(games_log)) {
    setObjectName(QStringLiteral("frm_review"));
    create_controls();
    set_texts();
    reload(std::move(current));
}

ReviewWindow::~ReviewWindow() {
    // Nothing the threads post may arrive once the window goes.
    m_values.cancel();
    m_analysis.cancel();
}

// Builds the controls and the layout, connects each control to the stepping, choice and practice
// methods, and installs this window as key filter on the focusable controls.
void ReviewWindow::create_controls() {
    m_choice_label = new QLabel(this);
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("cbo_review_game"));
    m_choice_label->setBuddy(m_choice);
    // activated fires only when the user picks an item, so the quiet setCurrentIndex calls made
    // elsewhere do not come back here.
    connect(m_choice, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { choose_game(index); });
    m_history = new QPushButton(this);
    m_history->setObjectName(QStringLiteral("cmd_history"));
    // Stays hidden until set_history_opener supplies an action.
    m_history->hide();

    m_board = new draw::SurfaceWidget(this);
    m_board->setObjectName(QStringLiteral("review_board"));
    m_board->setFixedSize(Board_px, Board_px);
    // StrongFocus lets the board take the keys that move the practice cursor.
    m_board->setFocusPolicy(Qt::StrongFocus);
    m_board->surface().BackColor = colour::Board_Ground;
    m_board->surface().ForeColor = colour::Text;
    m_board->on_paint = [this] { paint_board(); };
    // The cursor frame is drawn only during practice and only while the board has focus.
    m_board->on_overlay = [this](QPainter& p) {
        if (m_practising && m_board->hasFocus())
            draw::draw_cursor(p, m_board->surface(), m_cursor);
    };
    m_board->on_mouse_press = [this](Qt::MouseButton button, QPointF point) {
        if (button != Qt::LeftButton || !m_practising)
            return;
        // A click hides the keyboard cursor; the cell under the point, if there is one, becomes
        // the practice answer.
        m_cursor.conceal();
        if (const auto c = cell_at(point.x(), point.y()))
            practice_press(*c);
    };
    m_board->on_key = [this](QKeyEvent* event) { return board_key(event); };

    const auto step_button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::TabFocus);
        return b;
    };
    m_first = step_button("cmd_review_first", "|◀");
    m_back = step_button("cmd_review_back", "◀");
    m_forward = step_button("cmd_review_forward", "▶");
    m_last = step_button("cmd_review_last", "▶|");
    connect(m_first, &QPushButton::clicked, this, [this] { go_to(0); });
    // At step 0, Back stays at 0, so the unsigned step never goes below zero.
    connect(m_back, &QPushButton::clicked, this, [this] { go_to(m_step > 0 ? m_step - 1 : 0); });
    // go_to clamps to the last step, so Forward at the end stays where it is.
    connect(m_forward, &QPushButton::clicked, this, [this] { go_to(m_step + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { go_to(steps() - 1); });

    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lbl_review_position"));
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("lbl_review_value"));

    m_chart = new AdvantageChart(this);
    m_chart->setObjectName(QStringLiteral("review_chart"));
    m_chart->setFixedHeight(Chart_Height_px);
    connect(m_chart, &AdvantageChart::point_chosen, this, [this](std::size_t p) { go_to(p); });

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lst_review_moves"));
    // Row 0 is the start and row i+1 is the position after action i, so a row is a step. A row
    // that already matches the step is ignored, and so is any row change made during practice.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && static_cast<std::size_t>(row) != m_step && !m_practising)
            go_to(static_cast<std::size_t>(row));
    });

    m_summary_label = new QLabel(this);
    m_summary_label->setObjectName(QStringLiteral("lbl_review_summary"));
    m_summary_label->setWordWrap(true);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbl_review_status"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("review_progress"));
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(12);

    m_try_again = new QPushButton(this);
    m_try_again->setObjectName(QStringLiteral("cmd_try_again"));
    m_next = new QPushButton(this);
    m_next->setObjectName(QStringLiteral("cmd_practice_next"));
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("cmd_practice_stop"));
    connect(m_try_again, &QPushButton::clicked, this, [this] { start_practice(); });
    connect(m_next, &QPushButton::clicked, this, [this] { next_practice(); });
    connect(m_stop, &QPushButton::clicked, this, [this] { stop_practice(); });
    connect(m_history, &QPushButton::clicked, this, [this] {
        if (m_open_history)
            m_open_history();
    });
    m_practice_text = new QLabel(this);
    m_practice_text->setObjectName(QStringLiteral("lbl_practice"));
    m_practice_text->setWordWrap(true);

    auto* top = new QHBoxLayout;
    top->addWidget(m_choice_label);
    top->addWidget(m_choice, 1);
    top->addWidget(m_history);

    auto* steps_row = new QHBoxLayout;
    for (QPushButton* b : {m_first, m_back, m_forward, m_last})
        steps_row->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(m_board);
    left->addLayout(steps_row);
    left->addWidget(m_position);
    left->addWidget(m_value);
    left->addStretch(1);

    auto* practice_row = new QHBoxLayout;
    practice_row->addWidget(m_try_again);
    practice_row->addWidget(m_next);
    practice_row->addWidget(m_stop);
    practice_row->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(m_chart);
    right->addWidget(m_list, 1);
    right->addWidget(m_summary_label);
    right->addWidget(m_status);
    right->addWidget(m_progress);
    right->addLayout(practice_row);
    right->addWidget(m_practice_text);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(top);
    whole->addLayout(columns, 1);

    // These controls' key presses pass through eventFilter first, so the arrow keys, Home and End
    // step through the game before the control itself handles them.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_choice, m_board, m_list, m_first, m_back, m_forward,
                                         m_last, m_try_again, m_next, m_stop, m_history})
        w->installEventFilter(this);
    setTabOrder(m_board, m_list);
}

// ---- The games ----

void ReviewWindow::reload(GameRecord current) {
    // A reload always starts on the first choice: the current game if it has moves, otherwise the
    // newest logged game.
    fill_choices(std::move(current));
    show_choice(0);
}

void ReviewWindow::fill_choices(GameRecord current) {
    m_choices.clear();
    // An empty current game is left out, and index 0 is then the newest logged game.
    if (!current.moves.empty())
        m_choices.push_back({QString(), std::move(current), false});
    if (!m_log_path.empty()) {
        LogContents log = read_games_log(m_log_path);
        // The log is walked from its end, so the newest game comes first; i-- > 0 counts an
        // unsigned index down without wrapping, e.g. with 3 games i takes 2, 1, 0.
        for (std::size_t i = log.games.size(); i-- > 0;) {
            LoggedGame& game = log.games[i];
            QString name = QString::fromStdString(game.time_stamp);
            // In the time stamp each 'T' becomes a space and each 'Z' is dropped. A game without a
            // stamp is named by its 1-based place in the log, e.g. #3.
            name.replace(QLatin1Char('T'), QLatin1Char(' '));
            name.remove(QLatin1Char('Z'));
            if (name.isEmpty())
                name = QStringLiteral("#%1").arg(i + 1);
            m_choices.push_back({name, std::move(game.record), game.demo});
        }
    }
    // Signals are held while the combo box is cleared and refilled.
    const QSignalBlocker quiet(m_choice);
    m_choice->clear();
    for (const Choice& c : m_choices)
        m_choice->addItem(choice_caption(c));
    // With no games a single placeholder item is shown; game_count stays 0, so choose_game ignores
    // it.
    if (m_choices.empty())
        m_choice->addItem(review_text(ReviewText::No_Game, m_german));
}

// Builds the outcome word, adds the demo mark for demo games, then puts both in the current game's
// caption (empty name) or in a logged game's caption with its name.
QString ReviewWindow::choice_caption(const Choice& c) const {
    QString result;
    switch (c.record.outcome) {
    case Outcome::Won:
        result = review_text(ReviewText::Won, m_german);
        break;
    case Outcome::Lost:
        result = review_text(ReviewText::Lost, m_german);
        break;
    case Outcome::Drawn:
        result = review_text(ReviewText::Drawn, m_german);
        break;
    case Outcome::None:
        result = review_text(ReviewText::In_Progress, m_german);
        break;
    }
    if (c.demo)
        result += QStringLiteral(", ") + review_text(ReviewText::Demo_Game, m_german);
    if (c.name.isEmpty())
        return review_text(ReviewText::This_Game, m_german).arg(result);
    return review_text(ReviewText::Logged_Game, m_german).arg(c.name, result);
}

int ReviewWindow::game_count() const {
    return static_cast<int>(m_choices.size());
}

// An index out of range, including the placeholder's, is ignored. The combo box is set quietly
// when the call does not come from it, so no second activation follows.
void ReviewWindow::choose_game(int index) {
    if (index < 0 || index >= game_count())
        return;
    if (m_choice->currentIndex() != index) {
        const QSignalBlocker quiet(m_choice);
        m_choice->setCurrentIndex(index);
    }
    show_choice(index);
}

// Any practice stops first, and an index out of range shows an empty record. The replay, the move
// list and the analysis all start again for the chosen game.
void ReviewWindow::show_choice(int index) {
    stop_practice();
    m_game = index >= 0 && index < game_count() ? m_choices[static_cast<std::size_t>(index)].record
                                                : GameRecord();
    m_review = play_for_review(m_game);
    fill_list();
    // Step 0 is the empty start board, and step s shows the position after frame s-1.
    m_step = steps() - 1; // the end of the game: what the player saw last
    start_analysis();
    show_step();
}

// ---- The analysis on its thread ----

void ReviewWindow::start_analysis() {
    // Each start bumps the generation, and every queued report carries the generation it was
    // started with, so the on_ handlers drop reports that belong to an earlier game.
    const unsigned generation = ++m_generation;
    m_actions.clear();
    m_start_value.reset();
    m_summary.reset();
    m_analysis_error.reset();
    m_analysis_done = false;
    // Until reports arrive, the expected count is the record's move count; the chart gets one more
    // point for the start value.
    m_total = m_game.moves.size();
    m_chart->set_length(m_total + 1);
    update_chart();
    update_status();
    update_summary();
    // A record that the replay already refused is not analysed; its refusal shows at once as the
    // status.
    if (m_review.error) {
        m_analysis_done = true;
        m_analysis_error = m_review.error;
        update_status();
        return;
    }
    // The task copies the game, so a later change to m_game does not reach it. Each result is
    // posted back with a queued invokeMethod and handled on this window's thread.
    m_analysis.start([this, generation, game = m_game](const std::atomic<bool>& stop) {
        // The chart's first point, the new game's value, comes first.
        const double start = position_value(Position());
        QMetaObject::invokeMethod(
            this, [this, generation, start] { on_start_value(generation, start); },
            Qt::QueuedConnection);
        // The callback returns false once stop is set. Stop is read both before and after posting,
        // so a cancel during the post ends the run at the next action.
        const auto result = analyse_game(game, [this, generation,
                                                &stop](const ActionAnalysis& latest, std::size_t,
                                                       std::size_t total) {
            if (stop.load())
                return false;
            QMetaObject::invokeMethod(
                this, [this, generation, latest, total] { on_action(generation, latest, total); },
                Qt::QueuedConnection);
            return !stop.load();
        });
        // After a cancel nothing more is posted, not even the summary.
        if (stop.load())
            return;
        if (const auto* done = std::get_if<GameAnalysis>(&result)) {
            // The finished analysis posts its own start value together with the summary, so the
            // chart's first point is set even if the earlier start report was dropped.
            QMetaObject::invokeMethod(
                this,
                [this, generation, summary = done->summary, start = done->start_value] {
                    on_start_value(generation, start);
                    on_finished(generation, summary);
                },
                Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                this,
                [this, generation, error = std::get<RecordError>(result)] {
                    on_refused(generation, error);
                },
                Qt::QueuedConnection);
        }
    });
}

void ReviewWindow::on_start_value(unsigned generation, double value) {
    if (generation != m_generation)
        return;
    m_start_value = value;
    update_chart();
}

void ReviewWindow::on_action(unsigned generation, const ActionAnalysis& action, std::size_t total) {
    if (generation != m_generation)
        return;
    // Reports are taken only in order: one whose index is not the next expected is dropped, so
    // m_actions[i] always belongs to action i.
    if (action.index != m_actions.size())
        return; // each action comes once, in order
    m_actions.push_back(action);
    m_total = total;
    update_row(action.index);
    update_chart();
    update_status();
    // If the shown step is the one right after this action, it is redrawn so that its value and
    // hint appear.
    if (action.index + 1 == m_step)
        show_step();
}

void ReviewWindow::on_finished(unsigned generation, const GameSummary& summary) {
    if (generation != m_generation)
        return;
    // Order: the status and summary first, then the chart and the step, then the signal for
    // listeners.
    m_summary = summary;
    m_analysis_done = true;
    update_status();
    update_summary();
    update_chart();
    show_step();
    emit analysis_finished();
}

// A refusal found by the analysis ends it like completion, but with no summary; the status shows
// the refused token and message.
void ReviewWindow::on_refused(unsigned generation, const RecordError& error) {
    if (generation != m_generation)
        return;
    m_analysis_error = error;
    m_analysis_done = true;
    update_status();
    emit analysis_finished();
}

// ---- What the window shows ----

QString ReviewWindow::number(double value, int decimals) const {
    // For example, number(2.25, 2) reads "2,25" in German and "2.25" in English.
    const QLocale locale(m_german ? QLocale::German : QLocale::English);
    return locale.toString(value, 'f', decimals);
}

// Switching language rewrites every visible text: the captions, the placeholder, the list rows,
// the status, the summary and the step labels, plus the practice text while practising.
void ReviewWindow::set_language(bool german) {
    m_german = german;
    set_texts();
    const QSignalBlocker quiet(m_choice);
    for (int i = 0; i < game_count(); ++i)
        m_choice->setItemText(i, choice_caption(m_choices[static_cast<std::size_t>(i)]));
    if (m_choices.empty() && m_choice->count() == 1)
        m_choice->setItemText(0, review_text(ReviewText::No_Game, german));
    fill_list();
    update_status();
    update_summary();
    show_step();
    if (m_practising)
        tell_practice();
}

void ReviewWindow::set_texts() {
    const bool g = m_german;
    setWindowTitle(review_text(ReviewText::Title, g));
    m_choice_label->setText(review_text(ReviewText::Game_Choice, g));
    // The accessible name drops the '&' that marks the label's shortcut letter.
    m_choice->setAccessibleName(review_text(ReviewText::Game_Choice, g).remove(QLatin1Char('&')));
    m_first->setAccessibleName(review_text(ReviewText::First, g));
    m_back->setAccessibleName(review_text(ReviewText::Back, g));
    m_forward->setAccessibleName(review_text(ReviewText::Forward, g));
    m_last->setAccessibleName(review_text(ReviewText::Last, g));
    for (QPushButton* b : {m_first, m_back, m_forward, m_last})
        b->setToolTip(b->accessibleName());
    m_chart->setAccessibleName(review_text(ReviewText::Chart, g));
    m_list->setAccessibleName(review_text(ReviewText::Move_List, g));
    m_board->setAccessibleName(review_text(ReviewText::Board, g));
    // The progress bar is named by the Analysing text up to its first colon.
    m_progress->setAccessibleName(
        review_text(ReviewText::Analysing, g).section(QLatin1Char(':'), 0, 0));
    m_try_again->setText(review_text(ReviewText::Try_Again, g));
    m_next->setText(review_text(ReviewText::Practice_Next, g));
    m_stop->setText(review_text(ReviewText::Practice_Stop, g));
    m_history->setText(review_text(ReviewText::History, g));
}

// Row 0 is the start row, then one row per frame; each row's text comes from update_row, so the
// verdicts already received are kept.
void ReviewWindow::fill_list() {
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItem(review_text(ReviewText::Start_Row, m_german));
    for (std::size_t i = 0; i < m_review.frames.size(); ++i) {
        m_list->addItem(QString());
        update_row(i);
    }
    m_list->setCurrentRow(static_cast<int>(m_step));
}

void ReviewWindow::update_row(std::size_t action) {
    // Row action+1 belongs to the action, because row 0 is the start; a row or frame that is
    // missing is skipped.
    QListWidgetItem* item = m_list->item(static_cast<int>(action + 1));
    if (!item || action >= m_review.frames.size())
        return;
    const ReviewFrame& frame = m_review.frames[action];
    const QString n = QString::number(action + 1);
    QString text;
    if (const auto* t = std::get_if<Throw>(&frame.move))
        text = review_text(ReviewText::Throw_Row, m_german).arg(n, throw_text(*t));
    else
        text = review_text(ReviewText::Stone_Row, m_german)
                   .arg(n, cell_text(std::get<Cell>(frame.move)));
    // A verdict and a colour are added only once the action's analysis has arrived.
    if (action < m_actions.size()) {
        const ActionAnalysis& a = m_actions[action];
        QString verdict;
        if (a.is_stone()) {
            static constexpr ReviewText Names[] = {ReviewText::Good, ReviewText::Doubtful,
                                                   ReviewText::Bad, ReviewText::Very_Bad};
            // Names is indexed by the ChoiceClass value, so its order has to match that enum's:
            // Good, Doubtful, Bad, VeryBad.
            verdict = review_text(Names[static_cast<int>(a.choice)], m_german);
            if (flagged(a))
                verdict += QStringLiteral(", ") + review_text(ReviewText::Better, m_german)
                                                      .arg(cell_text(a.best_cell), number(a.loss));
        } else {
            // Positive luck gets an explicit plus, e.g. +0.8; negative luck keeps its minus from
            // number.
            verdict = review_text(ReviewText::Luck, m_german)
                          .arg((a.luck > 0 ? QStringLiteral("+") : QString()) + number(a.luck));
            if (a.luck_class == LuckClass::Lucky)
                verdict += QStringLiteral(", ") + review_text(ReviewText::Lucky, m_german);
            else if (a.luck_class == LuckClass::Unlucky)
                verdict += QStringLiteral(", ") + review_text(ReviewText::Unlucky, m_german);
        }
        text += QStringLiteral(" — ") + verdict;
        const AdvantageChart::Mark mark = mark_of(a);
        item->setForeground(mark == AdvantageChart::Mark::None ? palette().color(QPalette::Text)
                                                               : AdvantageChart::mark_colour(mark));
    }
    item->setText(text);
}

void ReviewWindow::update_chart() {
    std::vector<AdvantageChart::Point> points;
    // The chart's points are the start value, if it has arrived, and then one point per analysed
    // action, each with its mark.
    if (m_start_value)
        points.push_back({*m_start_value, AdvantageChart::Mark::None});
    for (const ActionAnalysis& a : m_actions)
        points.push_back({a.value, mark_of(a)});
    // The length is one point for the start plus one per expected action, so the chart's scale is
    // fixed before all the points arrive.
    m_chart->set_length(m_total + 1);
    m_chart->set_points(std::move(points));
    m_chart->set_current(m_step);
}

// Three states: refused (the error is shown and the bar hidden), done (Analysed is shown and the
// bar hidden), or running (the count out of the total is shown and the bar advances).
void ReviewWindow::update_status() {
    if (m_analysis_error) {
        m_status->setText(review_text(ReviewText::Unreadable, m_german)
                              .arg(QString::fromStdString(m_analysis_error->token + ": " +
                                                          m_analysis_error->message)));
        m_progress->hide();
    } else if (m_analysis_done) {
        m_status->setText(review_text(ReviewText::Analysed, m_german));
        m_progress->hide();
    } else {
        m_status->setText(
            review_text(ReviewText::Analysing, m_german).arg(m_actions.size()).arg(m_total));
        // The maximum is at least 1, so a game with no moves still has a valid range of 0 to 1.
        m_progress->setRange(0, static_cast<int>(std::max<std::size_t>(m_total, 1)));
        m_progress->setValue(static_cast<int>(m_actions.size()));
        m_progress->show();
    }
    // Try again works only after an analysis that succeeded, and not while practising.
    m_try_again->setEnabled(m_analysis_done && !m_analysis_error && !m_practising);
}

void ReviewWindow::update_summary() {
    if (!m_summary) {
        m_summary_label->clear();
        return;
    }
    const GameSummary& s = *m_summary;
    // The summary gives the points lost, the signed total luck, the mean loss to two decimals and
    // the rating.
    m_summary_label->setText(
        review_text(ReviewText::Summary, m_german)
            .arg(number(s.points_lost),
                 (s.luck_total > 0 ? QStringLiteral("+") : QString()) + number(s.luck_total),
                 number(s.mean_loss, 2), number(s.rating)));
}

// Stepping is off during practice; any step past the end is clamped to the last one.
void ReviewWindow::go_to(std::size_t step) {
    if (m_practising)
        return;
    m_step = std::min(step, steps() - 1);
    show_step();
}

void ReviewWindow::show_step() {
    m_diamond.reset();
    // The hint appears only when the action that led to this step has been analysed and flagged;
    // it is reset first so no other step keeps it.
    if (!m_practising && m_step > 0 && m_step - 1 < m_actions.size()) {
        const ActionAnalysis& a = m_actions[m_step - 1];
        if (flagged(a))
            m_diamond = a.best_cell;
    }
    // During practice the position and value labels are left as show_practice_moment set them.
    if (!m_practising) {
        m_position->setText(
            review_text(ReviewText::Action_Of, m_german).arg(m_step).arg(steps() - 1));
        if (m_step > 0 && m_step - 1 < m_actions.size())
            m_value->setText(review_text(ReviewText::Value_After, m_german)
                                 .arg(number(m_actions[m_step - 1].value)));
        else
            m_value->clear();
    }
    {} {
        // The row is set quietly, so currentRowChanged does not call go_to again.
        const QSignalBlocker quiet(m_list);
        m_list->setCurrentRow(static_cast<int>(m_step));
    }
    m_chart->set_current(m_step);
    // All four step buttons are off while practising; at either end of the game only the buttons
    // that can still move stay on.
    m_first->setEnabled(!m_practising && m_step > 0);
    m_back->setEnabled(!m_practising && m_step > 0);
    m_forward->setEnabled(!m_practising && m_step + 1 < steps());
    m_last->setEnabled(!m_practising && m_step + 1 < steps());
    m_board->Refresh();
}

// Practice shows the position before the bad move, with the tried stone and, once the answer is
// known, the best cell. Step 0 shows an empty board. Any other step shows the position after its
// frame, with the cells a throw named framed and the captured cells ringed.
void ReviewWindow::paint_board() {
    draw::Surface& f = m_board->surface();
    f.Scale(0, 0, Board_Units, Board_Units);
    const draw::BoardScale measure{Board_Size, Board_Size};
    if (m_practising) {
        const ReviewFrame& frame = m_review.frames[m_moments[m_moment]];
        Position shown = frame.before;
        // shown is a local Position, so the tried stone is placed on it and not on the frame.
        if (m_practice_stone)
            shown.place(*m_practice_stone);
        draw::paint_board_picture(f, shown.red(), shown.blue(), measure);
        if (m_answer)
            draw::draw_hint(f, m_answer->best);
        return;
    }
    if (m_step == 0) {
        draw::paint_board_picture(f, 0, 0, measure);
        return;
    }
    const ReviewFrame& frame = m_review.frames[m_step - 1];
    draw::paint_board_picture(f, frame.after.red(), frame.after.blue(), measure);
    if (const auto* t = std::get_if<Throw>(&frame.move))
        for (Cell c : named_cells(*t))
            draw_named(f, c);
    for (Cell c : capture_order(frame.captured))
        draw_capture(f, c);
    if (m_diamond)
        draw::draw_hint(f, *m_diamond);
}

// ---- Keys ----

bool ReviewWindow::step_key(int key) {
    if (m_practising)
        return false;
    switch (key) {
    case Qt::Key_Left:
        go_to(m_step > 0 ? m_step - 1 : 0);
        return true;
    case Qt::Key_Right:
        go_to(m_step + 1);
        return true;
    case Qt::Key_Home:
        go_to(0);
        return true;
    case Qt::Key_End:
        go_to(steps() - 1);
        return true;
    default:
        return false;
    }
}

// Used only during practice. The arrows move the cursor. Space or Enter first reveals a hidden
// cursor, and a second press places a stone at the cursor.
bool ReviewWindow::board_key(QKeyEvent* event) {
    if (!m_practising)
        return false;
    bool changed = false;
    switch (event->key()) {
    case Qt::Key_Left:
        changed = m_cursor.move_by(-1, 0);
        break;
    case Qt::Key_Right:
        changed = m_cursor.move_by(1, 0);
        break;
    case Qt::Key_Up:
        changed = m_cursor.move_by(0, -1);
        break;
    case Qt::Key_Down:
        changed = m_cursor.move_by(0, 1);
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_cursor.is_shown()) {
            m_cursor.reveal();
            m_board->update();
            return true;
        }
        practice_press(Cell(m_cursor.cursor_column(), m_cursor.cursor_row()));
        return true;
    default:
        return false;
    }
    if (changed)
        m_board->update();
    return true;
}

// Key presses with no modifier or with only the keypad modifier count as plain, so the keypad's
// arrows step as well.
bool ReviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain =
            key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
        // On the practice board the arrows move the frame; everywhere else
        // they step through the game, ahead of what the control would do.
        if (plain && !(watched == m_board && m_practising) && step_key(key->key()))
            return true;
    }
    return SecondaryWindow::eventFilter(watched, event);
}

// Keys that reach the window itself step only when no modifier is held.
void ReviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier && step_key(event->key()))
        return;
    SecondaryWindow::keyPressEvent(event);
}

// ---- Practice ----

void ReviewWindow::start_practice() {
    // Needs a finished analysis with no error and no practice already running.
    if (!m_analysis_done || m_analysis_error || m_practising)
        return;
    m_moments = practice_moments(m_actions);
    // With nothing to practise only a message is shown, and practice mode is not entered.
    if (m_moments.empty()) {
        m_practice_text->setText(review_text(ReviewText::Practice_None, m_german));
        return;
    }
    m_practising = true;
    m_moment = 0;
    show_practice_moment();
    // Focus goes to the board so its keys move the practice cursor at once.
    m_board->setFocus(Qt::OtherFocusReason);
}

// Clears the last answer and abandons any values still being worked out, through the generation
// bump and the cancel. It then sets the step to the moment's action index, which is the position
// before the bad move.
void ReviewWindow::show_practice_moment() {
    m_practice_stone.reset();
    m_answer.reset();
    m_waiting_for_values = false;
    ++m_values_generation; // a value still being worked out is for the moment left
    m_values.cancel();
    m_step = m_moments[m_moment];
    tell_practice();
    m_position->setText(review_text(ReviewText::Action_Of, m_german).arg(m_step).arg(steps() - 1));
    m_value->clear();
    m_next->setEnabled(false);
    m_next->show();
    m_stop->show();
    m_try_again->setEnabled(false);
    show_step();
}

// The text follows the state: the answer once known, the wait message while values are worked out,
// otherwise the prompt with the moment's number out of the total, e.g. 2 of 5.
void ReviewWindow::tell_practice() {
    QString text;
    if (m_answer)
        text = review_text(ReviewText::Practice_Told, m_german)
                   .arg(cell_text(m_answer->chosen), number(m_answer->chosen_value),
                        cell_text(m_answer->best), number(m_answer->best_value));
    else if (m_waiting_for_values)
        text = review_text(ReviewText::Practice_Wait, m_german);
    else
        text = review_text(ReviewText::Practice_Place, m_german)
                   .arg(m_moment + 1)
                   .arg(m_moments.size());
    m_practice_text->setText(text);
}

// One stone per moment: a press is ignored once a stone is placed or while values are pending. An
// illegal cell only changes the message.
void ReviewWindow::practice_press(Cell cell) {
    if (!m_practising || m_practice_stone || m_waiting_for_values)
        return;
    const Position& before = m_review.frames[m_moments[m_moment]].before;
    if (!mask::has(before.legal_cells(), cell)) {
        m_practice_text->setText(review_text(ReviewText::Not_Legal, m_german));
        return;
    }
    m_practice_stone = cell;
    m_waiting_for_values = true;
    tell_practice();
    m_board->Refresh();
    // The generation is captured now, so values that arrive after the moment changes or practice
    // stops are dropped in on_values.
    const unsigned generation = m_values_generation;
    // The task copies the position; if it is stopped before the values are ready, nothing is
    // posted.
    m_values.start([this, generation, before, cell](const std::atomic<bool>& stop) {
        std::vector<CellValue> values = value_cells(before);
        if (stop.load())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, generation, cell, values = std::move(values)] {
                on_values(generation, cell, values);
            },
            Qt::QueuedConnection);
    });
}

void ReviewWindow::on_values(unsigned generation, Cell chosen,
                             const std::vector<CellValue>& values) {
    // Values are dropped if they are stale, if practice has ended, or if the list is empty.
    if (generation != m_values_generation || !m_practising || values.empty())
        return;
    m_waiting_for_values = false;
    // The first entry of values is taken as the best cell. The chosen cell's value is looked up
    // and stays 0 if it is not listed.
    PracticeAnswer answer{chosen, 0, values.front().cell, values.front().value};
    for (const CellValue& v : values)
        if (v.cell == chosen)
            answer.chosen_value = v.value;
    m_answer = answer;
    tell_practice();
    m_next->setEnabled(true);
    m_board->Refresh();
    emit practice_told();
}

// Moves on to the next moment; after the last one, practice ends with the done message.
void ReviewWindow::next_practice() {
    if (!m_practising)
        return;
    if (m_moment + 1 < m_moments.size()) {
        ++m_moment;
        show_practice_moment();
        return;
    }
    stop_practice();
    m_practice_text->setText(review_text(ReviewText::Practice_Done, m_german));
}

// The practice buttons and text are cleared even when not practising, so show_choice always leaves
// them hidden; the rest runs only to leave practice mode.
void ReviewWindow::stop_practice() {
    m_next->hide();
    m_stop->hide();
    m_practice_text->clear();
    if (!m_practising)
        return;
    ++m_values_generation;
    m_values.cancel();
    m_practising = false;
    m_practice_stone.reset();
    m_answer.reset();
    m_waiting_for_values = false;
    update_status();
    show_step();
}

// The History button is visible only while a non-empty opener is set.
void ReviewWindow::set_history_opener(std::function<void()> open) {
    m_open_history = std::move(open);
    m_history->setVisible(static_cast<bool>(m_open_history));
}

} // namespace tamblor

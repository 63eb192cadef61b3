/*
 * Shows the games history in a window with a fixed layout: a course chart of won share and points
 * over short and long spans, and a loss chart that fills in dot by dot as a LossWorker reports
 * each game's mean loss. take resets all the per-game state from a log and rebuilds both charts.
 * The worker runs only while the window is shown: hideEvent stops it and showEvent starts it again
 * for the games not yet reported. When the history has no course, a note takes the place of both
 * charts and the progress line.
 */
#include "review/history_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/twips.h"
#include "windows/captions.h"
#include "windows/history_texts.h"

#include <QLocale>

#include <algorithm>

namespace tamblor {

namespace {

// The window's client area in twips, and its parts in pixels.
constexpr int Window_Width_Twips = 9600;
constexpr int Window_Height_Twips = 7500;
const QRect Course_Area(8, 8, 624, 224);
const QRect Loss_Area(8, 240, 624, 204);
// The note covers the space of both charts; it is shown only when they are hidden.
const QRect Note_Area(8, 8, 624, 436);
const QRect Progress_Area(8, 452, 540, 40);
const QRect OK_Area(559, 459, 73, 33);

// Pens for the short-span dashed lines and the long-span solid lines.
constexpr double Short_Pen = 1.5;
constexpr double Long_Pen = 3;

// Uses the default locale, like the charts' own labels.
QString number_text(double value, int decimals) {
    return QLocale().toString(value, 'f', decimals);
}

} // namespace

HistoryWindow::HistoryWindow(QWidget* parent, bool german, LossSource losses)
    : SecondaryWindow(parent, Window_Width_Twips, Window_Height_Twips), m_german(german) {
    setObjectName(QStringLiteral("history_window"));
    setFont(draw::dialog_font());
    m_worker = new LossWorker(std::move(losses), this);
    // Reports arrive on this window's thread, either straight from start for cached games or
    // through the worker's queued calls.
    m_worker->on_loss = [this](std::size_t index, std::optional<double> loss) {
        loss_found(index, loss);
    };

    m_course_chart = new HistoryChart(this);
    m_course_chart->setObjectName(QStringLiteral("course_chart"));
    m_course_chart->setGeometry(Course_Area);
    m_loss_chart = new HistoryChart(this);
    m_loss_chart->setObjectName(QStringLiteral("loss_chart"));
    m_loss_chart->setGeometry(Loss_Area);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setGeometry(Note_Area);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->setFont(draw::typeface(9.75, true));

    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setGeometry(Progress_Area);
    m_progress->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_ok = new QPushButton(QString::fromUtf8(designed::cmd_OK), this);
    m_ok->setObjectName(QStringLiteral("cmd_OK"));
    m_ok->setGeometry(OK_Area);
    m_ok->setFont(draw::typeface(9.75, true));
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);

    // OK comes first in the tab order, then the two charts, which take focus only by tab.
    setTabOrder(m_ok, m_course_chart);
    setTabOrder(m_course_chart, m_loss_chart);
    m_ok->setFocus();
}

HistoryWindow::HistoryWindow(QWidget* parent, std::string log_path, bool german, LossSource losses)
    : HistoryWindow(parent, german, std::move(losses)) {
    m_log_path = std::move(log_path);
    // The path is kept so that reload and showEvent can read the same log again.
    take(read_games_log(*m_log_path));
}

HistoryWindow::HistoryWindow(QWidget* parent, LogContents log, bool german, LossSource losses)
    : HistoryWindow(parent, german, std::move(losses)) {
    take(std::move(log));
}

HistoryWindow::~HistoryWindow() {
    // Stopping here joins the worker thread while this window's members still exist; the worker
    // itself is destroyed later, as a child.
    m_worker->stop();
}

void HistoryWindow::reload() {
    if (m_log_path)
        take(read_games_log(*m_log_path));
}

void HistoryWindow::take(LogContents log) {
    // The worker is stopped first because its reports carry indexes into the old history; stop's
    // generation change makes any reports still queued be ignored.
    m_worker->stop();
    m_games = std::move(log.games);
    m_history = compute_history(m_games);
    // Every game starts unknown; m_loss_reported tells a game reported as unanalysable, which is
    // also nullopt, from one not yet reported.
    m_losses.assign(m_history.size(), std::nullopt);
    m_loss_reported.assign(m_history.size(), false);
    m_known = 0;
    // A fresh read clears the flag, so the next show does not read the log again.
    m_hidden_since_read = false;
    const bool course = history_has_course(m_history);
    m_course_chart->setVisible(course);
    m_loss_chart->setVisible(course);
    m_progress->setVisible(course);
    m_note->setVisible(!course);
    set_texts();
    // Losses are worked out only while the window is shown; a hidden window starts them from
    // showEvent.
    if (isVisible())
        start_losses();
}

void HistoryWindow::set_language(bool german) {
    m_german = german;
    // Only the texts and the charts are rebuilt; the known losses and the worker are left as they
    // are.
    set_texts();
}

void HistoryWindow::set_texts() {
    setWindowTitle(history_text(HistoryText::Title, m_german));
    m_note->setText(history_text(HistoryText::FewGames, m_german));
    show_course();
    show_losses();
}

void HistoryWindow::start_losses() {
    // Nothing to do without a course, or once every game has been reported.
    if (!history_has_course(m_history) || m_known == m_history.size())
        return;
    std::vector<LossWorker::Job> jobs;
    // Jobs run from the last history entry backwards, and games already reported are skipped, so
    // after a hide only the rest is queued again.
    for (std::size_t i = m_history.size(); i-- > 0;)
        if (!m_loss_reported[i])
            jobs.push_back({i, m_games[m_history[i].log_index].record});
    m_worker->start(std::move(jobs));
}

void HistoryWindow::loss_found(std::size_t index, std::optional<double> loss) {
    // Out-of-range indexes and repeats are dropped, so m_known counts each game once and never
    // passes the history size.
    if (index >= m_losses.size() || m_loss_reported[index])
        return;
    m_losses[index] = loss;
    m_loss_reported[index] = true;
    ++m_known;
    // The whole loss chart is rebuilt, so its scale follows the largest loss so far.
    show_losses();
}

void HistoryWindow::show_course() {
    if (!history_has_course(m_history))
        return;
    ChartContent c;
    c.games = m_history.size();
    c.game_title = history_text(HistoryText::GameAxis, m_german);
    c.left = rounded_scale(history_text(HistoryText::WonShareAxis, m_german), 0, 100);
    // Both ends start at 0, so the points scale always includes zero. For example, points between
    // 3.2 and 12.5 give rough 2.5, step 5 and a scale from 0 to 15.
    double low = 0, high = 0;
    for (const HistoryGame& h : m_history) {
        low = std::min({low, h.points_short, h.points_long});
        high = std::max({high, h.points_short, h.points_long});
    }
    c.right = rounded_scale(history_text(HistoryText::PointsAxis, m_german), low, high);
    // Each call adds one series: long spans get the thick solid pen and short spans the thin
    // dashed one, and the label gets its span's game count.
    const auto line = [&](HistoryText text, std::size_t games, QColor colour, bool long_span,
                          bool points, auto value) {
        ChartLine l;
        l.label = history_text(text, m_german).arg(games);
        l.colour = colour;
        l.width = long_span ? Long_Pen : Short_Pen;
        l.style = long_span ? Qt::SolidLine : Qt::DashLine;
        l.right_scale = points;
        for (const HistoryGame& h : m_history)
            l.values.emplace_back(value(h));
        c.lines.push_back(std::move(l));
    };
    // Won shares are fractions here and are drawn as percent on the left scale.
    line(HistoryText::WonShareLast, Short_Average_Games, colour::History_Won_Share, false, false,
         [](const HistoryGame& h) { return 100 * h.won_share_short; });
    line(HistoryText::WonShareLast, Long_Average_Games, colour::History_Won_Share, true, false,
         [](const HistoryGame& h) { return 100 * h.won_share_long; });
    line(HistoryText::PointsLast, Short_Average_Games, colour::History_Points, false, true,
         [](const HistoryGame& h) { return h.points_short; });
    line(HistoryText::PointsLast, Long_Average_Games, colour::History_Points, true, true,
         [](const HistoryGame& h) { return h.points_long; });
    m_course_chart->set_content(std::move(c));

    // The accessible description gives the last entry's four values: shares in whole percent and
    // points with one decimal.
    const HistoryGame& last = m_history.back();
    m_course_chart->setAccessibleName(history_text(HistoryText::CourseChart, m_german));
    m_course_chart->setAccessibleDescription(
        history_text(HistoryText::CourseSummary, m_german)
            .arg(m_history.size())
            .arg(number_text(100 * last.won_share_short, 0), number_text(last.points_short, 1),
                 number_text(100 * last.won_share_long, 0), number_text(last.points_long, 1)));
}

void HistoryWindow::show_losses() {
    if (!history_has_course(m_history))
        return;
    ChartContent c;
    c.games = m_history.size();
    c.game_title = history_text(HistoryText::GameAxis, m_german);
    // With no loss known yet, high stays 0 and rounded_scale widens the scale to -1 to 1.
    double high = 0;
    for (const std::optional<double>& loss : m_losses)
        if (loss)
            high = std::max(high, *loss);
    c.left = rounded_scale(history_text(HistoryText::LossAxis, m_german), 0, high);
    ChartLine dots;
    dots.label = history_text(HistoryText::LossPerGame, m_german);
    dots.colour = colour::History_Loss;
    dots.dots = true;
    // Unreported and unanalysable games are both nullopt here, so neither leaves a dot.
    dots.values = m_losses;
    c.lines.push_back(std::move(dots));
    m_loss_chart->set_content(std::move(c));

    const QString analysed =
        history_text(HistoryText::Analysed, m_german).arg(m_known).arg(m_history.size());
    m_progress->setText(analysed);
    // The description gives the last entry's loss, or says that none is known yet.
    const std::optional<double>& newest = m_losses.back();
    m_loss_chart->setAccessibleName(history_text(HistoryText::LossChart, m_german));
    m_loss_chart->setAccessibleDescription(
        analysed + QStringLiteral("; ") +
        (newest ? history_text(HistoryText::LossLatest, m_german).arg(number_text(*newest, 1))
                : history_text(HistoryText::LossNoneYet, m_german)));
}

void HistoryWindow::showEvent(QShowEvent* event) {
    if (m_hidden_since_read)
        reload(); // which starts the losses too
    else
        start_losses();
    SecondaryWindow::showEvent(event);
}

void HistoryWindow::hideEvent(QHideEvent* event) {
    m_worker->stop();
    // Only a window read from a path marks itself for rereading; the games stopped short stay
    // unreported and are queued again on the next show.
    m_hidden_since_read = m_log_path.has_value();
    SecondaryWindow::hideEvent(event);
}

} // namespace tamblor

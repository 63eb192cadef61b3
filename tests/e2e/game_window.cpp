/*
 * Drives the game program from outside on an X display. It starts the program as a child process
 * with private config and data folders, finds its main window by process id and exact title
 * through xdotool, and waits until ImageMagick `import` shots show a still board. From that
 * picture learn_layout records the menu bar height and the board rectangle. read_board, the cell
 * and button clicks and the area crops all rely on those two values, so launch or wait_for_board
 * must succeed before them. The program's merged output builds up in m_output for failure
 * messages, and the destructor kills a process that is still running.
 */
#include "game_window.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <vector>

#include <utility>

namespace tamblor::e2e {

namespace {
// Bounds for waits that normally end within a second or two; a step that
// takes longer has failed.
constexpr int Start_Time_ms = 20000;
constexpr int Action_Time_ms = 15000;

// The controls' places in the window's drawing area, in pixels (15 twips
// each), as the window is laid out.
const QRect Message_Area(16, 344, 121, 33);      // lbl_Meldungen and lbl_Zug below it
// Like Message_Area, this is measured from the top of the drawing area; the users shift it down by
// m_menu_height before cropping or clicking.
const QRect Throw_Button_Area(16, 288, 121, 49); // cmd_Wuerfeln
const QSize Surface_Size(493, 423);

// Matched exactly against the pixel at x = 2 in menu_height_in, so a shade differing by one step
// is not found.
const QRgb Window_Green_Rgb = qRgb(0, 255, 0);
// learn_layout compares only the colour bits against this, leaving alpha out of the match.
const QRgb Diagonal_Grey_Rgb = qRgb(170, 170, 170);

// A pixel counts only when one channel is strong and both others are weak, so grey and most
// blended edge pixels count as neither red nor blue.
bool is_red(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool is_blue(QRgb p) {
    return qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80;
}

// Removes the trailing newline the command-line tools print, so ids compare equal to m_window.
QString trimmed_text(const QByteArray& text) {
    return QString::fromLocal8Bit(text).trimmed();
}
} // namespace

// A non-empty TAMBLOR_PROGRAMM wins; otherwise the path fixed at build time through the
// TAMBLOR_PROGRAM_PATH macro is used.
QString program_path() {
    const QString environment = qEnvironmentVariable("TAMBLOR_PROGRAMM");
    if (!environment.isEmpty())
        return environment;
    return QStringLiteral(TAMBLOR_PROGRAM_PATH);
}

// Example: {3, 0, 12, …} gives "3\r\n0\r\n12\r\n…", seven lines with no separator beyond the CR LF
// endings.
QByteArray record_file_bytes(const std::array<long long, 7>& values) {
    QByteArray content;
    for (long long w : values)
        content += QByteArray::number(w) + "\r\n";
    return content;
}

// Seven CR LF lines split on '\n' give eight parts, the last empty. A missing final newline, an
// extra line or a bare LF ending therefore returns nullopt.
std::optional<std::array<long long, 7>> record_file_values(const QByteArray& content) {
    const QList<QByteArray> lines = content.split('\n');
    if (lines.size() != 8 || !lines.back().isEmpty())
        return std::nullopt;
    std::array<long long, 7> values{};
    for (int i = 0; i < 7; ++i) {
        if (!lines[i].endsWith('\r'))
            return std::nullopt;
        bool ok = false;
        // chopped(1) drops the '\r' the check above ensured. The whole line must then parse as a
        // number, or the file is rejected.
        values[i] = lines[i].chopped(1).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return values;
}

GameWindow::GameWindow(const XSession& x, QString working_folder)
    : m_x(x), m_folder(std::move(working_folder)) {}

GameWindow::~GameWindow() {
    // Stops a program the test left running, waiting up to 5 s so the child does not outlive this
    // object.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

CommandResult GameWindow::xdotool(const QStringList& arguments) const {
    return m_x.execute(QStringLiteral("xdotool"), arguments);
}

void GameWindow::launch(const QStringList& arguments, const QProcessEnvironment& extra_env) {
    start_process(arguments, extra_env);
    wait_for_board();
}

void GameWindow::start_process(const QStringList& arguments, const QProcessEnvironment& extra_env) {
    m_process.setWorkingDirectory(m_folder);
    QProcessEnvironment environment = m_x.display_environment();
    // All launches of this object share one temporary settings folder, so a second launch sees
    // what the first one saved.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
    // The games log too stays with the run, out of the real home folder.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_home());
    // Inserted last, so extra_env overrides the display and XDG values set above.
    environment.insert(extra_env);
    m_process.setProcessEnvironment(environment);
    // stdout and stderr arrive together, so program_output shows both in their order.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program_path(), arguments);
    if (!m_process.waitForStarted(Start_Time_ms))
        throw std::runtime_error("the program does not start: " +
                                 m_process.errorString().toStdString());
}

void GameWindow::wait_for_window() {
    // The process id narrows the search to this run's windows, ignoring other programs on the same
    // display.
    const QString pid = QString::number(m_process.processId());
    const bool found = wait_until(
        [&] {
            // The name is a regular expression; the anchors admit only the exact title "Tamblor",
            // and --all requires both the pid and the name to match.
            const auto r = xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                                    QStringLiteral("--name"), QStringLiteral("^Tamblor$")});
            // When several windows match, the first listed id is kept.
            m_window = trimmed_text(r.output).section(QLatin1Char('\n'), 0, 0);
            return r.ok() && !m_window.isEmpty();
        },
        Start_Time_ms, 100);
    if (!found)
        throw std::runtime_error("no window named Tamblor appears; the program said: " +
                                 program_output().toStdString());
}

void GameWindow::wait_for_board() {
    wait_for_window();
    // The board is drawn when its grey diagonal shows and the picture holds
    // still.
    QImage last_shot;
    const bool ink_at = wait_until(
        [&] {
            const QImage shot = window_shot();
            // Succeeds only when two consecutive shots are identical and learn_layout accepts the
            // picture. The first pass always fails because last_shot starts null. learn_layout
            // runs only once the picture holds still.
            const bool done = !shot.isNull() && shot == last_shot && learn_layout(shot);
            last_shot = shot;
            return done;
        },
        Start_Time_ms, 100);
    if (!ink_at)
        throw std::runtime_error("the window never shows the board (" +
                                 describe_picture(last_shot) +
                                 "); the program said: " + program_output().toStdString());
}

// What a picture shows, for failure messages; with TAMBLOR_E2E_FOTOS set to a
// folder the picture is kept there as well.
std::string GameWindow::describe_picture(const QImage& shot) const {
    // With no picture, the window id is the only thing to report.
    if (shot.isNull())
        return "no picture of window " + m_window.toStdString();
    const QString snapshot_folder = qEnvironmentVariable("TAMBLOR_E2E_FOTOS");
    QString file;
    if (!snapshot_folder.isEmpty()) {
        QDir().mkpath(snapshot_folder);
        file = QDir(snapshot_folder)
                   .filePath(QStringLiteral("tamblor-%1-%2.png")
                                 .arg(m_process.processId())
                                 .arg(QDateTime::currentMSecsSinceEpoch()));
        shot.save(file);
    }
    // m_menu_height and m_board are those of the latest learn_layout attempt, even a failed one.
    // The file part stays empty when TAMBLOR_E2E_FOTOS is unset.
    return QStringLiteral("picture %1x%2, menu bar %3 px high, board at %4,%5 size %6x%7 %8")
        .arg(shot.width())
        .arg(shot.height())
        .arg(m_menu_height)
        .arg(m_board.x())
        .arg(m_board.y())
        .arg(m_board.width())
        .arg(m_board.height())
        .arg(file)
        .toStdString();
}

// Scans column 2 from the top; the index of the first green row equals the number of menu bar rows
// above it. Returns -1 for a null picture or no green.
int GameWindow::menu_height_in(const QImage& shot) {
    for (int y = 0; y < shot.height(); ++y)
        if (shot.pixel(2, y) == Window_Green_Rgb)
            return y;
    return -1;
}

// Counts grey pixels per row and per column below the menu bar. The first and last rows and
// columns with at least 15 become the board's bounds, widened by 2 pixels for the frame. Example:
// grey in columns 100..394 gives 295 px, widened to 299, within 6 of 297, so it is accepted.
// m_board is set even when the check fails.
bool GameWindow::learn_layout(const QImage& shot) {
    m_menu_height = menu_height_in(shot);
    if (m_menu_height < 0)
        return false;
    // The diagonal cells' grey fills more than a few pixels of every row and
    // column the board spans; the anti-aliased text elsewhere never does.
    std::vector<int> per_row(shot.height()), per_column(shot.width());
    for (int y = m_menu_height; y < shot.height(); ++y) {
        // Scan lines can be read as QRgb only because window_shot converts to Format_RGB32.
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            if ((line[x] & 0xffffff) == (Diagonal_Grey_Rgb & 0xffffff)) {
                ++per_row[y];
                ++per_column[x];
            }
    }
    // Returns (-1, -1) when no entry reaches 15, which the final test rejects through left or top.
    auto bounds = [](const std::vector<int>& amount) {
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(amount.size()); ++i)
            if (amount[i] >= 15) {
                first = first < 0 ? i : first;
                last = i;
            }
        return std::pair(first, last);
    };
    const auto [top, bottom] = bounds(per_row);
    const auto [left, right] = bounds(per_column);
    // The grey stays 2 pixels inside the board's frame (the frame and the
    // cells' outlines).
    m_board = QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-2, -2, 2, 2);
    // Nine cells of 33 pixels.
    return left >= 0 && top >= 0 && std::abs(m_board.width() - 297) <= 6 &&
           std::abs(m_board.height() - 297) <= 6;
}

// Captures only this window at 8 bits per channel as PPM on stdout. It gives a null image when
// import fails; callers treat that as no picture.
QImage GameWindow::window_shot() const {
    const auto r = m_x.execute(QStringLiteral("import"),
                               {QStringLiteral("-window"), m_window, QStringLiteral("-depth"),
                                QStringLiteral("8"), QStringLiteral("ppm:-")});
    if (!r.ok())
        return {};
    return QImage::fromData(r.output, "PPM").convertToFormat(QImage::Format_RGB32);
}

QImage GameWindow::screen_shot() const {
    const auto r =
        m_x.execute(QStringLiteral("import"),
                    {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                     QStringLiteral("8"), QStringLiteral("ppm:-")});
    if (!r.ok())
        return {};
    return QImage::fromData(r.output, "PPM").convertToFormat(QImage::Format_RGB32);
}

// Polls every 50 ms until two consecutive shots are equal. If they never agree within
// Action_Time_ms, the last shot taken is returned anyway.
QImage GameWindow::still_shot() const {
    QImage last_shot = window_shot();
    QImage shot;
    wait_until(
        [&] {
            shot = window_shot();
            const bool same = !shot.isNull() && shot == last_shot;
            last_shot = shot;
            return same;
        },
        Action_Time_ms, 50);
    return shot;
}

// Columns and rows run from 1 to 9. Example: board left 98, width 297 gives 33 px cells; column 5
// maps to 98 + 4.5 × 33 = 246.5, truncated to 246.
QPoint GameWindow::centre_of_cell(BoardCell z) const {
    const double cell_width = m_board.width() / 9.0;
    const double cell_height = m_board.height() / 9.0;
    return {static_cast<int>(m_board.left() + (z.column - 0.5) * cell_width),
            static_cast<int>(m_board.top() + (z.row - 0.5) * cell_height)};
}

// Samples a 7 × 7 square (49 pixels) around each cell centre; more than 40 must match a colour.
// Red is tested first and wins when both would.
Board GameWindow::read_board(const QImage& shot) const {
    Board board;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const QPoint centre = centre_of_cell({k, r});
            int red = 0, blue = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const QRgb p = shot.pixel(centre + QPoint(dx, dy));
                    red += is_red(p);
                    blue += is_blue(p);
                }
            board.cell[r][k] = red > 40 ? Stone::Rot : blue > 40 ? Stone::Blau : Stone::Empty;
        }
    return board;
}

// Starts just below the menu bar and has the fixed size of the laid-out controls.
QRect GameWindow::drawing_area() const {
    return {QPoint(0, m_menu_height), Surface_Size};
}

QImage GameWindow::message_area(const QImage& shot) const {
    return shot.copy(Message_Area.translated(0, m_menu_height));
}

QImage GameWindow::throw_button(const QImage& shot) const {
    return shot.copy(Throw_Button_Area.translated(0, m_menu_height));
}

// Without --name, every visible window of the process matches. Removing the main window leaves
// dialogs and open menus.
QStringList GameWindow::other_windows() const {
    const auto r = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--pid"), QString::number(m_process.processId())});
    // SkipEmptyParts turns empty output, e.g. when the search finds nothing, into an empty list.
    QStringList window = trimmed_text(r.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    window.removeAll(m_window);
    return window;
}

// With --window, xdotool takes the coordinates relative to that window, so callers pass
// window-picture pixels.
void GameWindow::click_at(QPoint p) const {
    const auto r = xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_window,
                            QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
                            QStringLiteral("1")});
    if (!r.ok())
        throw std::runtime_error("xdotool cannot click: " + r.error.toStdString());
}

void GameWindow::click_throw_button() const {
    click_at(Throw_Button_Area.translated(0, m_menu_height).center());
}

void GameWindow::click_cell(BoardCell z) const {
    click_at(centre_of_cell(z));
}

// Rows 0 to m_menu_height − 1 are the menu bar. A gray value below 100 counts as text, and the
// largest such x marks the end of the last entry.
void GameWindow::click_last_menu_entry() const {
    // The rightmost dark text pixel of the menu bar belongs to its last
    // entry; a click just left of it, half-way down the bar, hits it.
    const QImage shot = still_shot();
    int right = -1;
    for (int y = 0; y < m_menu_height; ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qGray(shot.pixel(x, y)) < 100)
                right = std::max(right, x);
    if (right < 0)
        throw std::runtime_error("no text on the menu bar");
    click_at({right - 5, m_menu_height / 2});
}

void GameWindow::move_aside(const QString& window) const {
    // Places the window's top 300 px above the screen's bottom edge, at the left border.
    const int bottom = m_x.screen_size().height() - 300;
    xdotool({QStringLiteral("windowmove"), window, QStringLiteral("0"), QString::number(bottom)});
    const bool moved = wait_until(
        [&] {
            const auto r =
                xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
            const QString text = QString::fromLatin1(r.output);
            const int x =
                text.section(QStringLiteral("X="), 1).section(QLatin1Char('\n'), 0, 0).toInt();
            const int y =
                text.section(QStringLiteral("Y="), 1).section(QLatin1Char('\n'), 0, 0).toInt();
            // Accepts a position within 50 px of the target rather than an exact match.
            return r.ok() && x < 50 && y > bottom - 50;
        },
        Action_Time_ms, 100);
    if (!moved)
        throw std::runtime_error("the window does not move aside");
}

void GameWindow::activate_main_window() const {
    activate(m_window);
}

void GameWindow::activate(const QString& window) const {
    QString active_window;
    const bool active = wait_until(
        [&] {
            // Activation is requested again on every poll, since one request may not take effect.
            // The last active id is kept for the error message.
            xdotool({QStringLiteral("windowactivate"), window});
            active_window = trimmed_text(xdotool({QStringLiteral("getactivewindow")}).output);
            return active_window == window;
        },
        Action_Time_ms, 100);
    if (!active)
        throw std::runtime_error("window " + window.toStdString() +
                                 " never becomes the active window; active is " +
                                 active_window.toStdString());
}

void GameWindow::press_keys(const QString& keys) const {
    const auto r = xdotool({QStringLiteral("key"), keys});
    if (!r.ok())
        throw std::runtime_error("xdotool cannot type: " + r.error.toStdString());
}

void GameWindow::press_keys(const QStringList& keys) const {
    const auto r = xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + keys);
    if (!r.ok())
        throw std::runtime_error("xdotool cannot type: " + r.error.toStdString());
}

// The frame corner is the inner area's screen corner minus the left and top extents. Example:
// inner corner (110, 130), extents 5, 5, 25, 5 give (105, 105).
QPoint GameWindow::frame_corner() const {
    // xwininfo gives the inner area's corner on the screen, the window
    // manager's _NET_FRAME_EXTENTS the frame's width left, right, top, bottom.
    const auto info = m_x.execute(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m_window});
    const auto edge = m_x.execute(QStringLiteral("xprop"), {QStringLiteral("-id"), m_window,
                                                            QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info.ok() || !edge.ok())
        throw std::runtime_error("xwininfo or xprop cannot read the window");
    auto val = [&](const char* name) {
        for (const QString& line : trimmed_text(info.output).split(QLatin1Char('\n')))
            if (line.trimmed().startsWith(QLatin1String(name)))
                return line.section(QLatin1Char(':'), 1).trimmed().toInt();
        throw std::runtime_error(std::string("xwininfo tells no ") + name);
    };
    const QStringList frame_extents =
        trimmed_text(edge.output).section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (frame_extents.size() != 4)
        throw std::runtime_error("the window manager tells no frame extents");
    return QPoint(val("Absolute upper-left X") - frame_extents[0].trimmed().toInt(),
                  val("Absolute upper-left Y") - frame_extents[2].trimmed().toInt());
}

void GameWindow::exit_by_menu() const {
    activate_main_window();
    press_keys(QStringLiteral("alt+s"));
    // B belongs to the open menu: wait until it shows.
    if (!wait_until([&] { return !other_windows().isEmpty(); }, Action_Time_ms))
        throw std::runtime_error("Alt+S opens no menu");
    press_keys(QStringLiteral("b"));
}

void GameWindow::request_close() const {
    bool ok = false;
    // xdotool reports decimal ids while wmctrl -i reads hex, e.g. 12582919 becomes 0xc00007.
    const QString id = QStringLiteral("0x") + QString::number(m_window.toULongLong(&ok), 16);
    const auto r =
        m_x.execute(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id});
    if (!ok || !r.ok())
        throw std::runtime_error("wmctrl cannot ask the window to close: " + r.error.toStdString());
}

void GameWindow::move_to(QPoint p) const {
    // --sync makes xdotool wait until the move has taken place before returning.
    xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), m_window,
             QString::number(p.x()), QString::number(p.y())});
}

void GameWindow::resize_to(QSize inner) const {
    xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), m_window,
             QString::number(inner.width()), QString::number(inner.height())});
}

void GameWindow::maximise() const {
    bool ok = false;
    const QString id = QStringLiteral("0x") + QString::number(m_window.toULongLong(&ok), 16);
    const auto r =
        m_x.execute(QStringLiteral("wmctrl"),
                    {QStringLiteral("-i"), QStringLiteral("-r"), id, QStringLiteral("-b"),
                     QStringLiteral("add,maximized_vert,maximized_horz")});
    if (!ok || !r.ok())
        throw std::runtime_error("wmctrl cannot maximise the window: " + r.error.toStdString());
}

// Dots in the title are bracketed so they match only a literal dot, and the anchors demand the
// whole title.
QStringList GameWindow::windows_named(const QString& heading) const {
    const auto r = xdotool(
        {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--pid"), QString::number(m_process.processId()), QStringLiteral("--name"),
         QStringLiteral("^") + QString(heading).replace(QLatin1Char('.'), QStringLiteral("[.]")) +
             QStringLiteral("$")});
    QStringList window = trimmed_text(r.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    window.removeAll(m_window);
    return window;
}

int GameWindow::wait_for_end(int timeout_ms) {
    // waitForFinished also returns false for a process that already ended, so the state check
    // tells that case apart from a timeout.
    if (!m_process.waitForFinished(timeout_ms) && m_process.state() != QProcess::NotRunning)
        return -1;
    // A crash gives -1 even though exitCode may hold some value.
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

// Each call appends the bytes read so far to m_output and returns the whole text, so earlier
// output stays in later messages.
QString GameWindow::program_output() const {
    // Without an event loop a running program's output arrives only here.
    if (m_process.state() == QProcess::Running)
        m_process.waitForReadyRead(50);
    m_output += m_process.readAll();
    return QString::fromLocal8Bit(m_output);
}

// Returns an empty array when the file is missing or cannot be read, the same as for an empty
// file.
QByteArray GameWindow::data_file() const {
    QFile file(QDir(m_folder).filePath(QStringLiteral("Tamblor_.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace tamblor::e2e

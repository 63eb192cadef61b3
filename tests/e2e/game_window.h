#pragma once
// The real program, started in its own working directory on a private X
// display and driven only from outside: clicks and keys through xdotool,
// the window manager's close request through wmctrl, results read from
// screenshots of its window and from its data file.

#include "board.h"
#include "x_session.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <array>
#include <optional>
#include <string>

namespace tamblor::e2e {

// Where the program under test lives: the build tells the test, an
// environment variable may point elsewhere.
QString program_path();

// The seven lines of a data file, each ended by CR LF.
QByteArray record_file_bytes(const std::array<long long, 7>& values);
// The seven values of a data file in the writer's layout; none for any
// other bytes.
std::optional<std::array<long long, 7>> record_file_values(const QByteArray& content);

class GameWindow {
public:
    GameWindow(const XSession& x, QString working_folder);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Launches the program and waits until its window shows the board;
    // learns the layout from that first picture. Throws on failure.
    // arguments and extra_env: the command line and further environment
    // variables of the program.
    void launch(const QStringList& arguments = {}, const QProcessEnvironment& extra_env = {});
    // The two halves of that: the launch, and the wait for the board.
    void start_process(const QStringList& arguments = {},
                       const QProcessEnvironment& extra_env = {});
    void wait_for_board();
    // The first half of that: waits until the window is on the screen,
    // whatever it shows.
    void wait_for_window();

    // ---- Looking ----
    QImage window_shot() const;
    QImage screen_shot() const; // the whole screen, every window as it stands
    // A picture once it has stopped changing: two shots in a row agree.
    QImage still_shot() const;
    Board read_board(const QImage& shot) const;
    QImage message_area(const QImage& shot) const; // the message line and the draw label
    QImage throw_button(const QImage& shot) const;
    QRect drawing_area() const; // the window's own drawing area below the menu bar
    QRect board_area() const { return m_board; }
    // The program's visible windows other than the main window.
    QStringList other_windows() const;
    QString window_name() const { return m_window; }

    // ---- Acting ----
    void click_at(QPoint in_window) const;
    void click_throw_button() const;
    // A click on the last entry of the menu bar (the language switch).
    void click_last_menu_entry() const;
    void click_cell(BoardCell z) const;
    // Moves another window of the program to the bottom left of the screen,
    // clear of the main window, as a person would drag it aside.
    void move_aside(const QString& window) const;
    // Makes the main window the active one, so that keys reach it.
    void activate_main_window() const;
    // The same for another window of the program.
    void activate(const QString& window) const;
    void press_keys(const QString& keys) const;
    void press_keys(const QStringList& keys) const; // one after the other
    // The top-left corner of the main window's outer frame on the screen.
    QPoint frame_corner() const;
    // The exit command from the keyboard: Alt+S opens the game menu, B exits.
    void exit_by_menu() const;
    // The window manager's close request (what the close box sends).
    void request_close() const;
    // Moves the main window, as a person would drag it.
    void move_to(QPoint top_left) const;
    // Resizes the main window (its inner area, menu bar included), as a
    // person would drag its edge; and maximises it.
    void resize_to(QSize inner) const;
    void maximise() const;
    // The height of the menu bar in a picture of the main window: the first
    // line of the window's green; -1 without one.
    static int menu_height_in(const QImage& shot);
    // The program's windows with this title, other than the main window.
    QStringList windows_named(const QString& heading) const;

    // ---- The process ----
    // Waits for the process to end; its exit code, or -1 when it did not
    // end in time or crashed.
    int wait_for_end(int timeout_ms = 20000);
    bool is_running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 process_id() const { return m_process.processId(); }
    QString program_output() const; // what the program printed, for failure messages
    QByteArray data_file() const;   // Tamblor_.dat in the working directory
    // The games log the runs of this window keep, in their own data folder.
    QString games_log() const {
        return m_config.filePath(QStringLiteral("data/tamblor/games.log"));
    }
    QString data_home() const { return m_config.filePath(QStringLiteral("data")); }

    // What a picture shows, for failure messages.
    std::string describe_picture(const QImage& shot) const;

private:
    QPoint centre_of_cell(BoardCell z) const;
    bool learn_layout(const QImage& shot);
    CommandResult xdotool(const QStringList& arguments) const;

    const XSession& m_x;
    QString m_folder;
    // The game's settings of this window's runs, apart from the player's own.
    QTemporaryDir m_config;
    mutable QProcess m_process;
    mutable QByteArray m_output;
    QString m_window;
    int m_menu_height = -1;
    QRect m_board; // the 9 x 9 cells in window pixels
};

} // namespace tamblor::e2e

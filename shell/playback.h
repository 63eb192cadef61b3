#pragma once
// Plays the game object's steps back on the main window in the order and at
// the pace a player follows: most steps show at once; a captured stone blinks
// for its time, the statistics and the money window wait until the player
// closes them, and a step that hands back a command sends it once everything
// before it has been shown. Everything runs from the event loop, one step
// after the other; nothing nests.

#include "game/game_object.h"

#include <QObject>

#include <deque>
#include <functional>

namespace tamblor {

class Playback : public QObject {
public:
    // Where the steps are shown. The ones that take time get the step to run
    // once they are over, and may run it at once.
    class Stage {
    public:
        virtual ~Stage() = default;
        virtual void show_step(const Step& step) = 0;
        virtual void Blinken(Cell board_cell, std::function<void()> done) = 0;
        virtual void statistics_modal(bool counted, std::function<void()> done) = 0;
        virtual void settle_modal(std::int32_t credit, std::function<void()> done) = 0;
        // True while a window opened from the menu holds the game modally;
        // the next step waits for it.
        virtual bool halted() const = 0;
        // The command a step handed back: its steps.
        virtual Steps follow(const Command& command) = 0;
    };

    explicit Playback(Stage& stage, QObject* parent = nullptr);

    // Appends the steps and plays on.
    void play(const Steps& steps);
    // True from the first step until the last one has been shown.
    bool running() const { return m_waiting || !m_steps.empty(); }
    // Drops every step not yet shown; nothing more is played afterwards.
    void stop();

    // How often a halted playback looks again whether it may go on.
    static constexpr int Pause_ms = 50;

private:
    void run();
    void resume();
    template <class Start> void wait(Start start);

    Stage& m_stage;
    std::deque<Step> m_steps;
    bool m_waiting = false;
    bool m_in_run = false;
    bool m_stopped = false;
};

} // namespace tamblor

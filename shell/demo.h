#pragma once
// The demo's pace: while a computer player is attached to the game object,
// a beat asks it for one action at a pace a person can follow, until the
// player clicks or presses a key anywhere in the game. That click or key only
// stops the beat and hands the game back (on_stop); it does nothing else.

#include <QObject>
#include <QTimer>

#include <functional>

namespace tamblor {

class Demo : public QObject {
public:
    // `step` is one action: a throw or a stone, when one is due.
    explicit Demo(std::function<void()> step, QObject* parent = nullptr);

    void start();
    void stop();
    bool running() const { return m_beat.isActive(); }
    // Runs when a click or a key stopped the demo.
    std::function<void()> on_stop;

    // About one action per half second; a game's result stays readable on
    // the message line for a while before the next game starts.
    static constexpr int Pace_ms = 500;
    static constexpr int Result_Pause_ms = 1500;
    void set_pace(int ms) { m_beat.setInterval(ms); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer m_beat;
    std::function<void()> m_step;
};

} // namespace tamblor

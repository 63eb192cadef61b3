#pragma once
// The demo: the computer plays at a pace a person can follow, one action a
// beat, until the player clicks or presses a key anywhere in the game. That
// click or key only stops the demo; it does nothing else.

#include <QObject>
#include <QTimer>

#include <functional>

namespace tamblor {

class Vorfuehrung : public QObject {
public:
    // `schritt` is one action: a throw or a stone, when one is due.
    explicit Vorfuehrung(std::function<void()> schritt, QObject* eltern = nullptr);

    void Start();
    void Stop();
    bool Laeuft() const { return m_takt.isActive(); }
    // Runs when a click or a key stopped the demo.
    std::function<void()> on_stop;

    // About one action per half second; a game's result stays readable on
    // the message line for a while before the next game starts.
    static constexpr int Takt_ms = 500;
    static constexpr int Ergebnis_Zeigen_ms = 1500;
    void Takt_Setzen(int ms) { m_takt.setInterval(ms); }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    QTimer m_takt;
    std::function<void()> m_schritt;
};

} // namespace tamblor

#pragma once
// frm_Statistik: games won, lost, drawn and in total, the success rate (a
// draw counts half) and a bar chart of the three outcomes. Everything shown
// is recomputed from the game state whenever the window paints; the clear
// command sets the statistics back to zero and saves at once.

#include "draw/surface_widget.h"
#include "records/record.h"
#include "windows/captions.h"
#include "windows/windows.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

namespace tamblor {

class StatistikFenster : public SecondaryWindow {
    Q_OBJECT
public:
    // datei_schreiben saves the game state (run by the clear command). The
    // caller places the window.
    StatistikFenster(QWidget* haupt, Spielstand& s, std::function<void()> datei_schreiben);

    QLabel* lbl_Spiele(int i) { return m_spiele.at(i - 1); } // 1..5
    QLabel* lbl_Anzahl(int i) { return m_anzahl.at(i); }     // 0..4
    QFrame* Line1() { return m_line1; }
    QPushButton* cmd_OK() { return m_ok; }
    QPushButton* cmd_loeschen() { return m_loeschen; }
    draw::SurfaceWidget* Bild() { return m_bild; }

    // The window paint: stores the total as the sum of the three counts and
    // fills the five value labels.
    void Werte_Zeigen();
    // The clear command: counts and points to zero, saved, shown at once.
    void Loeschen();
    // The window's caption, the five row captions and the clear button, in
    // this order, from one column of the caption table.
    void Beschriften(Fassung fassung);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Beschriftungen_Anlegen();
    void Knoepfe_Anlegen();
    void Diagramm_Anlegen();
    void Gesamt_Berechnen();
    std::array<Partienzahl, 3> Zaehlerstand() const;
    void Diagramm_Zeichnen();
    void Skala_Zeichnen();

    Spielstand& m_s;
    std::function<void()> m_datei_schreiben;
    std::array<QLabel*, 5> m_spiele{};
    std::array<QLabel*, 5> m_anzahl{};
    QFrame* m_line1 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_loeschen = nullptr;
    draw::SurfaceWidget* m_bild = nullptr;
    // The counts the chart was last drawn from; the chart keeps its picture
    // between paints, so it is drawn anew when the counts have changed.
    std::optional<std::array<Partienzahl, 3>> m_gezeichnet;
};

} // namespace tamblor

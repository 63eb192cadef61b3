#pragma once
// frm_Statistik: games won, lost, drawn and in total, the success rate (a
// draw counts half) and a bar chart of the three outcomes. Everything shown
// is recomputed from the game state whenever the window paints; the clear
// command sets the statistics back to zero and saves at once.

#include "draw/surface_widget.h"
#include "game/game_object.h"
#include "windows/captions.h"
#include "windows/windows.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <functional>
#include <optional>

namespace tamblor {

class StatisticsWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // The record as the game object keeps it; `act` hands a command to the
    // game object; write_file saves the record (run by the clear command).
    // The caller places the window.
    StatisticsWindow(QWidget* main_window, const Record& s,
                     std::function<Steps(const Command&)> act, std::function<void()> write_file);

    QLabel* lbl_Spiele(int i) { return m_lbl_Spiele.at(i - 1); } // 1..5
    QLabel* lbl_Anzahl(int i) { return m_lbl_Anzahl.at(i); }     // 0..4
    QFrame* Line1() { return m_line1; }
    QPushButton* cmd_OK() { return m_ok; }
    QPushButton* cmd_loeschen() { return m_cmd_loeschen; }
    draw::SurfaceWidget* Bild() { return m_Bild; }

    // The window paint: stores the total as the sum of the three counts and
    // fills the five value labels.
    void show_values();
    // The clear command: counts and points to zero, saved, shown at once.
    void clear_values();
    // The window's caption, the five row captions and the clear button, in
    // this order, from one column of the caption table.
    void set_captions(Wording wording);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void create_labels();
    void create_buttons();
    void create_chart();
    void compute_total();
    std::array<GameCount, 3> current_counts() const;
    void draw_chart();
    void name_chart();
    void draw_scale();

    const Record& m_s;
    std::function<Steps(const Command&)> m_act;
    std::function<void()> m_write_file;
    std::array<QLabel*, 5> m_lbl_Spiele{};
    std::array<QLabel*, 5> m_lbl_Anzahl{};
    QFrame* m_line1 = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cmd_loeschen = nullptr;
    draw::SurfaceWidget* m_Bild = nullptr;
    // The counts the chart was last drawn from; the chart keeps its picture
    // between paints, so it is drawn anew when the counts have changed.
    std::optional<std::array<GameCount, 3>> m_drawn_counts;
};

} // namespace tamblor

#pragma once
// The money window frm_Geld: shows the stake and the credit, raises the
// stake with a left click on cmd_Einsatz and lowers it with a right one,
// clears it, and refuses its OK while the stake is too high.

#include "game/game_object.h"
#include "windows/captions.h"
#include "windows/windows.h"

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace tamblor {

class MoneyWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // The record as the game object keeps it; `act` hands a command to the
    // game object. to_rules runs after the window has hidden itself through
    // its menu entry; it shows the stake-rules window without modality.
    MoneyWindow(QWidget* main_window, const Record& s, std::function<Steps(const Command&)> act,
                std::function<void()> to_rules = {});

    QLabel* lbl_Meldg() const { return m_lbl_Meldg; }
    QLabel* lbl_Einsatz() const { return m_lbl_Einsatz; }
    QLineEdit* txt_Einsatz() const { return m_txt_Einsatz; }
    QPushButton* cmd_Einsatz() const { return m_cmd_Einsatz; }
    QPushButton* cmd_Loeschen() const { return m_cmd_Loeschen; }
    QLabel* lbl_Kredit() const { return m_lbl_Kredit; }
    QPushButton* cmd_OK() const { return m_cmd_OK; }
    QLineEdit* txt_Kredit() const { return m_txt_Kredit; }
    QAction* mnu_GeldRegeln() const { return m_mnu_GeldRegeln; }

    // The paint step: the two text boxes show stake and credit from the record.
    void show_values();
    // The rules entry of the menu, the two labels and the two stake buttons,
    // in this order, from one column of the caption table.
    void set_captions(Wording wording);

    // The menu bar keeps its height; the client area below it zooms.
    void apply_zoom(double z) override;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void create_controls();
    void create_menu();
    void increase_stake();
    void decrease_stake();
    void clear_values();
    void close_if_allowed();
    void go_to_rules();
    // What the stake account's steps show in this window.
    void show_steps(const Steps& steps);

    const Record& m_s;
    std::function<Steps(const Command&)> m_act;
    std::function<void()> m_to_rules;
    QMenuBar* m_menu_bar = nullptr;
    QWidget* m_content = nullptr;
    QLabel* m_lbl_Meldg = nullptr;
    QLabel* m_lbl_Einsatz = nullptr;
    QLineEdit* m_txt_Einsatz = nullptr;
    QPushButton* m_cmd_Einsatz = nullptr;
    QPushButton* m_cmd_Loeschen = nullptr;
    QLabel* m_lbl_Kredit = nullptr;
    QPushButton* m_cmd_OK = nullptr;
    QLineEdit* m_txt_Kredit = nullptr;
    QAction* m_mnu_GeldRegeln = nullptr;
};

} // namespace tamblor

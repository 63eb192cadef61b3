#pragma once
// The money window frm_Geld: shows the stake and the credit, raises the
// stake with a left click on cmd_Einsatz and lowers it with a right one,
// clears it, and refuses its OK while the stake is too high.

#include "records/record.h"
#include "windows/captions.h"
#include "windows/windows.h"

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace tamblor {

class GeldFenster : public SecondaryWindow {
    Q_OBJECT
public:
    // zu_den_regeln runs after the window has hidden itself through its menu
    // entry; it shows the stake-rules window without modality.
    GeldFenster(QWidget* haupt, Spielstand& s, std::function<void()> zu_den_regeln = {});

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
    void Werte_Zeigen();
    // The rules entry of the menu, the two labels and the two stake buttons,
    // in this order, from one column of the caption table.
    void Beschriften(Fassung fassung);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Steuerelemente_Anlegen();
    void Menue_Anlegen();
    void Erhoehen();
    void Verringern();
    void Loeschen();
    void Schliessen();
    void Zu_Den_Regeln();

    Spielstand& m_s;
    std::function<void()> m_zu_den_regeln;
    QMenuBar* m_menue = nullptr;
    QWidget* m_inhalt = nullptr;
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

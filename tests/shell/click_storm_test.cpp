// A storm of random input on the real main window: presses anywhere on and
// around the board with any button, throws, menu commands, title-screen and
// emblem clicks, secondary windows closed by their close box. The storm runs
// from a timer, so its steps also land inside capture animations and modal
// windows, as impatient input would. After every step the record must be
// sound and the score labels must tell the truth. The seed is printed with
// any failure; TAMBLOR_STORM_SEED replays it.

#include "records/record_format.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

using namespace tamblor;

namespace {

constexpr int Schritte = 2000;
constexpr int Hoechstdauer_ms = 20000;
constexpr std::uint64_t Standardsamen = 20240613;

std::uint64_t Samen() {
    bool ok = false;
    const auto wert = qEnvironmentVariable("TAMBLOR_STORM_SEED").toULongLong(&ok);
    return ok ? wert : Standardsamen;
}

// What must hold between any two inputs; empty when it does.
std::string Verletzung(HauptFenster& f) {
    const Position& p = f.Spiel().Partie();
    if (auto fehler = p.why_not_ok(); !fehler.empty())
        return fehler;
    // Between moves the score labels show the board as it stands.
    if (f.playback_running() || f.lbl_Stein_Anz()->text().isEmpty())
        return {};
    const Counts c = p.counts();
    if (f.lbl_Stein_Anz()->text() != QString::number(c.stein_anz))
        return "lbl_Stein_Anz shows " + f.lbl_Stein_Anz()->text().toStdString() + " for " +
               std::to_string(c.stein_anz) + " blue stones";
    if (f.lbl_Tamblor()->text() != QString::number(c.rot_anz))
        return "lbl_Tamblor shows " + f.lbl_Tamblor()->text().toStdString() +
               " for a red score of " + std::to_string(c.rot_anz);
    if (f.lbl_Punkte()->text() != QString::number(c.punkte) || f.Stand().Punkte != c.punkte)
        return "lbl_Punkte shows " + f.lbl_Punkte()->text().toStdString() + " for " +
               std::to_string(c.punkte) + " points";
    return {};
}

class Sturm {
public:
    Sturm(HauptFenster& f, std::uint64_t samen) : m_f(f), m_zufall(samen) {}

    // Runs the storm to its end; the first broken rule stops it.
    void Laufen() {
        m_uhr.start();
        Planen();
        m_ende.exec();
    }

    const std::string& Fehler() const { return m_fehler; }
    int Schrittzahl() const { return m_schritt; }
    int Tiefste_Verschachtelung() const { return m_tiefste; }

private:
    int Wurf(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_zufall); }

    // Each step first plans the next one, so that the next step runs
    // inside whatever waits this one starts (a capture animation, a modal
    // window), as input that arrives meanwhile would.
    // Inside a capture animation the input comes every 25 ms, some two
    // dozen presses and clicks per captured stone, so that the storm also
    // gets to play whole games.
    void Planen() {
        const int abstand = m_f.playback_running() ? 25 : 0;
        QTimer::singleShot(abstand, &m_kontext, [this] { Schritt(); });
    }

    bool Vorbei() const {
        return m_schritt >= Schritte || m_uhr.elapsed() > Hoechstdauer_ms || !m_fehler.empty();
    }

    void Schritt() {
        if (Vorbei()) {
            // Wind down: answer the modal windows still open and let the
            // running moves finish before the storm ends.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
            if (m_tiefe == 0 && !QApplication::activeModalWidget())
                m_ende.quit();
            else
                Planen();
            return;
        }
        Planen();
        const int schritt = m_schritt++;
        ++m_tiefe;
        m_tiefste = std::max(m_tiefste, m_tiefe);
        const std::string was = Handeln();
        --m_tiefe;
        if (auto fehler = Verletzung(m_f); !fehler.empty() && m_fehler.empty())
            m_fehler = "step " + std::to_string(schritt) + " (" + was + "): " + fehler;
    }

    // One input a person could make at this moment.
    std::string Handeln() {
        // A modal window takes all input: the person answers it, with its
        // OK button (hide) or its close box (which destroys it).
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (Wurf(2))
                modal->hide();
            else
                modal->close();
            return "modal window dismissed";
        }
        const int wahl = Wurf(100);
        if (wahl < 50)
            return Druecken();
        if (wahl < 80) {
            m_f.cmd_Wuerfeln()->click();
            return "throw";
        }
        if (wahl < 81) {
            m_f.mnu_neu()->trigger();
            return "new game";
        }
        if (wahl < 82) {
            m_f.mnu_Sprache()->trigger();
            return "language";
        }
        if (wahl < 85) {
            m_f.mnu_Statistik()->trigger();
            return "statistics";
        }
        if (wahl < 87) {
            m_f.mnu_Regeln()->trigger();
            return "rules";
        }
        if (wahl < 89) {
            m_f.mnu_NerikWuerfel()->trigger();
            return "dice information";
        }
        if (wahl < 91) {
            m_f.mnu_Geld()->trigger();
            return "money";
        }
        if (wahl < 95)
            return Nebenfenster_Schliessen();
        if (wahl < 97) {
            QTest::mouseClick(m_f.lbl_Meldungen(), Qt::LeftButton, Qt::NoModifier, {20, 8});
            return "emblem";
        }
        QTest::mouseClick(m_f.Zeichenflaeche(), Qt::LeftButton, Qt::NoModifier, {60, 100});
        return "title screen";
    }

    // A cell the rules would take now, if any: a random empty cell next to
    // a red stone (any empty cell for the first stone of a game).
    std::optional<QPointF> Erlaubte_Zelle() {
        const BoardMask erlaubt = m_f.Spiel().Partie().legal_cells();
        const int anzahl = mask::count(erlaubt);
        if (anzahl == 0)
            return std::nullopt;
        const Cell c = mask::nth(erlaubt, Wurf(anzahl));
        const double zelle = m_f.Bild()->width() / 9.0;
        return QPointF((c.column - 1 + Wurf(100) / 100.0) * zelle,
                       (c.row - 1 + Wurf(100) / 100.0) * zelle);
    }

    // A press with any button, released where it was pressed: half of them
    // on a cell the rules allow, so that games run to their end, the others
    // anywhere on the board or up to 30 pixels around it.
    std::string Druecken() {
        const auto erlaubt = Wurf(2) ? Erlaubte_Zelle() : std::nullopt;
        const QPointF punkt = erlaubt ? *erlaubt : QPointF(Wurf(360) - 30, Wurf(360) - 30);
        const Qt::MouseButton knopf =
            std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[Wurf(3)];
        QTest::mouseClick(m_f.Bild(), knopf, Qt::NoModifier, punkt.toPoint());
        return "press at (" + std::to_string(static_cast<int>(punkt.x())) + ", " +
               std::to_string(static_cast<int>(punkt.y())) + ")";
    }

    std::string Nebenfenster_Schliessen() {
        std::vector<QWidget*> offen;
        for (QWidget* w : m_f.Fenster().existing())
            if (w != &m_f && w->isVisible())
                offen.push_back(w);
        if (offen.empty())
            return "nothing to close";
        offen[static_cast<std::size_t>(Wurf(static_cast<int>(offen.size())))]->close();
        return "close box";
    }

    HauptFenster& m_f;
    QObject m_kontext;
    QEventLoop m_ende;
    std::mt19937_64 m_zufall;
    QElapsedTimer m_uhr;
    int m_schritt = 0;
    int m_tiefe = 0;
    int m_tiefste = 0;
    std::string m_fehler;
};

} // namespace

TEST(ClickStorm, RandomInputKeepsTheRecordSoundAndTheLabelsTrue) {
    const std::uint64_t samen = Samen();
    SCOPED_TRACE("seed " + std::to_string(samen) +
                 " (replay with TAMBLOR_STORM_SEED=" + std::to_string(samen) + ")");
    QTemporaryDir verzeichnis;
    ASSERT_TRUE(verzeichnis.isValid());
    Uhrzufall wuerfel(samen);
    int beendet = 0;
    int code = -1;
    auto fenster = std::make_unique<HauptFenster>(
        HauptFenster::Optionen{&wuerfel, verzeichnis.path(), [&](int c) {
                                   ++beendet;
                                   code = c;
                               }});
    fenster->Laden();
    fenster->show();
    QApplication::processEvents();

    Sturm sturm(*fenster, samen);
    sturm.Laufen();
    EXPECT_EQ(sturm.Fehler(), "");
    EXPECT_GE(sturm.Schrittzahl(), 200) << "the storm hardly ran";
    const Spielstand& s = fenster->Stand();
    testing::Test::RecordProperty(
        "games_finished",
        static_cast<int>(s.gewonnene_partien + s.verlorene_partien + s.remis_partien));
    testing::Test::RecordProperty("deepest_nesting", sturm.Tiefste_Verschachtelung());
    EXPECT_EQ(beendet, 0) << "no step of the storm ends the program";

    // Closing the main window still saves exactly the record and ends once.
    fenster->close();
    QApplication::processEvents();
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(code, 0);
    QFile datei(verzeichnis.filePath(QStringLiteral("Tamblor_.dat")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    const Leseergebnis gelesen = Dekodieren(std::string_view(inhalt.constData(), inhalt.size()));
    ASSERT_TRUE(gelesen) << gelesen.fehler;
    EXPECT_EQ(*gelesen.satz, Aus_Zustand(fenster->Stand()));

    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != fenster.get())
            w->hide();
    fenster.reset();
    QApplication::processEvents();
}

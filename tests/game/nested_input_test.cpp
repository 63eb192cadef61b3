// Input that arrives while a move is still running (during the capture
// animation or while a result window is open) is refused: no move runs
// nested inside another, and nothing of such input is left behind.

#include "partie.h"

#include <functional>
#include <string>

using namespace tamblor;
using namespace tamblor::test;

namespace {

enum class Moment { Fangen, Statistik, Abrechnung };

struct Verschachtelungsfall {
    const char* name;
    Brettbild bild;
    Zug zug;
    int gefangen;
    int einsatz;
    std::function<void(Spielumgebung&)> zug_ausfuehren;
    Moment moment;
};

std::ostream& operator<<(std::ostream& os, const Verschachtelungsfall& f) {
    return os << f.name;
}

// The nested input: a throw with dice queued for it, and a press on (6, 6),
// a cell that the player could take once the move is over. A run without
// nested input queues the same dice after the move, so both runs end with
// the same script.
struct Einmischung {
    int versuche = 0;
    int waehrend_zug = 0;
};

void Einmischen(Spielumgebung& u, Einmischung& e) {
    ++e.versuche;
    if (u.regeln.Zug_Laeuft())
        ++e.waehrend_zug;
    u.dice.Wurf(9, 5, 4);
    u.regeln.Wuerfeln();
    u.Druecken(6, 6);
    u.regeln.Wuerfeln();
}

std::string Spielen(const Verschachtelungsfall& f, bool einmischen, Einmischung& e) {
    Spielumgebung u;
    u.Stellung(f.bild, f.zug);
    u.s.Gefangen = static_cast<std::int16_t>(f.gefangen);
    u.s.Einsatz = f.einsatz;
    if (einmischen) {
        auto einmal = [&u, &e] {
            if (e.versuche == 0)
                Einmischen(u, e);
        };
        switch (f.moment) {
        case Moment::Fangen:
            u.screen.bei_stein = [einmal](const Steinaufruf& a) {
                if (a.art == Steinart::Entfernen)
                    einmal();
            };
            break;
        case Moment::Statistik:
            u.screen.bei_statistik = einmal;
            break;
        case Moment::Abrechnung:
            u.screen.bei_abrechnung = einmal;
            break;
        }
    }
    f.zug_ausfuehren(u);
    if (!einmischen)
        u.dice.Wurf(9, 5, 4);
    std::string ergebnis = "after the move:\n" + u.Zusammenfassung();
    EXPECT_FALSE(u.regeln.Zug_Laeuft());
    // Input is taken again once the move is over.
    u.screen.bei_stein = [](const Steinaufruf&) {};
    u.screen.bei_statistik = [] {};
    u.screen.bei_abrechnung = [] {};
    u.Druecken(6, 6);
    u.regeln.Wuerfeln();
    ergebnis += "after the next input:\n" + u.Zusammenfassung();
    return ergebnis;
}

class Nested_Input : public ::testing::TestWithParam<Verschachtelungsfall> {};

TEST_P(Nested_Input, IsRefusedAndLeavesNoTrace) {
    const auto& f = GetParam();
    Einmischung ohne;
    const std::string erwartet = Spielen(f, false, ohne);
    Einmischung mit;
    const std::string ergebnis = Spielen(f, true, mit);
    ASSERT_EQ(mit.versuche, 1) << "the moment for nested input never came";
    EXPECT_EQ(mit.waehrend_zug, 1) << "the move was not marked as running";
    EXPECT_EQ(ergebnis, erwartet);
}

// Three sides of a blue stone at (5, 5) are red; a press on (5, 6) closes
// the ring and captures it.
const Brettbild Ring_Offen = {
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . R . . . .", ". . . R B R . . .", ". . . R . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

// An empty trap at (5, 5); throw (5, 5, 2) puts a blue stone into it.
const Brettbild Falle = {
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . R . . . .", ". . . R . R . . .", ". . . . R . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

// A press on (1, 2) shuts the last red stones in: the game ends.
const Brettbild Letzter_Zug = {
    "R B . . . . . . .", ". B . . . . . . .", "B . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

// Throw (1, 9, 2) shuts the red corner stone in: the game ends.
const Brettbild Ecke_Halb_Zu = {
    "R B . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

void Druck_5_6(Spielumgebung& u) {
    u.Druecken(5, 6);
}
void Druck_1_2(Spielumgebung& u) {
    u.Druecken(1, 2);
}
void Wurf_5_5_2(Spielumgebung& u) {
    u.Werfen(5, 5, 2);
}
void Wurf_1_9_2(Spielumgebung& u) {
    u.Werfen(1, 9, 2);
}

INSTANTIATE_TEST_SUITE_P(
    NestedInput, Nested_Input,
    ::testing::Values(Verschachtelungsfall{"DuringThePressCaptureAnimation", Ring_Offen,
                                           Zug::Erster_Zug, 0, 0, Druck_5_6, Moment::Fangen},
                      Verschachtelungsfall{"DuringTheSecondDrawCaptureAnimation", Ring_Offen,
                                           Zug::Zweiter_Zug, 0, 0, Druck_5_6, Moment::Fangen},
                      Verschachtelungsfall{"DuringTheThrowCaptureAnimation", Falle, Zug::Wurf, 0, 0,
                                           Wurf_5_5_2, Moment::Fangen},
                      Verschachtelungsfall{"DuringTheStatisticsAfterAPress", Letzter_Zug,
                                           Zug::Zweiter_Zug, 1, 0, Druck_1_2, Moment::Statistik},
                      Verschachtelungsfall{"DuringTheSettlementAfterAPress", Letzter_Zug,
                                           Zug::Zweiter_Zug, 1, 10, Druck_1_2, Moment::Abrechnung},
                      Verschachtelungsfall{"DuringTheStatisticsAfterAThrow", Ecke_Halb_Zu,
                                           Zug::Wurf, 0, 0, Wurf_1_9_2, Moment::Statistik},
                      Verschachtelungsfall{"DuringTheSettlementAfterAThrow", Ecke_Halb_Zu,
                                           Zug::Wurf, 0, 10, Wurf_1_9_2, Moment::Abrechnung}),
    [](const auto& info) { return std::string(info.param.name); });

// The plain facts behind the comparison above, for the capture during a
// press: the nested press on (6, 6) placed nothing, and the nested throw ran
// not even its stake check.
TEST_F(Partie, NestedPressAndThrowDuringACaptureDoNothing) {
    Stellung(Ring_Offen, Zug::Erster_Zug);
    dice.Wurf(9, 5, 4);
    bool lief = false;
    screen.bei_stein = [&](const Steinaufruf& a) {
        if (a.art != Steinart::Entfernen)
            return;
        lief = regeln.Zug_Laeuft();
        Druecken(6, 6);
        regeln.Wuerfeln();
    };
    Druecken(5, 6);
    EXPECT_TRUE(lief);
    EXPECT_FALSE(regeln.Zug_Laeuft());
    EXPECT_EQ(s.Rot[6][6], 0);
    EXPECT_EQ(screen.Steine(Steinart::Rot), (std::vector<Steinaufruf>{{5, 6, Steinart::Rot}}));
    EXPECT_EQ(screen.einsatz_pruefen, 0);
    EXPECT_EQ(dice.Rest(), 3u);
    EXPECT_EQ(Zug_Von(s), Zug::Zweiter_Zug) << "the turn moved on once, not twice";
    EXPECT_EQ(Angezeigt(), (Zeilen{"Sie müssen ziehen", "Zweiter Zug"}));
    // Now the same press is taken.
    screen.bei_stein = [](const Steinaufruf&) {};
    Druecken(6, 6);
    EXPECT_EQ(s.Rot[6][6], 1);
}

} // namespace

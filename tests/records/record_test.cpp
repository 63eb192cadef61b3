// Booking a finished game into the player's record keeps every counter
// within what the data file's reader accepts, so a record the game writes
// is always one its next start reads back.

#include "records/record.h"
#include "records/record_format.h"

#include <gtest/gtest.h>

using namespace tamblor;

TEST(Record, BookingCountsOneGameOfItsOutcome) {
    struct Case {
        Outcome outcome;
        Partienzahl won, lost, drawn;
    };
    for (const Case& c : {Case{Outcome::Won, 1, 0, 0}, Case{Outcome::Lost, 0, 1, 0},
                          Case{Outcome::Drawn, 0, 0, 1}, Case{Outcome::None, 0, 0, 0}}) {
        Spielstand s;
        s.Kredit = 5000;
        Ergebnis_Buchen(s, c.outcome);
        EXPECT_EQ(s.gewonnene_partien, c.won);
        EXPECT_EQ(s.verlorene_partien, c.lost);
        EXPECT_EQ(s.remis_partien, c.drawn);
        EXPECT_EQ(s.gesamte_partien, 0) << "the statistics window sums the total";
        EXPECT_EQ(s.Kredit, 5000);
    }
}

TEST(Record, CountersAtTheReadersEdgeStayThereAndReadBack) {
    Spielstand s;
    s.gewonnene_partien = Groesste_Partienzahl;
    s.verlorene_partien = Groesste_Partienzahl - 1;
    s.remis_partien = Groesste_Partienzahl;
    for (Outcome o : {Outcome::Won, Outcome::Lost, Outcome::Lost, Outcome::Drawn})
        Ergebnis_Buchen(s, o);
    EXPECT_EQ(s.gewonnene_partien, Groesste_Partienzahl);
    EXPECT_EQ(s.verlorene_partien, Groesste_Partienzahl);
    EXPECT_EQ(s.remis_partien, Groesste_Partienzahl);
    s.gesamte_partien = Sum_Of_Games(s.gewonnene_partien, s.verlorene_partien, s.remis_partien);
    EXPECT_EQ(s.gesamte_partien, Groesste_Partienzahl);
    const Leseergebnis gelesen = Dekodieren(Kodieren(Aus_Zustand(s)));
    ASSERT_TRUE(gelesen) << gelesen.fehler;
    Spielstand zurueck;
    In_Zustand(*gelesen.satz, zurueck);
    EXPECT_EQ(zurueck, s);
}

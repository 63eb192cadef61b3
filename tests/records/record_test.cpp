// Booking a finished game into the player's record keeps every counter
// within what the data file's reader accepts, so a record the game writes
// is always one its next start reads back.

#include "game/record.h"
#include "records/record_format.h"

#include <gtest/gtest.h>

using namespace tamblor;

TEST(Record, BookingCountsOneGameOfItsOutcome) {
    struct Case {
        Outcome outcome;
        GameCount won, lost, drawn;
    };
    for (const Case& c : {Case{Outcome::Won, 1, 0, 0}, Case{Outcome::Lost, 0, 1, 0},
                          Case{Outcome::Drawn, 0, 0, 1}, Case{Outcome::None, 0, 0, 0}}) {
        Record s;
        s.Kredit = 5000;
        book_result(s, c.outcome);
        EXPECT_EQ(s.gewonnene_partien, c.won);
        EXPECT_EQ(s.verlorene_partien, c.lost);
        EXPECT_EQ(s.remis_partien, c.drawn);
        EXPECT_EQ(s.gesamte_partien, 0) << "the statistics window sums the total";
        EXPECT_EQ(s.Kredit, 5000);
    }
}

TEST(Record, CountersAtTheReadersEdgeStayThereAndReadBack) {
    Record s;
    s.gewonnene_partien = Largest_Game_Count;
    s.verlorene_partien = Largest_Game_Count - 1;
    s.remis_partien = Largest_Game_Count;
    for (Outcome o : {Outcome::Won, Outcome::Lost, Outcome::Lost, Outcome::Drawn})
        book_result(s, o);
    EXPECT_EQ(s.gewonnene_partien, Largest_Game_Count);
    EXPECT_EQ(s.verlorene_partien, Largest_Game_Count);
    EXPECT_EQ(s.remis_partien, Largest_Game_Count);
    s.gesamte_partien = sum_of_games(s.gewonnene_partien, s.verlorene_partien, s.remis_partien);
    EXPECT_EQ(s.gesamte_partien, Largest_Game_Count);
    const DecodeResult read_back = decode_record(encode_record(s));
    ASSERT_TRUE(read_back) << read_back.error;
    EXPECT_EQ(*read_back.record, s);
}

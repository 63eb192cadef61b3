/*
 * Adds a finished game to the counter that matches its outcome through add_game, which stops at
 * the limit; None changes nothing, and the total counter is left as it is.
 */
#include "game/record.h"

namespace tamblor {

void book_result(Record& s, Outcome result) {
    switch (result) {
    case Outcome::Won:
        s.gewonnene_partien = add_game(s.gewonnene_partien);
        break;
    case Outcome::Lost:
        s.verlorene_partien = add_game(s.verlorene_partien);
        break;
    case Outcome::Drawn:
        s.remis_partien = add_game(s.remis_partien);
        break;
    case Outcome::None:
        break;
    }
}

} // namespace tamblor

/*
 * Adds one finished game to the record's count for its outcome, taking the new count from
 * Add_Game; an outcome of None leaves the record as it was.
 */
#include "records/record.h"

namespace tamblor {

void Ergebnis_Buchen(Spielstand& s, Outcome ergebnis) {
    switch (ergebnis) {
    case Outcome::Won:
        s.gewonnene_partien = Add_Game(s.gewonnene_partien);
        break;
    case Outcome::Lost:
        s.verlorene_partien = Add_Game(s.verlorene_partien);
        break;
    case Outcome::Drawn:
        s.remis_partien = Add_Game(s.remis_partien);
        break;
    case Outcome::None:
        break;
    }
}

} // namespace tamblor

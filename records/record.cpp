#include "records/record.h"

namespace tamblor {

namespace {
void Eins_Mehr(Partienzahl& zaehler) {
    if (zaehler < Groesste_Partienzahl)
        ++zaehler;
}
} // namespace

void Ergebnis_Buchen(Spielstand& s, Outcome ergebnis) {
    switch (ergebnis) {
    case Outcome::Won:
        Eins_Mehr(s.gewonnene_partien);
        break;
    case Outcome::Lost:
        Eins_Mehr(s.verlorene_partien);
        break;
    case Outcome::Drawn:
        Eins_Mehr(s.remis_partien);
        break;
    case Outcome::None:
        break;
    }
}

} // namespace tamblor

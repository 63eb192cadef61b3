#include "board.h"

#include <algorithm>
#include <set>

namespace tamblor::e2e {

int Brett::Anzahl(Stein s) const {
    int n = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            n += feld[r][k] == s;
    return n;
}

std::string Brett::Text() const {
    std::string text;
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 9; ++k)
            text += feld[r][k] == Stein::Rot ? 'R' : feld[r][k] == Stein::Blau ? 'B' : '.';
        text += '\n';
    }
    return text;
}

std::vector<Wurf> Alle_Wuerfe() {
    std::vector<Wurf> wuerfe;
    for (int a : Wuerfelseiten[0])
        for (int b : Wuerfelseiten[1])
            for (int c : Wuerfelseiten[2])
                wuerfe.push_back({a, b, c});
    return wuerfe;
}

std::vector<Zelle> Benannte_Zellen(const Wurf& w) {
    return {{w.a, w.b}, {w.a, w.c}, {w.b, w.a}, {w.b, w.c}, {w.c, w.a}, {w.c, w.b}};
}

std::vector<Zelle> Nachbarn(Zelle z) {
    std::vector<Zelle> n;
    if (z.reihe < 9)
        n.push_back({z.spalte, z.reihe + 1});
    if (z.reihe > 1)
        n.push_back({z.spalte, z.reihe - 1});
    if (z.spalte < 9)
        n.push_back({z.spalte + 1, z.reihe});
    if (z.spalte > 1)
        n.push_back({z.spalte - 1, z.reihe});
    return n;
}

bool Eingeschlossen(const Brett& b, Zelle z) {
    const auto n = Nachbarn(z);
    return std::all_of(n.begin(), n.end(), [&](Zelle x) { return b[x] == Stein::Rot; });
}

bool Hat_Roten_Nachbarn(const Brett& b, Zelle z) {
    const auto n = Nachbarn(z);
    return std::any_of(n.begin(), n.end(), [&](Zelle x) { return b[x] == Stein::Rot; });
}

int Freie_Nachbarn(const Brett& b, Zelle z) {
    const auto n = Nachbarn(z);
    return static_cast<int>(
        std::count_if(n.begin(), n.end(), [&](Zelle x) { return b[x] == Stein::Leer; }));
}

bool Spiel_Vorbei(const Brett& b) {
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == Stein::Rot && Freie_Nachbarn(b, {k, r}) > 0)
                return false;
    return true;
}

int Rot_Setzen(Brett& b, Zelle z) {
    b[z] = Stein::Rot;
    int faenge = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == Stein::Blau && Eingeschlossen(b, {k, r})) {
                b[{k, r}] = Stein::Leer;
                ++faenge;
            }
    return faenge;
}

namespace {
// How many stones the throw captures if it explains the change, or -1.
int Faenge_Wenn_Erklaert(const Wurf& w, const Brett& vorher, const Brett& nachher) {
    const auto benannt = Benannte_Zellen(w);
    const std::set<Zelle> menge(benannt.begin(), benannt.end());
    int faenge = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const Zelle z{k, r};
            const bool genannt = menge.count(z) > 0;
            if (vorher[z] != Stein::Leer || !genannt) {
                if (nachher[z] != vorher[z])
                    return -1;
                continue;
            }
            if (nachher[z] == Stein::Blau)
                continue;
            if (nachher[z] == Stein::Leer && Eingeschlossen(nachher, z)) {
                ++faenge;
                continue;
            }
            return -1;
        }
    return faenge;
}
} // namespace

std::string Wurf_Erklaeren(const Brett& vorher, const Brett& nachher,
                           std::vector<int>* moegliche_faenge) {
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const Zelle z{k, r};
            if (vorher[z] == Stein::Rot && nachher[z] != Stein::Rot)
                return "a red stone changed at column " + std::to_string(k) + ", row " +
                       std::to_string(r);
            if (vorher[z] != Stein::Rot && nachher[z] == Stein::Rot)
                return "a throw placed a red stone at column " + std::to_string(k) + ", row " +
                       std::to_string(r);
        }
    std::set<int> faenge;
    for (const Wurf& w : Alle_Wuerfe())
        if (const int f = Faenge_Wenn_Erklaert(w, vorher, nachher); f >= 0)
            faenge.insert(f);
    if (moegliche_faenge)
        moegliche_faenge->assign(faenge.begin(), faenge.end());
    if (faenge.empty())
        return "no throw of the three dice gives this board:\nbefore\n" + vorher.Text() +
               "after\n" + nachher.Text();
    return {};
}

std::optional<Zelle> Naechster_Stein(const Brett& b, bool erster_stein) {
    std::optional<Zelle> beste;
    int beste_wertung = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const Zelle z{k, r};
            if (b[z] != Stein::Leer || (!erster_stein && !Hat_Roten_Nachbarn(b, z)))
                continue;
            const int frei = Freie_Nachbarn(b, z);
            Brett danach = b;
            const int faenge = Rot_Setzen(danach, z);
            const int wertung = erster_stein ? frei : 10 * faenge - frei;
            if (!beste || wertung > beste_wertung) {
                beste = z;
                beste_wertung = wertung;
            }
        }
    return beste;
}

} // namespace tamblor::e2e

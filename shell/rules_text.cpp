/*
 * Holds the German rules as a fixed table of 45 lines and joins them into one text, with each line
 * after the first placed behind a CR LF. The table is built on first use and shared by every later
 * call.
 */
#include "shell/rules_text.h"

#include <array>

namespace tamblor {

namespace {
// The lines of the rules text, the empty first one included. The runs of
// spaces line the entries up in the text box and are part of the text.
const std::array<const char*, Rules_Line_Count>& rules_lines() {
    // As a function-local static, the table is built on the first call and lives until the program
    // ends. The std::array size pins the count to Rules_Line_Count, and a longer list of entries
    // would not compile. The trailing comments number the entries from 1 to 45.
    static const std::array<const char*, Rules_Line_Count> lines{
        "",                                                                    // 1
        "Tamblor",                                                             // 2
        "Ihre Strategie gegen den Zufall",                                     // 3
        "",                                                                    // 4
        "Spielmaterial:  Ein Satz Nerik'scher Würfel,",                        // 5
        "                       kariertes Papier und Bleistift",               // 6
        "Spieleranzahl: Eins (zwei)",                                          // 7
        "Spieldauer:     ca. 10 Minuten",                                      // 8
        "Spieltyp:         Taktik",                                            // 9
        "",                                                                    // 10
        "Bemerkung:",                                                          // 11
        "Auf Papier:     Kreise und Kreuze",                                   // 12
        "hier:                rote und blaue Kreise",                          // 13
        "",                                                                    // 14
        "Die Reihen und Spalten des Spielfeldes sind nummeriert von 1 bis 9.", // 15
        "",                                                                    // 16
        "Spieltyp:         Taktik",                                            // 17
        "",                                                                    // 18
        "Ziel:                Mit den eigenen Symbolen (rote Kreise) möglichst viele Felder zu "
        "besetzen.", // 19
        "",          // 20
        "Regel: In einem Zug (Setzen zweier roter Kreise) müssen Sie Ihre Steine immer an Ihre "
        "Steine senkrecht oder waagerecht ansetzen!", // 21
        "",                                           // 22
        "Das Spiel:  Taktik und Geschick kontra Zufall. Sie spielen gegen einen fiktiven Gegner ( "
        "= die drei Würfel) und haben gewonnen, wenn Sie mehr Felder mit Ihrem Symbol (roter "
        "Kreis) belegen können als der Gegner (blau).", // 23
        "Sie haben verloren, wenn Ihr fiktiver Gegner (Würfel) mehr Felder mit seinen blauen "
        "Kreisen auf dem Spielfeld belegen kann.", // 24
        "",                                        // 25
        "Spielablauf:  Ihr fiktiver Gegner (Würfel) beginnt, das heißt, Sie würfeln mit allen drei "
        "Würfeln und tragen 6 blaue Kreise in die entsprechenden Reihen und Spalten ein.", // 26
        "Die 3 Würfelzahlen A,B,C ergeben 6 Kombinationen: AB, BA & AC, CA & BC, CB.",     // 27
        "",                                                                                // 28
        "Jetzt kommen Sie an die Reihe, Sie setzen, ohne zu würfeln, zwei Kreise in zwei von Ihnen "
        "gewählte Felder.", // 29
        "",                 // 30
        "Wird ein blauer Stein von roten eingekreist, so ist dieser gefangen und wird ein roter "
        "Stein!", // 31
        "",       // 32
        "Sollte ein blauer Stein auf ein Feld kommen, dass von roten Steinen umgeben ist, so ist "
        "dieser gefangen und wird ein roter Stein!", // 33
        "",                                          // 34
        "Bauen Sie daher möglichst viele Fallen (oben, unten, rechts, links, ein Feld in der Mitte "
        "frei), um zusätzliche Steine zu gewinnen.", // 35
        "",                                          // 36
        "Die Wahrscheinlichkeit, dass ein blauer Stein auf ein bestimmtes Feld fällt, ist "
        "unterschiedlich hoch:",                                             // 37
        "",                                                                  // 38
        "W = 3/108 für die dunkelgrauen Diagonalfelder",                     // 39
        "W = 6/108 für die hellgrauen Felder",                               // 40
        "W = 8/108 für die grauen Felder",                                   // 41
        "",                                                                  // 42
        "Für einen dunklen Hintergrund klicken Sie auf den grünen Bereich.", // 43
        "",                                                                  // 44
        "Tamblor klingt nach Tambour: Wer hier den Takt(ik)stock schwingt, lässt die Würfel nach "
        "seiner Trommel tanzen.", // 45
    };
    // The reference stays valid after the return because the array is static. The entries stay
    // plain C strings here and are decoded only when the text is joined.
    return lines;
}
} // namespace

// Builds a fresh QString on each call from the shared table, so every call returns equal text.
QString Regeln_Text() {
    // CR LF, rather than LF alone, separates the lines on every platform.
    static const QString Line_Break = QStringLiteral("\r\n");
    const auto& lines = rules_lines();
    // Every line after the first is appended behind its own line break.
    QString text;
    // Starting at 1 skips the empty first entry, yet putting each break before its line still
    // opens the text with CR LF. Entries 1 to 44 add 44 breaks, so splitting at them yields 45
    // lines, the first empty and the last with no break after it.
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += Line_Break + QString::fromUtf8(lines[i]);
    // An empty entry still gets its break, so the blank lines between paragraphs are kept.
    return text;
}

} // namespace tamblor

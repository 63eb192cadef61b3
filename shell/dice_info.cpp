/*
 * Holds the two fixed line lists of the dice explanation, one German and one English, each exactly
 * Dice_Info_Line_Count entries long. It hands them out either as raw UTF-8 literals or converted
 * to QString. dice_info_lines picks a list by the flag, and dice_info_texts walks that same list
 * and converts each entry, so both views agree line for line and a blank line stays an empty
 * string. The lists are built once, on first use, and live until the program ends, so callers may
 * keep the returned reference.
 */
#include "shell/dice_info.h"

namespace tamblor {

namespace {
const std::array<const char*, Dice_Info_Line_Count>& german_lines() {
    // A function-local static is built on the first call and kept for the rest of the run, so the
    // returned reference never dangles. The initializer must hold exactly Dice_Info_Line_Count
    // strings. The compiler rejects more, but fewer would leave the trailing entries null rather
    // than empty.
    static const std::array<const char*, Dice_Info_Line_Count> lines{
        "",                                                                                // 1
        "Die Nerik'schen Würfel:                                              25.9.1998",  // 2
        "",                                                                                // 3
        "Die Nerik'schen Würfel bestehen aus einem Satz dreier unterschiedlicher Würfel,", // 4
        "sie enthalten jede Zahl von 1 - 9 zweimal.",                                      // 5
        "Die Summe der Augenzahlen jedes einzelnen beträgt 30, der Mittelwert ist 5.",     // 6
        "Gegenüberliegende Augenzahlen ergeben in Summe entweder 9 oder 10 oder 11.",      // 7
        "",                                                                                // 8
        "Die drei Nerik'schen Würfel sind derart gestaltet, daß es nach Wahl eines",       // 9
        "beliebigen Würfels immer einen anderen gibt, der mit einer Wahrscheinlichkeit",   // 10
        "von 17:16 eine höhere Augenzahl würfelt. So gewinnt zyklisch Würfel (III) gegen", // 11
        "Würfel (IV), Würfel (IV) gegen Würfel (V) und Würfel (V) wiederum gegen Würfel (III).", // 12
        "",                                                                               // 13
        "Die Wahrscheinlichkeit eine bestimmte Zahl zu erhalten beträgt 11/36, dh.",      // 14
        "um 1/36 weniger als 1/3.",                                                       // 15
        "Die Wahrscheinlichkeit eine bestimmte Zahl doppelt zu erhalten beträgt 1/36.",   // 16
        "",                                                                               // 17
        "Es gibt über hundert Spiele mit den Nerik'schen Würfeln",                        // 18
        "Einfache Glücksspiele, bösartige Gesellschaftsspiele, Wortspiele und beinharte", // 19
        "Strategie-Spiele",                                                               // 20
        "",                                                                               // 21
        "91 Spiele samt Nerik'scher Würfel finden Sie in dem Buch:",                      // 22
        "Spiele für jede Runde, vom schnellen Glücksspiel bis zur Strategiepartie.",      // 23
        "Und wer mag, erfindet mit den drei Würfeln ganz eigene Spiele dazu.",            // 24
        "",                                                                               // 25
        "Viel Spaß beim Spielen und viel Glück gegen die Würfel!",                        // 26
        "",                                                                               // 27
    };
    return lines;
}

const std::array<const char*, Dice_Info_Line_Count>& english_lines() {
    // The English list is not a line-by-line match of the German one: its blank lines and breaks
    // fall elsewhere, and its heading is the third entry where the German heading is the second.
    // Only the total count has to agree. The figures it states fit together: three dice of six
    // faces are 18 faces, the numbers 1 to 9 twice sum to 90, and that is 30 per die.
    static const std::array<const char*, Dice_Info_Line_Count> lines{
        "",                                                                                   // 1
        "",                                                                                   // 2
        "Nerik Dice",                                                                         // 3
        "",                                                                                   // 4
        "The Nerik'ian Dice are a set of 3 different dice.",                                  // 5
        "The Nerik'ian Dice contain all numbers from 1 to 9, each twice.",                    // 6
        "The sum of numbers of each die is 30, the mean value is 5.",                         // 7
        "The numbers in opposite have the sum 9 or 10 or 11.",                                // 8
        "",                                                                                   // 9
        "The concept of the 3 Nerik'ian Dice is that after choosing one die there is always", // 10
        "another die which wins with a chance of 17 to 16 to throw a higher number. ",        // 11
        "Therefore cyclical die (III) wins against die (IV), die (IV) against die (V)",       // 12
        "and die (V) against die (III). The chance to get a special number thrown is at 11/36,", // 13
        "i.e. 1/36 less than 1/3. The chance to get a number twice is 1/36.",                // 14
        "",                                                                                  // 15
        "There are more than 100 games with the Nerik'ian Dice.",                            // 16
        "Simple games of chance, nasty parlor games, word games and tricky strategy games.", // 17
        "",                                                                                  // 18
        "91 games including a set of Nerik'ian Dice you get with the book (german)",         // 19
        "Games for every table, from quick games of chance",                                 // 20
        " to long evenings of strategy.",                                                    // 21
        "And with the three dice you may invent games of your own",                          // 22
        " - there is always one more to find.",                                              // 23
        "",                                                                                  // 24
        "Have a nice time!",                                                                 // 25
        "",                                                                                  // 26
        "Enjoy the game and good luck against the dice!",                                    // 27
    };
    return lines;
}
} // namespace

// Both lists have the same type and length, so the conditional returns a reference to one of them
// without copying; true selects German.
const std::array<const char*, Dice_Info_Line_Count>& dice_info_lines(bool german) {
    return german ? german_lines() : english_lines();
}

// Converts on every call into a fresh vector of Dice_Info_Line_Count QStrings in list order. Each
// entry is decoded as UTF-8 so the umlauts survive, and blank entries become empty strings.
std::vector<QString> dice_info_texts(bool german) {
    std::vector<QString> texts;
    for (const char* line : dice_info_lines(german))
        texts.push_back(QString::fromUtf8(line));
    return texts;
}

} // namespace tamblor

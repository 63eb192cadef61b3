#pragma once
// What a move shows, step by step, and the screen that shows it. The rules
// turn a move's result into a script of steps in the order the player sees
// them; the main window plays a script back with timers, tests play it at
// once onto a recording screen.

#include "game/cell.h"
#include "game/dice.h"
#include "game/position.h"

#include <string>
#include <vector>

namespace tamblor {

// The five labels of the main window that the rules write.
enum class Label { lbl_Meldungen, lbl_Zug, lbl_Punkte, lbl_Tamblor, lbl_Stein_Anz };

// What Stein_Zeichnen does with a cell.
enum class StoneKind { Rot = 1, Blau = 2, Erase = 3 };

struct Step {
    enum class Kind {
        Caption,      // label, text
        MoneyMenu,    // enabled
        Stone,        // cell, type; Erase blinks the stone away first
        RepaintBoard, // the board picture repaints at once
        Cls,          // the main window's own drawing is cleared
        ShowThrow,    // dice_throw: faces, squares and histogram of the side panel
        ResetFaces,   // a new game: the faces to erase at the next throw
        Logo,         // the small emblem at the bottom right
        Points,       // value: the points as last counted, for the record
        Book,         // outcome: one more game won, lost or drawn
        Statistics,   // the statistics window, modally
        Settle,       // the stake settlement, when a stake is set
        NewGame,      // the rules start a new game; its steps follow
    };
    Kind kind;
    Label label = Label::lbl_Meldungen;
    std::string text;
    Cell cell;
    StoneKind type = StoneKind::Rot;
    Throw dice_throw;
    Outcome outcome = Outcome::None;
    int value = 0;
    bool enabled = false;
};

using Script = std::vector<Step>;

// The screen's side of each step.
class Screen {
public:
    virtual ~Screen() = default;

    virtual void caption(Label label, const std::string& text) = 0;
    virtual void enable_money_menu(bool usable) = 0;
    virtual void Stein_Zeichnen(int column, int row, StoneKind type) = 0;
    virtual void repaint_Bild() = 0;
    virtual void Cls() = 0;
    virtual void Wurf_Anzeigen(Throw dice_throw) = 0;
    virtual void reset_Wurf_Alt() {}
    virtual void Logo_Zeichnen(float x, float y, float r, int red, int green, int blue) = 0;
    virtual void set_points(int /*punkte*/) {}
    virtual void book_result(Outcome /*ergebnis*/) {}
    virtual void show_statistics() = 0;
    // Settles the stake; does nothing when no stake is set.
    virtual void Einsatz_Abrechnen() = 0;
};

// Where the small emblem stands, how large and in which colour.
struct Emblem {
    float x, y, r;
    int red, green, blue;
};
inline constexpr Emblem Small_Emblem = {450, 370, 9, 255, 0, 0};
inline constexpr Emblem Large_Emblem = {90, 209, 20, 255, 0, 0};

// Runs one step that takes no time on the screen. NewGame is the caller's.
void show_step(const Step& step, Screen& screen);

} // namespace tamblor

#pragma once
// The main window's drawing area with the board picture on it, wired as the
// game wires them: each surface's paint handler draws its picture.

#include "draw/board_picture.h"
#include "draw/side_panel.h"
#include "picture_helpers.h"
#include "support/board_units.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {

using tamblor::test::Zellmitte;

class BoardPicture : public ::testing::Test {
protected:
    void SetUp() override {
        haupt.resize(Hauptgroesse);
        Als_Hauptfenster(haupt.flaeche());
        haupt.on_paint = [this] {
            ++hauptbild_laeufe;
            Hauptfenster_Zeichnen(haupt.flaeche());
        };
        haupt.AutoRedraw_Nach_Erstem_Zeichnen();
        Brett_Groesse(Brettgroesse_Px);
        mass = Bild_Einrichten(bild, haupt);
        bild.on_paint = [this] { Malen(); };
    }

    void Brett_Groesse(QSize groesse, qreal dpr = 1) {
        bild.resize(groesse);
        B().BackColor = farbe::Brett_Grund;
        B().ForeColor = farbe::Text;
        B().Groesse_Setzen(groesse, dpr);
    }

    // The paint handler of the board, called as the toolkit would.
    void Malen() { Bild_Zeichnen(bild.flaeche(), rot, blau, mass); }
    // Puts a stone into the picture's model, or takes it away.
    static void Setzen(BoardMask& farbe, int spalte, int reihe, bool da = true) {
        const BoardMask bit = mask::of(Cell(spalte, reihe));
        farbe = da ? (farbe | bit) : (farbe & ~bit);
    }

    Flaeche& B() { return bild.flaeche(); }

    QColor Mittelfarbe(int spalte, int reihe) {
        return Farbe_Bei(B(), Zellmitte(spalte), Zellmitte(reihe));
    }

    SurfaceWidget haupt;
    SurfaceWidget bild{&haupt};
    BoardMask rot = 0;
    BoardMask blau = 0;
    BoardScale mass;
    int hauptbild_laeufe = 0;
};

} // namespace tamblor::draw::test

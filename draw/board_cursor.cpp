#include "draw/board_cursor.h"

#include "game/position.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tamblor::draw {

namespace {
constexpr int Erste_Zelle = 1;
constexpr int Letzte_Zelle = 9;

// How far the frame stays inside the cell's edges, in board units: a stone
// of radius 180 in a cell of 500 leaves 70 units free on each side.
constexpr double Rahmeneinzug = 30;
// Width of the frame in logical pixels, and the length of its dashes in
// pen widths.
constexpr double Rahmenbreite = 3;
constexpr double Strichlaenge = 2;
} // namespace

bool BoardCursor::Bewegen(int spalten, int reihen) {
    const int spalte = std::clamp(m_spalte + spalten, Erste_Zelle, Letzte_Zelle);
    const int reihe = std::clamp(m_reihe + reihen, Erste_Zelle, Letzte_Zelle);
    const bool bewegt = spalte != m_spalte || reihe != m_reihe;
    m_spalte = spalte;
    m_reihe = reihe;
    return Zeigen() || bewegt;
}

bool BoardCursor::Zeigen() {
    const bool war = m_sichtbar;
    m_sichtbar = true;
    return !war;
}

bool BoardCursor::Verbergen() {
    const bool war = m_sichtbar;
    m_sichtbar = false;
    return war;
}

QPointF BoardCursor::Mitte() const {
    return QPointF(Feldmitte(m_spalte), Feldmitte(m_reihe));
}

QRectF Cursorrahmen(int spalte, int reihe) {
    const double links = (spalte - 1) * Feldgroesse + Rahmeneinzug;
    const double oben = (reihe - 1) * Feldgroesse + Rahmeneinzug;
    const double seite = Feldgroesse - 2 * Rahmeneinzug;
    return QRectF(links, oben, seite, seite);
}

void Cursor_Zeichnen(QPainter& p, const Flaeche& bild, const BoardCursor& cursor) {
    if (!cursor.Sichtbar())
        return;
    const QRectF einheiten = Cursorrahmen(cursor.Spalte(), cursor.Reihe());
    const QRectF rahmen = QRectF(bild.Nach_Pixel(einheiten.left(), einheiten.top()),
                                 bild.Nach_Pixel(einheiten.right(), einheiten.bottom()))
                              .normalized();
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    QPen gelb(QColor(255, 255, 0), Rahmenbreite);
    gelb.setJoinStyle(Qt::MiterJoin);
    p.setPen(gelb);
    p.drawRect(rahmen);
    QPen schwarz(QColor(0, 0, 0), Rahmenbreite);
    schwarz.setJoinStyle(Qt::MiterJoin);
    schwarz.setDashPattern({Strichlaenge, Strichlaenge});
    p.setPen(schwarz);
    p.drawRect(rahmen);
    p.restore();
}

} // namespace tamblor::draw

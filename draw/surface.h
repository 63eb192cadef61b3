#pragma once
// A drawing surface with the operations the game's pictures are written in:
// a user scale, pen and fill settings, a text cursor, lines, boxes, circles,
// arcs and printed text. It draws into a backing image at the screen's
// device pixel ratio; a SurfaceWidget shows that image.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>

namespace tamblor::draw {

enum class Fuellstil { Transparent, Solid };

// How a Print ends: at the start of the next line, or just behind the text
// (a trailing semicolon).
enum class Ende { Zeile, Semikolon };

class Flaeche {
public:
    Flaeche();

    // Logical size in pixels and device pixels per logical pixel. The
    // picture is kept, scaled, when the size or density changes.
    void Groesse_Setzen(QSize logisch, qreal dpr);
    QSize Logische_Groesse() const { return m_logisch; }
    qreal Dpr() const { return m_dpr; }
    const QImage& Bild() const { return m_bild; }

    // Called after every drawing operation; the widget schedules an update.
    std::function<void()> on_change;

    // The user scale: (x1, y1) is the top-left corner, (x2, y2) the
    // bottom-right one; y grows upward when y2 < y1.
    void Scale(double x1, double y1, double x2, double y2);
    // Width or height alone; the top-left corner stays where it is.
    void ScaleWidth(double breite);
    void ScaleHeight(double hoehe);
    double ScaleWidth() const { return m_breite; }
    double ScaleHeight() const { return m_hoehe; }
    double ScaleLeft() const { return m_links; }
    double ScaleTop() const { return m_oben; }

    QPointF Nach_Pixel(double x, double y) const;
    QPointF Nach_Einheiten(QPointF pixel) const;
    // Logical pixels per user unit along x; also the radius scale of circles.
    double Pixel_Pro_Einheit_X() const;
    double Pixel_Pro_Einheit_Y() const;

    QColor BackColor{255, 255, 255};
    QColor ForeColor{0, 0, 0};
    int DrawWidth = 1; // logical pixels, whatever the density
    Fuellstil FillStyle = Fuellstil::Transparent;
    QColor FillColor{0, 0, 0};
    double CurrentX = 0;
    double CurrentY = 0;

    void Schrift_Setzen(const QFont& schrift) { m_schrift = schrift; }
    void Schriftgroesse(double punkte) { m_schrift.setPointSizeF(punkte); }
    const QFont& Schrift() const { return m_schrift; }

    // Fills everything with BackColor and puts the cursor at the top left.
    void Cls();
    // Fills with BackColor, cursor untouched: what the platform does before
    // a surface without retained drawing is painted again.
    void Hintergrund_Fuellen();

    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& farbe);
    // Outline in the colour; inside filled with FillColor when FillStyle is
    // solid.
    void Box(double x1, double y1, double x2, double y2, const QColor& farbe);
    void Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, ForeColor); }
    // Outline and inside in the colour, whatever FillStyle says.
    void Gefuellte_Box(double x1, double y1, double x2, double y2, const QColor& farbe);
    // Radius in units of the x scale; filled like a box.
    void Circle(double x, double y, double r, const QColor& farbe);
    // Counter-clockwise from angle start to end in radians, through 0 when
    // start > end; never filled.
    void Arc(double x, double y, double r, const QColor& farbe, double start, double ende);

    // Text at the cursor in ForeColor.
    void Print(const QString& text, Ende ende = Ende::Zeile);
    // A number with a sign position (blank or minus) and a trailing blank.
    void Print_Zahl(long long zahl, Ende ende = Ende::Zeile);
    // An empty line.
    void Print() { Print(QString()); }
    static QString Zahl_Als_Text(long long zahl);

    double TextWidth(const QString& text) const;
    double TextHeight() const;

private:
    void Geaendert();
    // The inside of a box or circle as FillStyle and FillColor say.
    QBrush Fuellung() const;
    void Rechteck(double x1, double y1, double x2, double y2, const QColor& farbe,
                  const QBrush& fuellung);
    void Kreisbogen(double x, double y, double r, const QColor& farbe, double start, double ende,
                    bool voll);

    QSize m_logisch{1, 1};
    qreal m_dpr = 1;
    QImage m_bild;
    double m_links = 0;
    double m_oben = 0;
    double m_breite = 1;
    double m_hoehe = 1;
    bool m_scale_gesetzt = false;
    QFont m_schrift;
};

} // namespace tamblor::draw

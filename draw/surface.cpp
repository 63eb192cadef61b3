#include "draw/surface.h"

#include "draw/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace tamblor::draw {

namespace {
QImage Leeres_Bild(QSize logisch, qreal dpr, const QColor& farbe) {
    QImage bild(QSize(static_cast<int>(std::ceil(logisch.width() * dpr)),
                      static_cast<int>(std::ceil(logisch.height() * dpr))),
                QImage::Format_RGB32);
    bild.setDevicePixelRatio(dpr);
    bild.fill(farbe);
    return bild;
}
} // namespace

Flaeche::Flaeche() : m_schrift(Dialogschrift()) {
    Groesse_Setzen(QSize(1, 1), 1);
}

void Flaeche::Groesse_Setzen(QSize logisch, qreal dpr) {
    if (logisch == m_logisch && dpr == m_dpr && !m_bild.isNull())
        return;
    QImage neu = Leeres_Bild(logisch, dpr, BackColor);
    if (!m_bild.isNull()) {
        QPainter p(&neu);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_logisch)), m_bild);
    }
    m_bild = neu;
    m_logisch = logisch;
    m_dpr = dpr;
    if (!m_scale_gesetzt) {
        m_breite = logisch.width();
        m_hoehe = logisch.height();
    }
}

void Flaeche::Scale(double x1, double y1, double x2, double y2) {
    m_links = x1;
    m_oben = y1;
    m_breite = x2 - x1;
    m_hoehe = y2 - y1;
    m_scale_gesetzt = true;
}

void Flaeche::ScaleWidth(double breite) {
    m_breite = breite;
    m_scale_gesetzt = true;
}

void Flaeche::ScaleHeight(double hoehe) {
    m_hoehe = hoehe;
    m_scale_gesetzt = true;
}

double Flaeche::Pixel_Pro_Einheit_X() const {
    return m_logisch.width() / m_breite;
}
double Flaeche::Pixel_Pro_Einheit_Y() const {
    return m_logisch.height() / m_hoehe;
}

QPointF Flaeche::Nach_Pixel(double x, double y) const {
    return QPointF((x - m_links) * Pixel_Pro_Einheit_X(), (y - m_oben) * Pixel_Pro_Einheit_Y());
}

QPointF Flaeche::Nach_Einheiten(QPointF pixel) const {
    return QPointF(m_links + pixel.x() / Pixel_Pro_Einheit_X(),
                   m_oben + pixel.y() / Pixel_Pro_Einheit_Y());
}

void Flaeche::Geaendert() {
    if (on_change)
        on_change();
}

void Flaeche::Cls() {
    m_bild.fill(BackColor);
    CurrentX = m_links;
    CurrentY = m_oben;
    Geaendert();
}

void Flaeche::Hintergrund_Fuellen() {
    m_bild.fill(BackColor);
    Geaendert();
}

namespace {
// A pen DrawWidth logical pixels wide, drawn without smoothing so that lines
// stay crisp at every density: at two device pixels per logical one a line
// of width 1 covers two device pixels and looks as heavy as designed.
QPen Stift(const QColor& farbe, int breite) {
    QPen stift(farbe);
    stift.setWidthF(std::max(1, breite));
    stift.setCapStyle(Qt::SquareCap);
    stift.setJoinStyle(Qt::MiterJoin);
    return stift;
}

// A box's corners on whole device pixels. The outline pen is centred on the
// corners, so a box reaching to just short of a pixel would otherwise cover
// that pixel too: a filled box set a few units inside a grid line painted
// over the line.
QRectF Pixelgenaues_Rechteck(QPointF a, QPointF b, qreal dpr) {
    auto runden = [dpr](QPointF p) {
        return QPointF(std::round(p.x() * dpr) / dpr, std::round(p.y() * dpr) / dpr);
    };
    return QRectF(runden(a), runden(b)).normalized();
}

// A box whose corners meet in a point or lie on one line has no inside; its
// outline is then the pen's mark along that line or on that point, as a box
// on screen of no size still shows.
void Rechteck_Zeichnen(QPainter& p, const QRectF& r) {
    if (r.width() == 0 || r.height() == 0)
        p.drawLine(r.topLeft(), r.bottomRight());
    else
        p.drawRect(r);
}
} // namespace

void Flaeche::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, ForeColor);
}

void Flaeche::Line(double x1, double y1, double x2, double y2, const QColor& farbe) {
    QPainter p(&m_bild);
    p.setPen(Stift(farbe, DrawWidth));
    p.drawLine(Nach_Pixel(x1, y1), Nach_Pixel(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
    Geaendert();
}

void Flaeche::Box(double x1, double y1, double x2, double y2, const QColor& farbe) {
    Rechteck(x1, y1, x2, y2, farbe, Fuellung());
}

void Flaeche::Gefuellte_Box(double x1, double y1, double x2, double y2, const QColor& farbe) {
    Rechteck(x1, y1, x2, y2, farbe, QBrush(farbe));
}

QBrush Flaeche::Fuellung() const {
    return FillStyle == Fuellstil::Solid ? QBrush(FillColor) : QBrush(Qt::NoBrush);
}

void Flaeche::Rechteck(double x1, double y1, double x2, double y2, const QColor& farbe,
                       const QBrush& fuellung) {
    QPainter p(&m_bild);
    p.setPen(Stift(farbe, DrawWidth));
    p.setBrush(fuellung);
    Rechteck_Zeichnen(p, Pixelgenaues_Rechteck(Nach_Pixel(x1, y1), Nach_Pixel(x2, y2), m_dpr));
    CurrentX = x2;
    CurrentY = y2;
    Geaendert();
}

void Flaeche::Circle(double x, double y, double r, const QColor& farbe) {
    Kreisbogen(x, y, r, farbe, 0, 2 * std::numbers::pi, true);
}

void Flaeche::Arc(double x, double y, double r, const QColor& farbe, double start, double ende) {
    Kreisbogen(x, y, r, farbe, start, ende, false);
}

void Flaeche::Kreisbogen(double x, double y, double r, const QColor& farbe, double start,
                         double ende, bool voll) {
    QPainter p(&m_bild);
    p.setPen(Stift(farbe, DrawWidth));
    const QPointF mitte = Nach_Pixel(x, y);
    const double radius = std::abs(r * Pixel_Pro_Einheit_X());
    const QRectF rahmen(mitte.x() - radius, mitte.y() - radius, 2 * radius, 2 * radius);
    if (voll) {
        p.setBrush(Fuellung());
        p.drawEllipse(rahmen);
    } else {
        double spanne = ende - start;
        if (spanne < 0)
            spanne += 2 * std::numbers::pi;
        constexpr double Sechzehntelgrad = 16 * 180 / std::numbers::pi;
        p.drawArc(rahmen, static_cast<int>(std::lround(start * Sechzehntelgrad)),
                  static_cast<int>(std::lround(spanne * Sechzehntelgrad)));
    }
    CurrentX = x;
    CurrentY = y;
    Geaendert();
}

QString Flaeche::Zahl_Als_Text(long long zahl) {
    return (zahl < 0 ? QString() : QStringLiteral(" ")) + QString::number(zahl) +
           QStringLiteral(" ");
}

void Flaeche::Print(const QString& text, Ende ende) {
    if (!text.isEmpty()) {
        QPainter p(&m_bild);
        p.setFont(m_schrift);
        p.setPen(ForeColor);
        const QFontMetricsF metrik(m_schrift, &m_bild);
        const QPointF oben_links = Nach_Pixel(CurrentX, CurrentY);
        p.drawText(QPointF(oben_links.x(), oben_links.y() + metrik.ascent()), text);
    }
    if (ende == Ende::Semikolon) {
        CurrentX += TextWidth(text);
    } else {
        CurrentX = m_links;
        CurrentY += TextHeight();
    }
    Geaendert();
}

void Flaeche::Print_Zahl(long long zahl, Ende ende) {
    Print(Zahl_Als_Text(zahl), ende);
}

double Flaeche::TextWidth(const QString& text) const {
    const QFontMetricsF metrik(m_schrift, &m_bild);
    return metrik.horizontalAdvance(text) / std::abs(Pixel_Pro_Einheit_X());
}

double Flaeche::TextHeight() const {
    const QFontMetricsF metrik(m_schrift, &m_bild);
    return metrik.height() / Pixel_Pro_Einheit_Y();
}

} // namespace tamblor::draw

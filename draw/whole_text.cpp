#include "draw/whole_text.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tamblor::draw {

namespace {

constexpr char Designed_Font[] = "tamblor_designed_font";
constexpr double Smallest_Points = 4.0;
constexpr double Step_Points = 0.5;
// The blank a line edit keeps on either side of its text.
constexpr int Line_Edit_Margin = 2;

// The font the control was laid out with, kept on its first shrinking.
QFont font_as_designed(QWidget* w) {
    const QVariant kept = w->property(Designed_Font);
    if (kept.isValid())
        return kept.value<QFont>();
    w->setProperty(Designed_Font, w->font());
    return w->font();
}

QFont fitting_font(QWidget* w, const QString& text, double width) {
    QFont font = font_as_designed(w);
    double points = font.pointSizeF();
    while (QFontMetricsF(font).horizontalAdvance(text) > width && points > Smallest_Points) {
        points = std::max(Smallest_Points, points - Step_Points);
        font.setPointSizeF(points);
    }
    return font;
}

void apply_font(QWidget* w, const QFont& font) {
    if (w->font() != font)
        w->setFont(font);
}

} // namespace

void show_whole(QLabel* label, const QString& text) {
    const double width =
        label->contentsRect().width() - 2 * label->margin() - std::max(0, label->indent());
    apply_font(label, fitting_font(label, text, width));
    if (label->text() != text)
        label->setText(text);
}

void show_whole(QLineEdit* box, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect inner = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    const double width =
        inner.width() - margins.left() - margins.right() - 2 * Line_Edit_Margin - 1;
    apply_font(box, fitting_font(box, text, width));
    if (box->text() != text)
        box->setText(text);
}

} // namespace tamblor::draw

#include "draw/whole_text.h"

#include "draw/zoom.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tamblor::draw {

namespace {

constexpr char Whole_Text[] = "tamblor_whole_text";
constexpr double Smallest_Points = 4.0;
constexpr double Step_Points = 0.5;
// The blank a line edit keeps on either side of its text.
constexpr int Line_Edit_Margin = 2;

// The font the control was laid out with, at the window's zoom; the steps
// of shrinking grow with the zoom, so that a zoomed text shrinks as far as
// the designed one would.
QFont font_as_designed(QWidget* w) {
    // Marks the control for the zoom, which fits its text again.
    w->setProperty(Whole_Text, true);
    QFont font = designed_font(w);
    const double z = zoom_of(w);
    if (z != Designed_Zoom && font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * z);
    return font;
}

QFont fitting_font(QWidget* w, const QString& text, double width) {
    QFont font = font_as_designed(w);
    const double z = zoom_of(w);
    double points = font.pointSizeF();
    while (QFontMetricsF(font).horizontalAdvance(text) > width && points > Smallest_Points * z) {
        points = std::max(Smallest_Points * z, points - Step_Points * z);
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

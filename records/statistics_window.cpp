/*
 * Builds the statistics window at fixed twip positions: two columns of five labels, a separator
 * line, OK and clear buttons, and a drawing surface for the bars. Every paint or show runs
 * show_values, which has the game object total the counts through m_act and then fills the value
 * labels from the shared Record. The chart repaints only when the three counts differ from those
 * it last drew. The window holds the Record by reference, so the record must outlive it.
 */
#include "records/statistics_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/palette.h"
#include "draw/twips.h"
#include "draw/whole_text.h"
#include "records/statistics_numbers.h"

#include <QPalette>
#include <QStringList>

namespace tamblor {

namespace {

// The five rows of the window: caption on the left, value on the right.
constexpr std::array<int, 5> Line_Top{120, 360, 600, 960, 1440};
// Only the last row, the percentage, uses the smaller regular type.
constexpr std::array<bool, 5> Line_Bold{true, true, true, true, false};
// One row height in twips, shared by the caption and value label of each row.
constexpr int Line_Height = 255;
constexpr int Caption_Left = 120;
constexpr int Caption_Width = 1095;
// The value column ends at 2055 twips, left of the chart, which starts at 2280.
constexpr int Value_Left = 1320;
constexpr int Value_Width = 735;

QFont font_for(bool bold) {
    // Bold labels get size 9.75 from draw::typeface and regular ones 8.25.
    return bold ? draw::typeface(9.75, true) : draw::typeface(8.25);
}

QLabel* create_label(QWidget* parent, const QString& name, const QRect& area, const QString& text,
                     const QColor& colour, bool bold, Qt::Alignment align) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(area);
    label->setFont(font_for(bold));
    label->setAlignment(align);
    draw::set_colour(label, QPalette::WindowText, colour);
    return label;
}

QPushButton* create_button(QWidget* parent, const QString& name, const QRect& area,
                           const QString& text, bool bold) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(area);
    button->setFont(font_for(bold));
    return button;
}

// Widened to double for the division and then narrowed. total must be non-zero, which draw_chart
// checks before calling; for example, 1 of 3 gives about 0.333, the bar height in chart units.
float fraction_of(GameCount figure, GameCount total) {
    return static_cast<float>(static_cast<double>(figure) / static_cast<double>(total));
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget* main_window, const Record& s,
                                   std::function<Steps(const Command&)> act,
                                   std::function<void()> write_file)
    : SecondaryWindow(main_window, 5265, 2325), m_s(s), m_act(std::move(act)),
      m_write_file(std::move(write_file)) {
    setObjectName(QStringLiteral("frm_Statistik"));
    setFont(draw::dialog_font());
    create_labels();
    create_buttons();
    create_chart();
    // Runs after the labels, buttons and chart exist, because set_captions writes into them and
    // name_chart reads the row captions back.
    set_captions(Wording::Designed);
    setTabOrder(m_ok, m_cmd_loeschen);
    setTabOrder(m_cmd_loeschen, m_Bild);
    m_ok->setFocus();
}

void StatisticsWindow::create_labels() {
    const std::array<QColor, 5> left_colours{colour::Statistics_Won, colour::Statistics_Lost,
                                             colour::Text, colour::Statistics_Games, colour::Text};
    const std::array<QColor, 5> right_colours{colour::Statistics_Won, colour::Statistics_Lost,
                                              colour::Text, colour::Statistics_Total, colour::Text};
    for (std::size_t i = 0; i < 5; ++i) {
        // Object names count 1 to 5 for the captions but 0 to 4 for the values, the same bases as
        // the lbl_Spiele and lbl_Anzahl accessors.
        m_lbl_Spiele[i] =
            create_label(this, QStringLiteral("lbl_Spiele(%1)").arg(i + 1),
                         draw::twips_rect(Caption_Left, Line_Top[i], Caption_Width, Line_Height),
                         QString(), left_colours[i], Line_Bold[i], Qt::AlignLeft | Qt::AlignTop);
        m_lbl_Anzahl[i] =
            create_label(this, QStringLiteral("lbl_Anzahl(%1)").arg(i),
                         draw::twips_rect(Value_Left, Line_Top[i], Value_Width, Line_Height),
                         QString(), right_colours[i], Line_Bold[i], Qt::AlignRight | Qt::AlignTop);
    }
    // Separates the total from the percentage: from (120, 1320) to (2160, 1320).
    m_line1 = new QFrame(this);
    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line1->setFrameShape(QFrame::HLine);
    m_line1->setFrameShadow(QFrame::Plain);
    m_line1->setLineWidth(1);
    // The width is the pixel difference plus one, so both end points, 120 and 2160 twips, are
    // covered; the height is one pixel.
    m_line1->setGeometry(draw::to_px(120), draw::to_px(1320),
                         draw::to_px(2160) - draw::to_px(120) + 1, 1);
    draw::set_colour(m_line1, QPalette::WindowText, colour::Text);
}

void StatisticsWindow::create_buttons() {
    m_ok = create_button(this, QStringLiteral("cmd_OK"), draw::twips_rect(120, 1680, 1095, 495),
                         QString::fromUtf8(designed::cmd_OK), true);
    m_cmd_loeschen = create_button(this, QStringLiteral("cmd_loeschen"),
                                   draw::twips_rect(1320, 1680, 855, 495), QString(), false);
    // OK only hides the window, so its widgets stay and it can be shown again.
    connect(m_ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_cmd_loeschen, &QPushButton::clicked, this, &StatisticsWindow::clear_values);
}

void StatisticsWindow::create_chart() {
    m_Bild = new draw::SurfaceWidget(this);
    m_Bild->setObjectName(QStringLiteral("Bild"));
    m_Bild->setGeometry(draw::twips_rect(2280, 120, 2895, 2055));
    m_Bild->setFocusPolicy(Qt::StrongFocus);
    // Filled once here, so the surface shows the chart colour before its first paint.
    m_Bild->surface().BackColor = colour::Statistics_Chart;
    m_Bild->surface().fill_background();
    m_Bild->on_paint = [this] { draw_chart(); };
}

void StatisticsWindow::set_captions(Wording wording) {
    constexpr std::array<CaptionTarget, 5> lines{
        CaptionTarget::lbl_Spiele_1, CaptionTarget::lbl_Spiele_2, CaptionTarget::lbl_Spiele_3,
        CaptionTarget::lbl_Spiele_4, CaptionTarget::lbl_Spiele_5};
    setWindowTitle(caption_text(CaptionTarget::frm_Statistik, wording));
    for (std::size_t i = 0; i < lines.size(); ++i)
        m_lbl_Spiele[i]->setText(caption_text(lines[i], wording));
    m_cmd_loeschen->setText(caption_text(CaptionTarget::cmd_loeschen, wording));
    name_chart();
}

void StatisticsWindow::name_chart() {
    // The chart's text for assistive technology: each bar's row caption and
    // count, in the window's language.
    if (!m_Bild)
        return;
    const std::array<GameCount, 3> counts = current_counts();
    QStringList bars;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        QString caption = m_lbl_Spiele[i]->text();
        // The colon is removed so that a caption ending in one does not get a second colon before
        // its count.
        caption.remove(QLatin1Char(':'));
        // Only the first three rows have bars, so only won, lost and drawn are named.
        bars << QStringLiteral("%1: %2").arg(caption).arg(counts[i]);
    }
    m_Bild->setAccessibleName(bars.join(QStringLiteral(", ")));
}

void StatisticsWindow::compute_total() {
    // The Steps that the game object returns are not used here.
    m_act(command::CountTotal{});
}

void StatisticsWindow::show_values() {
    compute_total();
    draw::show_whole(m_lbl_Anzahl[0], signed_count_text(m_s.gewonnene_partien));
    draw::show_whole(m_lbl_Anzahl[1], signed_count_text(m_s.verlorene_partien));
    draw::show_whole(m_lbl_Anzahl[2], signed_count_text(m_s.remis_partien));
    draw::show_whole(m_lbl_Anzahl[3], signed_count_text(m_s.gesamte_partien));
    draw::show_whole(m_lbl_Anzahl[4],
                     percent_text(success_percent(m_s.gewonnene_partien, m_s.remis_partien,
                                                  m_s.gesamte_partien)));
    // Before the chart's first paint m_drawn_counts is empty and nothing is forced, because that
    // paint draws the chart anyway; after it, any change in the three counts requests a repaint.
    if (m_drawn_counts && *m_drawn_counts != current_counts())
        m_Bild->Refresh();
}

std::array<GameCount, 3> StatisticsWindow::current_counts() const {
    return {m_s.gewonnene_partien, m_s.verlorene_partien, m_s.remis_partien};
}

void StatisticsWindow::draw_chart() {
    compute_total();
    // Stored before drawing, so show_values compares against exactly what this paint shows.
    m_drawn_counts = current_counts();
    name_chart();
    draw::Surface& f = m_Bild->surface();
    // With no games every fraction would divide by zero, so the surface is only cleared.
    if (m_s.gesamte_partien == 0) {
        f.Cls();
        return;
    }
    const GameCount total = m_s.gesamte_partien;
    // The bars take x from 0 to 3 and heights from 0 to 1 in these coordinates; draw_scale prints
    // its labels at x -0.7, left of the bars.
    f.Scale(-0.8, 1.1, 3.5, -0.1);
    f.FillStyle = draw::FillMode::Solid;
    f.FillColor = colour::Bar_Won;
    f.box(0, 0, 1, fraction_of(m_s.gewonnene_partien, total));
    f.FillColor = colour::Bar_Lost;
    f.box(1, 0, 2, fraction_of(m_s.verlorene_partien, total));
    // Each divider is drawn after the bar to its right, so that bar's fill does not cover it.
    f.Line(1, 0, 1, 1);
    f.FillColor = colour::Bar_Drawn;
    f.box(2, 0, 3, fraction_of(m_s.remis_partien, total));
    f.Line(2, 0, 2, 1);
    draw_scale();
}

// Quarter lines with their labels, a scale centred on the divider at x = 1,
// and marks at one and two thirds on both sides of it.
void StatisticsWindow::draw_scale() {
    draw::Surface& f = m_Bild->surface();
    f.CurrentX = -0.7;
    f.CurrentY = 0.3;
    f.Print(QStringLiteral("1/4"));
    f.Line(0, 0.25, 2, 0.25);
    f.CurrentX = -0.7;
    f.CurrentY = 0.8;
    f.Print(QStringLiteral("3/4"));
    f.Line(0, 0.75, 2, 0.75);
    f.Line(0.6, 1, 1.4, 1);
    f.Line(0.6, 0.5, 1.4, 0.5);
    // Odd eighths only (1/8, 3/8, 5/8, 7/8), since the even ones are already quarter or half
    // lines; the ticks narrow from 0.8 at eighths to 0.4 at sixteenths.
    for (int eighth = 1; eighth < 8; eighth += 2)
        f.Line(0.8, eighth / 8.0, 1.2, eighth / 8.0);
    for (int sixteenth = 1; sixteenth < 16; sixteenth += 2)
        f.Line(0.9, sixteenth / 16.0, 1.1, sixteenth / 16.0);
    // Third marks stop at x 0.5 and start again at 1.5, leaving the centred scale between them
    // clear.
    f.Line(0, 1.0 / 3, 0.5, 1.0 / 3);
    f.Line(1.5, 1.0 / 3, 2, 1.0 / 3);
    f.Line(0, 2.0 / 3, 0.5, 2.0 / 3);
    f.Line(1.5, 2.0 / 3, 2, 2.0 / 3);
}

void StatisticsWindow::clear_values() {
    m_act(command::ClearStatistics{});
    // The write callback may be empty; then the cleared values are not saved from here.
    if (m_write_file)
        m_write_file();
    // The chart first: it is then drawn from the cleared counts, and the
    // window paint that follows has no reason to draw it again.
    m_Bild->Refresh();
    show_values();
}

void StatisticsWindow::paintEvent(QPaintEvent*) {
    // Every window paint re-totals through the game object and refills the labels.
    show_values();
}

void StatisticsWindow::showEvent(QShowEvent* event) {
    show_values();
    SecondaryWindow::showEvent(event);
}

} // namespace tamblor

#include "stakes/money_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/palette.h"
#include "draw/twips.h"
#include "draw/whole_text.h"
#include "draw/zoom.h"
#include "stakes/stakes.h"
#include "windows/accessible_texts.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {
constexpr int Client_Width = 4380;
constexpr int Client_Height = 2325;

QString as_text(std::int32_t figure) {
    return QString::number(figure);
}

// Sets a text only when it differs, so that showing the values from a paint
// event schedules no endless repaints.
void set_text_if_changed(QLineEdit* cell, const QString& text) {
    draw::show_whole(cell, text);
}

// The text boxes are disabled but still show black on grey.
void set_role_colours(QWidget* w, QPalette::ColorRole font_role, const QColor& lettering,
                      QPalette::ColorRole ground_role, const QColor& ground) {
    draw::set_colour(w, font_role, lettering);
    draw::set_colour(w, ground_role, ground);
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, QRect location,
                const QFont& lettering, const QColor& colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(location);
    l->setFont(lettering);
    l->setAutoFillBackground(true);
    set_role_colours(l, QPalette::WindowText, colour, QPalette::Window, colour::Money_Background);
    return l;
}

// A box that only shows a value: right-aligned, no input, no focus.
QLineEdit* display_box(QWidget* parent, const char* name, const QString& text, QRect location,
                       const QFont& lettering) {
    auto* t = new QLineEdit(text, parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(location);
    t->setFont(lettering);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setReadOnly(true);
    t->setEnabled(false);
    t->setFocusPolicy(Qt::NoFocus);
    set_role_colours(t, QPalette::Text, colour::Black, QPalette::Base, colour::Money_Box);
    return t;
}

// A button face of one flat colour with the standard button text colour. The
// platform styles paint a light gradient over the palette's button colour,
// so the face is set by a style sheet; a pressed button shows a darker face,
// the focused one a heavier frame.
// The frames grow with the zoom.
QString flat_face_style(const QColor& surface, double z = draw::Designed_Zoom) {
    const QColor lettering = colour::Black;
    const auto width = [z](int designed) {
        return QString::number(std::max(1L, std::lround(designed * z)));
    };
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: %4px solid %2; }"
                          " QPushButton:focus { border: %5px solid %2; }"
                          " QPushButton:pressed { background-color: %3; }")
        .arg(surface.name(), lettering.name(), surface.darker(130).name(), width(1), width(2));
}

QPushButton* flat_button(QWidget* parent, const char* name, const QString& text, QRect location,
                         const QFont& lettering, const QColor& surface) {
    auto* k = new QPushButton(text, parent);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(location);
    k->setFont(lettering);
    draw::set_colour(k, QPalette::Button, surface);
    k->setStyleSheet(flat_face_style(surface));
    return k;
}
} // namespace

MoneyWindow::MoneyWindow(QWidget* main_window, const Record& s,
                         std::function<Steps(const Command&)> act, std::function<void()> to_rules)
    : SecondaryWindow(main_window, Client_Width, Client_Height), m_s(s), m_act(std::move(act)),
      m_to_rules(std::move(to_rules)) {
    setObjectName(QStringLiteral("frm_Geld"));
    setWindowTitle(QString::fromUtf8(designed::frm_Geld));
    create_menu();
    create_controls();
    // Before the menu bar is measured: its height follows its caption.
    set_captions(Wording::Designed);
    // The designed size is the client area below the menu bar.
    const int menu_height = m_menu_bar->sizeHint().height();
    m_menu_bar->setGeometry(0, 0, draw::to_px(Client_Width), menu_height);
    m_content->setGeometry(
        QRect(QPoint(0, menu_height), draw::twips_size(Client_Width, Client_Height)));
    setFixedSize(draw::to_px(Client_Width), menu_height + draw::to_px(Client_Height));
    if (main_window)
        place_left_of_main_window(this, main_window);
}

void MoneyWindow::apply_zoom(double z) {
    // The menu bar keeps its height, as the main window's does; the client
    // area below it zooms.
    const int menu_height = m_menu_bar->height();
    const QSize client = draw::zoomed_size(designed_client(), z);
    m_menu_bar->setGeometry(0, 0, client.width(), menu_height);
    m_content->setGeometry(QRect(QPoint(0, menu_height), client));
    draw::zoom_controls(m_content, z);
    for (QPushButton* k : m_content->findChildren<QPushButton*>())
        if (!k->styleSheet().isEmpty())
            k->setStyleSheet(flat_face_style(k->palette().color(QPalette::Button), z));
    setFixedSize(client.width(), menu_height + client.height());
}

void MoneyWindow::create_menu() {
    m_menu_bar = new QMenuBar(this);
    // Kept inside the window also where the desktop offers a global menu bar.
    m_menu_bar->setNativeMenuBar(false);
    m_mnu_GeldRegeln = m_menu_bar->addAction(QString());
    m_mnu_GeldRegeln->setObjectName(QStringLiteral("mnu_GeldRegeln"));
    connect(m_mnu_GeldRegeln, &QAction::triggered, this, &MoneyWindow::go_to_rules);
}

void MoneyWindow::create_controls() {
    using draw::twips_rect;
    using draw::typeface;
    m_content = new QWidget(this);
    m_content->setAutoFillBackground(true);
    set_role_colours(m_content, QPalette::WindowText, colour::Money_Caption, QPalette::Window,
                     colour::Money_Background);

    m_lbl_Meldg = caption(m_content, "lbl_Meldg", QString(), twips_rect(1680, 120, 2415, 375),
                          typeface(12, true), colour::Money_Message);
    m_lbl_Einsatz = caption(m_content, "lbl_Einsatz", QString(), twips_rect(240, 240, 855, 255),
                            typeface(12), colour::Money_Caption);
    m_txt_Einsatz = display_box(m_content, "txt_Einsatz", QString(),
                                twips_rect(240, 600, 1695, 495), typeface(18));
    m_cmd_Einsatz =
        flat_button(m_content, "cmd_Einsatz", QString(), twips_rect(2160, 600, 975, 495),
                    typeface(9.75), colour::Money_Stake_Button);
    m_cmd_Loeschen =
        flat_button(m_content, "cmd_Loeschen", QString(), twips_rect(3240, 600, 975, 495),
                    typeface(9.75), colour::Money_Clear_Button);
    m_lbl_Kredit = caption(m_content, "lbl_Kredit", QString(), twips_rect(240, 1200, 735, 255),
                           typeface(12), colour::Money_Caption);
    m_cmd_OK = flat_button(m_content, "cmd_OK", QString::fromUtf8(designed::cmd_OK),
                           twips_rect(2160, 1320, 2055, 735), typeface(13.5, true),
                           colour::Money_OK_Button);
    m_txt_Kredit = display_box(m_content, "txt_Kredit", as_text(Start_Credit),
                               twips_rect(240, 1560, 1695, 495), typeface(18, true));

    // The captions name the boxes beside them for assistive technology.
    m_lbl_Einsatz->setBuddy(m_txt_Einsatz);
    m_lbl_Kredit->setBuddy(m_txt_Kredit);
    setTabOrder(m_cmd_Einsatz, m_cmd_OK);
    setTabOrder(m_cmd_OK, m_cmd_Loeschen);

    connect(m_cmd_Einsatz, &QPushButton::clicked, this, &MoneyWindow::increase_stake);
    connect(m_cmd_Loeschen, &QPushButton::clicked, this, &MoneyWindow::clear_values);
    connect(m_cmd_OK, &QPushButton::clicked, this, &MoneyWindow::close_if_allowed);
    // The right mouse button lowers the stake; the left press goes on to the
    // button's own click, which raises it.
    m_cmd_Einsatz->installEventFilter(this);
}

void MoneyWindow::set_captions(Wording wording) {
    m_mnu_GeldRegeln->setText(caption_text(CaptionTarget::mnu_GeldRegeln, wording));
    m_lbl_Einsatz->setText(caption_text(CaptionTarget::lbl_Einsatz, wording));
    m_lbl_Kredit->setText(caption_text(CaptionTarget::lbl_Kredit, wording));
    m_cmd_Einsatz->setText(caption_text(CaptionTarget::cmd_Einsatz, wording));
    m_cmd_Loeschen->setText(caption_text(CaptionTarget::cmd_Loeschen, wording));
    m_menu_bar->setAccessibleName(accessible_text(AccessibleText::Menu_Bar, wording));
}

void MoneyWindow::show_values() {
    set_text_if_changed(m_txt_Einsatz, as_text(m_s.Einsatz));
    set_text_if_changed(m_txt_Kredit, as_text(m_s.Kredit));
}

void MoneyWindow::showEvent(QShowEvent* event) {
    show_values();
    SecondaryWindow::showEvent(event);
}

void MoneyWindow::paintEvent(QPaintEvent* event) {
    show_values();
    SecondaryWindow::paintEvent(event);
}

bool MoneyWindow::eventFilter(QObject* watched, QEvent* event) {
    // The second press of a quick double press arrives as a double click;
    // it lowers the stake once more, just as a left double press raises it
    // twice.
    const bool is_press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (watched == m_cmd_Einsatz && is_press &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        decrease_stake();
        return true;
    }
    // From the keyboard, Shift with the button's own keys lowers it, as the
    // right button does; the plain keys go on to the click that raises it.
    if (watched == m_cmd_Einsatz && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press_key = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                               key->key() == Qt::Key_Space;
        if (press_key && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            decrease_stake();
            return true;
        }
    }
    return SecondaryWindow::eventFilter(watched, event);
}

void MoneyWindow::increase_stake() {
    show_steps(m_act(command::RaiseStake{}));
}

void MoneyWindow::decrease_stake() {
    show_steps(m_act(command::LowerStake{}));
}

void MoneyWindow::clear_values() {
    show_steps(m_act(command::ClearStake{}));
}

void MoneyWindow::close_if_allowed() {
    show_steps(m_act(command::CloseMoney{}));
}

void MoneyWindow::show_steps(const Steps& steps) {
    for (const Step& step : steps) {
        if (const auto* changed = std::get_if<step::StakeChanged>(&step))
            set_text_if_changed(m_txt_Einsatz, as_text(changed->stake));
        else if (std::holds_alternative<step::StakeRefused>(step))
            m_lbl_Meldg->setText(QString::fromUtf8(Stake_Too_High_Message));
        else if (std::holds_alternative<step::StakeAccepted>(step))
            m_lbl_Meldg->clear();
        else if (std::holds_alternative<step::MoneyClosed>(step))
            hide();
    }
}

void MoneyWindow::go_to_rules() {
    // Hiding ends a modal showing of this window; its caller goes on.
    hide();
    if (m_to_rules)
        m_to_rules();
}

} // namespace tamblor

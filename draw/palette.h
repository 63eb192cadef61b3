#pragma once
// Colours of a control: the game's controls take fixed colours, not the
// platform's theme.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace tamblor::draw {

// Sets one colour role in every colour group, so that a disabled control
// or an inactive window keeps it.
inline void set_colour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(role, colour);
    w->setPalette(p);
}

} // namespace tamblor::draw

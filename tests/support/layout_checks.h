#pragma once
// Checks of a window's controls as a person sees them: each inside the
// window's client area, none covering another, each label's text readable
// in full.

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tamblor::test {

inline std::string Name_Von(const QWidget* w) {
    return w->objectName().toStdString();
}

// The control's rectangle in the coordinates of `fenster`.
inline QRect Im_Fenster(const QWidget* w, const QWidget* fenster) {
    return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size());
}

inline void Erwarte_Im_Bereich(const std::vector<QWidget*>& controls, const QWidget* fenster,
                               const QRect& bereich) {
    for (const QWidget* w : controls)
        EXPECT_TRUE(bereich.contains(Im_Fenster(w, fenster)))
            << Name_Von(w) << " at " << Im_Fenster(w, fenster).x() << ","
            << Im_Fenster(w, fenster).y() << " leaves the client area";
}

// Every pair of controls that share a pixel, except the named pairs that
// overlap on purpose.
inline void Erwarte_Keine_Ueberlappung(
    const std::vector<QWidget*>& controls, const QWidget* fenster,
    const std::set<std::pair<const QWidget*, const QWidget*>>& erlaubt = {}) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (erlaubt.count({a, b}) || erlaubt.count({b, a}))
                continue;
            EXPECT_FALSE(Im_Fenster(a, fenster).intersects(Im_Fenster(b, fenster)))
                << Name_Von(a) << " overlaps " << Name_Von(b);
        }
}

// The label's text, in its own font, fits the width of its contents.
inline void Erwarte_Text_Passt(const QLabel* l) {
    const QFontMetrics metrik(l->font());
    EXPECT_LE(metrik.horizontalAdvance(l->text()), l->contentsRect().width())
        << Name_Von(l) << ": \"" << l->text().toStdString() << "\"";
}

} // namespace tamblor::test

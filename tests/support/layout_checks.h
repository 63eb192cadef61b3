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

inline std::string name_of(const QWidget* w) {
    return w->objectName().toStdString();
}

// The control's rectangle in the coordinates of `window`.
inline QRect rect_in_window(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

inline void expect_inside_area(const std::vector<QWidget*>& controls, const QWidget* window,
                               const QRect& bounds) {
    for (const QWidget* w : controls)
        EXPECT_TRUE(bounds.contains(rect_in_window(w, window)))
            << name_of(w) << " at " << rect_in_window(w, window).x() << ","
            << rect_in_window(w, window).y() << " leaves the client area";
}

// Every pair of controls that share a pixel, except the named pairs that
// overlap on purpose.
inline void
expect_no_overlap(const std::vector<QWidget*>& controls, const QWidget* window,
                  const std::set<std::pair<const QWidget*, const QWidget*>>& allowed = {}) {
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const QWidget* a = controls[i];
            const QWidget* b = controls[j];
            if (allowed.count({a, b}) || allowed.count({b, a}))
                continue;
            EXPECT_FALSE(rect_in_window(a, window).intersects(rect_in_window(b, window)))
                << name_of(a) << " overlaps " << name_of(b);
        }
}

// The label's text, in its own font, fits the width of its contents.
inline void expect_text_fits(const QLabel* l) {
    const QFontMetrics metrics(l->font());
    EXPECT_LE(metrics.horizontalAdvance(l->text()), l->contentsRect().width())
        << name_of(l) << ": \"" << l->text().toStdString() << "\"";
}

} // namespace tamblor::test

/*
 * Turns the accessible text table into what screen readers get: a text in one language, a cell's
 * full and short names, and the name and description of a picture of printed text.
 */
#include "windows/accessible_texts.h"

#include <QWidget>

namespace tamblor {

QString accessible_text(AccessibleText target, Wording wording) {
    for (const AccessibleTextRow& row : Accessible_Text_Table) {
        // Any wording but English reads the German column, so Designed gets German too.
        if (row.target == target)
            return QString::fromUtf8(wording == Wording::English ? row.in_english : row.in_german);
    }
    return {};
}

QString cell_name(int column, int row, CellContent content, Wording wording) {
    AccessibleText what = AccessibleText::Empty;
    if (content == CellContent::Red)
        what = AccessibleText::Red;
    else if (content == CellContent::Blue)
        what = AccessibleText::Blue;
    // The content is translated before it fills %3, after column and row fill %1 and %2.
    return accessible_text(AccessibleText::Cell, wording)
        .arg(column)
        .arg(row)
        .arg(accessible_text(what, wording));
}

void describe_printed_text(QWidget* picture, const QString& caption, const QStringList& lines) {
    picture->setAccessibleName(caption);
    QStringList text;
    for (const QString& line : lines) {
        // Blank lines are dropped so the description has no empty lines.
        if (!line.isEmpty())
            text << line;
    }
    picture->setAccessibleDescription(text.join(QLatin1Char('\n')));
}

QString cell_short_name(int column, int row) {
    return QStringLiteral("%1/%2").arg(column).arg(row);
}

} // namespace tamblor

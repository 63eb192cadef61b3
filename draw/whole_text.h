#pragma once
// Numbers are shown whole: a text wider than its control is set in a smaller
// size of the control's own font until it fits, and in the control's own
// size again once it fits that.

#include <QString>

class QLabel;
class QLineEdit;

namespace tamblor::draw {

void show_whole(QLabel* label, const QString& text);
void show_whole(QLineEdit* box, const QString& text);

} // namespace tamblor::draw

#pragma once
// The handbook's text, in German and in English: simple rich text that a
// text browser shows and a screen reader reads as headings and paragraphs.

#include <QString>

namespace tamblor {

QString handbook_title(bool german);
QString handbook_html(bool german);

} // namespace tamblor

/*
 * Returns a history window text by indexing the table, whose rows follow HistoryText order.
 */
#include "windows/history_texts.h"

namespace tamblor {

QString history_text(HistoryText target, bool german) {
    const HistoryTextRow& row = History_Text_Table[static_cast<std::size_t>(target)];
    return QString::fromUtf8(german ? row.in_german : row.in_english);
}

} // namespace tamblor

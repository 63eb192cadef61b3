/*
 * Returns a review window text by indexing the table, whose rows follow ReviewText order.
 */
#include "windows/review_texts.h"

namespace tamblor {

QString review_text(ReviewText target, bool german) {
    const ReviewTextRow& row = Review_Text_Table[static_cast<std::size_t>(target)];
    return QString::fromUtf8(german ? row.in_german : row.in_english);
}

} // namespace tamblor

/*
 * Looks up rows of the caption and message tables and returns their UTF-8 texts as QStrings.
 */
#include "windows/captions.h"

namespace tamblor {

QString caption_text(CaptionTarget target, Wording wording) {
    const CaptionRow& line = row_of(target);
    switch (wording) {
    case Wording::Designed:
        return QString::fromUtf8(line.designed);
    case Wording::German:
        return QString::fromUtf8(line.in_german);
    case Wording::English:
        return QString::fromUtf8(line.in_english);
    }
    return {};
}

QString message_text(Message message, bool german) {
    // Indexing by the enum's value works because messages_in_order checks at compile time that the
    // rows follow Message order.
    const MessageRow& row = Message_Table[static_cast<std::size_t>(message)];
    return QString::fromUtf8(german ? row.in_german : row.in_english);
}

} // namespace tamblor

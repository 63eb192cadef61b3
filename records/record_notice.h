#pragma once
// What the player is told about the data file: one notice per event, as one
// line for standard error and as a text for a window in either language.

#include <QString>

namespace tamblor {

struct RecordNotice {
    enum class Kind {
        In_Use,         // another copy of the game holds the record
        Unusable_Name,  // the name holds no regular file
        Not_Readable,   // the file may not be read; left where it is
        Kept_Aside,     // unreadable as a record; kept under `backup`
        Left_Untouched, // unreadable and cannot be set aside
        Read_Only,      // the file may not be written
        Save_Failed,    // a save failed
    };

    Kind kind = Kind::Save_Failed;
    QString path;   // the data file
    QString reason; // the system's or the reader's reason
    QString backup; // Kept_Aside: the name the old file is kept under

    // Whether the game goes on without saving after this notice.
    bool Saving_Stops() const;

    // One line, in English, starting with "Tamblor: ".
    QString Line() const;
    // The text of a window.
    QString Text(bool german) const;
};

} // namespace tamblor

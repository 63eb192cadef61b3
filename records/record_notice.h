#pragma once
// What the player is told about the data file: one notice per event, as one
// line for standard error and as a text for a window in either language.

#include <QString>

namespace tamblor {

struct RecordNotice {
    enum class Kind {
        InUse,          // another copy of the game holds the record
        UnusableName,   // the name holds no regular file
        NotReadable,    // the file may not be read; left where it is
        KeptAside,      // unreadable as a record; kept under `backup`
        LeftUntouched,  // unreadable and cannot be set aside
        TornKeptAside,  // a save cut short: kept under `backup`, its seven values kept
        ReplacedAside,  // put at the name during play, no record: kept under `backup`
        WriteProtected, // the file may not be written
        SaveFailed,     // a save failed
        NoLock,         // no lock could be taken: another copy would not see this one
        FolderUnusable, // the folder of the record cannot be used
        GamesNotSaved,  // at exit: another program changed the record, this copy's games are lost
    };

    Kind kind = Kind::SaveFailed;
    QString path;   // the data file
    QString reason; // the system's or the reader's reason
    QString backup; // KeptAside: the name the old file is kept under

    // Whether the game goes on without saving after this notice.
    bool saving_stops() const;

    // One line, in English, starting with "Tamblor: ".
    QString stderr_line() const;
    // The text of a window.
    QString text(bool german) const;
};

} // namespace tamblor

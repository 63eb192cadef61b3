/*
 * Renders a RecordNotice as text. english_text and german_text map each Kind to a phrase and fill
 * the notice's path, reason and backup into %1 to %3. The English phrases are lower-case clauses
 * without a stop, while the German ones are whole sentences. text therefore returns German
 * unchanged but capitalises English and adds a full stop. stderr_line always uses the English
 * clause and flattens its line breaks. saving_stops splits the kinds into those after which saving
 * goes on and the rest.
 */
#include "records/record_notice.h"

namespace tamblor {

namespace {

// A path or reason containing CR or LF would split the standard-error line, so each of these
// becomes a space.
QString without_line_breaks(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// Each phrase starts lower-case and ends without a stop, so it fits both after "Tamblor: " and,
// through text, as a capitalised window sentence.
QString english_text(const RecordNotice& n) {
    using Kind = RecordNotice::Kind;
    switch (n.kind) {
    case Kind::InUse:
        return QStringLiteral("%1 is in use by another copy of the game; this copy plays without "
                              "saving")
            .arg(n.path);
    case Kind::UnusableName:
        // The multi-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2"
        // is not substituted again.
        return QStringLiteral("%1 is not a regular file (%2); the game plays without saving")
            .arg(n.path, n.reason);
    case Kind::NotReadable:
        return QStringLiteral("%1 cannot be read (%2); it is left where it is and the game plays "
                              "without saving")
            .arg(n.path, n.reason);
    case Kind::KeptAside:
        // Three-argument kinds read backup; if it is empty, the name after "kept as" is left
        // blank.
        return QStringLiteral("%1 cannot be read (%2); it is kept as %3 and a fresh record starts")
            .arg(n.path, n.reason, n.backup);
    case Kind::LeftUntouched:
        return QStringLiteral("%1 cannot be read (%2) nor be set aside; it is left untouched and "
                              "the game plays without saving")
            .arg(n.path, n.reason);
    case Kind::WriteProtected:
        return QStringLiteral("%1 may not be written; the game plays without saving").arg(n.path);
    case Kind::SaveFailed:
        return QStringLiteral("could not save %1 (%2)").arg(n.path, n.reason);
    case Kind::ReplacedAside:
        return QStringLiteral("%1 was replaced during play by a file that is not a record (%2); "
                              "it is kept as %3 and this copy's record is saved")
            .arg(n.path, n.reason, n.backup);
    case Kind::NoLock:
        return QStringLiteral("%1 cannot be locked; another copy of the game would not see this "
                              "one, so this copy saves only over its own last save")
            .arg(n.path);
    case Kind::TornKeptAside:
        return QStringLiteral("%1 ends in a save that was cut short (%2); it is kept as %3 and "
                              "its seven values play on")
            .arg(n.path, n.reason, n.backup);
    case Kind::FolderUnusable:
        return QStringLiteral("the folder of %1 cannot be used (%2); the game plays without "
                              "saving")
            .arg(n.path, n.reason);
    case Kind::GamesNotSaved:
        return QStringLiteral("%1 was changed by another program during play; the games of this "
                              "copy were not saved")
            .arg(n.path);
    }
    // Every listed Kind returns inside the switch, so only a value outside the enumerators gets
    // here.
    return {};
}

// Whole German sentences with their own capital and full stop; text returns them as they are.
QString german_text(const RecordNotice& n) {
    using Kind = RecordNotice::Kind;
    switch (n.kind) {
    case Kind::InUse:
        return QStringLiteral("%1 wird schon von einem anderen laufenden Spiel benutzt. Dieses "
                              "Spiel läuft ohne Speichern.")
            .arg(n.path);
    case Kind::UnusableName:
        return QStringLiteral("%1 ist keine gewöhnliche Datei (%2). Das Spiel läuft ohne "
                              "Speichern.")
            .arg(n.path, n.reason);
    case Kind::NotReadable:
        return QStringLiteral("%1 kann nicht gelesen werden (%2). Die Datei bleibt, wie sie ist; "
                              "das Spiel läuft ohne Speichern.")
            .arg(n.path, n.reason);
    case Kind::KeptAside:
        return QStringLiteral("%1 ist unlesbar (%2). Sie wird als %3 aufbewahrt; die Statistik "
                              "beginnt neu.")
            .arg(n.path, n.reason, n.backup);
    case Kind::LeftUntouched:
        return QStringLiteral("%1 ist unlesbar (%2) und kann nicht beiseitegelegt werden. Sie "
                              "bleibt unverändert; das Spiel läuft ohne Speichern.")
            .arg(n.path, n.reason);
    case Kind::WriteProtected:
        return QStringLiteral("%1 darf nicht geschrieben werden. Das Spiel läuft ohne Speichern.")
            .arg(n.path);
    case Kind::SaveFailed:
        return QStringLiteral("%1 konnte nicht gespeichert werden (%2).").arg(n.path, n.reason);
    case Kind::ReplacedAside:
        return QStringLiteral("%1 wurde während des Spiels durch eine Datei ersetzt, die keine "
                              "Statistik ist (%2). Sie wird als %3 aufbewahrt; die Statistik "
                              "dieses Spiels wird gespeichert.")
            .arg(n.path, n.reason, n.backup);
    case Kind::NoLock:
        return QStringLiteral("%1 kann nicht gesperrt werden. Ein anderes laufendes Spiel sähe "
                              "dieses nicht; dieses Spiel speichert nur über seinen eigenen "
                              "letzten Stand.")
            .arg(n.path);
    case Kind::TornKeptAside:
        return QStringLiteral("%1 endet in einem abgebrochenen Speichern (%2). Sie wird als %3 "
                              "aufbewahrt; ihre sieben Werte gelten weiter.")
            .arg(n.path, n.reason, n.backup);
    case Kind::FolderUnusable:
        return QStringLiteral("Der Ordner von %1 ist nicht nutzbar (%2). Das Spiel läuft ohne "
                              "Speichern.")
            .arg(n.path, n.reason);
    case Kind::GamesNotSaved:
        return QStringLiteral("%1 wurde während des Spiels von einem anderen Programm geändert. "
                              "Die Partien dieses Spiels wurden nicht gespeichert.")
            .arg(n.path);
    }
    return {};
}

} // namespace

// Saving goes on after KeptAside, TornKeptAside, ReplacedAside, SaveFailed and NoLock; every other
// kind, for example InUse or WriteProtected, means playing without saving.
bool RecordNotice::saving_stops() const {
    return kind != Kind::KeptAside && kind != Kind::TornKeptAside && kind != Kind::ReplacedAside &&
           kind != Kind::SaveFailed && kind != Kind::NoLock;
}

QString RecordNotice::stderr_line() const {
    // Always English, whatever language the windows use.
    return QStringLiteral("Tamblor: ") + without_line_breaks(english_text(*this));
}

QString RecordNotice::text(bool german) const {
    if (german)
        return german_text(*this);
    QString text = english_text(*this);
    // "could not save ..." becomes "Could not save ...", and the full stop then closes the
    // sentence.
    text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

} // namespace tamblor

/*
 * Finds, reads and writes the player's settings file as INI through QSettings. settings_file picks
 * the path. Settings::load sorts the file into missing, unreadable, damaged or good, moves a
 * damaged one aside, and clears m_writable when the file must not be touched. save_language and
 * save_zoom both go through save, which writes one key per call and refuses once m_writable is
 * false, so load should run before any save.
 */
#include "shell/settings.h"

#include "draw/zoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace tamblor {

namespace {
const QString Language_Key = QStringLiteral("language");
const QString German = QStringLiteral("german");
const QString English = QStringLiteral("english");
const QString Zoom_Key = QStringLiteral("zoom");

// A zoom written as the game writes it, and one the game can show; the
// designed zoom otherwise.
double zoom_from(const QVariant& value) {
    bool read = false;
    // Read in the C locale, as save_zoom writes it, so "1.25" means 1.25 whatever the player's
    // locale; text that is no number, or a zoom usable_zoom rejects, gives Designed_Zoom.
    const double z = QLocale::c().toDouble(value.toString().trimmed(), &read);
    return read && tamblor::draw::usable_zoom(z) ? z : tamblor::draw::Designed_Zoom;
}

// The first free name of .bad, .bad.2, .bad.3 ... beside the file.
QString free_backup_name(const QString& file) {
    const QString first = file + QStringLiteral(".bad");
    // exists follows links, so a dangling link would look free; it counts as taken.
    if (!QFileInfo::exists(first) && !QFileInfo(first).isSymLink())
        return first;
    // Tries .bad.2 up to .bad.999; when all are taken, the empty result makes load leave the file
    // where it is.
    for (int n = 2; n < 1000; ++n) {
        const QString name = first + QLatin1Char('.') + QString::number(n);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink())
            return name;
    }
    return {};
}

QString both_languages(const QString& german, const QString& english) {
    return german + QLatin1Char('\n') + english;
}
} // namespace

// An absolute $XDG_CONFIG_HOME wins, then $HOME/.config: with xdg empty and home /home/p this
// gives /home/p/.config/tamblor/tamblor.conf.
QString settings_file(const QString& xdg_config_home, const QString& home) {
    QString base;
    if (QDir::isAbsolutePath(xdg_config_home))
        base = xdg_config_home;
    else if (QDir::isAbsolutePath(home))
        base = QDir(home).filePath(QStringLiteral(".config"));
    else
        return {};
    return QDir::cleanPath(QDir(base).filePath(QStringLiteral("tamblor/tamblor.conf")));
}

Settings::Settings(QString file) : m_file(std::move(file)) {}

Settings::Loaded Settings::load() {
    Loaded loaded;
    if (m_file.isEmpty())
        return loaded;
    const QFileInfo info(m_file);
    if (!info.exists() && !info.isSymLink())
        return loaded;
    if (!info.isFile() || !info.isReadable()) {
        // Not ours to move: a folder, a device, a file of someone else's.
        m_writable = false;
        loaded.notice = both_languages(
            QStringLiteral("Die Einstellungen %1 können nicht gelesen werden; das Spiel beginnt "
                           "wie beim ersten Start und speichert keine Einstellungen.")
                .arg(m_file),
            QStringLiteral("The settings %1 cannot be read; the game starts as on its first start "
                           "and keeps no settings.")
                .arg(m_file));
        return loaded;
    }
    QSettings read(m_file, QSettings::IniFormat);
    const QVariant language = read.value(Language_Key);
    // A missing language key counts as known and keeps German; any other value marks the file as
    // damaged, as does a read error.
    const bool known_language =
        !language.isValid() || language.toString() == German || language.toString() == English;
    if (read.status() == QSettings::NoError && known_language) {
        loaded.german = language.toString() != English;
        if (const QVariant zoom = read.value(Zoom_Key); zoom.isValid())
            loaded.zoom = zoom_from(zoom);
        return loaded;
    }
    // m_writable stays true here: the damaged file is out of the way, so a later save starts a
    // fresh file at the old path.
    const QString backup = free_backup_name(m_file);
    // When no backup name is free or the rename fails, the damaged file stays and is shut off from
    // writes.
    if (backup.isEmpty() || !QFile::rename(m_file, backup)) {
        m_writable = false;
        loaded.notice = both_languages(
            QStringLiteral("Die Einstellungen %1 sind beschädigt und lassen sich nicht "
                           "beiseitelegen; das Spiel beginnt wie beim ersten Start.")
                .arg(m_file),
            QStringLiteral("The settings %1 are damaged and cannot be set aside; the game starts "
                           "as on its first start.")
                .arg(m_file));
        return loaded;
    }
    loaded.notice = both_languages(
        QStringLiteral("Die Einstellungen waren beschädigt und liegen jetzt in %1; das Spiel "
                       "beginnt wie beim ersten Start.")
            .arg(backup),
        QStringLiteral("The settings were damaged and are kept as %1; the game starts as on its "
                       "first start.")
            .arg(backup));
    return loaded;
}

bool Settings::save_language(bool german) {
    return save(Language_Key, german ? German : English);
}

bool Settings::save_zoom(double z) {
    // Six significant digits in the C locale, the form zoom_from reads back.
    return save(Zoom_Key, QLocale::c().toString(z, 'g', 6));
}

bool Settings::save(const QString& key, const QString& value) {
    if (m_file.isEmpty() || !m_writable)
        return false;
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath()))
        return false;
    QSettings write(m_file, QSettings::IniFormat);
    write.setValue(key, value);
    // sync writes at once and sets status, so a failed write shows in the result.
    write.sync();
    return write.status() == QSettings::NoError;
}

bool Settings::reset() {
    if (m_file.isEmpty())
        return true;
    const QFileInfo info(m_file);
    if (!info.exists() && !info.isSymLink())
        return true;
    // A folder or other non-file at the path gives false because it stays.
    return (info.isFile() || info.isSymLink()) && QFile::remove(m_file);
}

} // namespace tamblor

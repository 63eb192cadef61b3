#pragma once
// What the player chose that outlasts a run: the language and the zoom. The settings live
// with QSettings in $XDG_CONFIG_HOME/tamblor/tamblor.conf (~/.config/tamblor/
// when that variable is unset, empty or relative). Without the file the game
// starts exactly as it always has; nothing is written until the player
// changes something. A file that cannot be read as settings is set aside, so
// that it neither stops the game nor is lost.

#include <QString>

namespace tamblor {

// The settings file for the given $XDG_CONFIG_HOME and $HOME; empty when
// neither is a full path.
QString settings_file(const QString& xdg_config_home, const QString& home);

class Settings {
public:
    // file: where the settings live; empty keeps nothing.
    explicit Settings(QString file);

    struct Loaded {
        bool german = true; // the game's designed language
        // The window's zoom; the designed 1 also when the file holds a zoom
        // the game cannot show, which the next zoom the player sets replaces.
        double zoom = 1;
        // For the player when the file had to be set aside or cannot be
        // read; empty otherwise.
        QString notice;
    };
    // Reads the file. A file that is not a settings file, or holds a value
    // the game does not know, is renamed to .bad (or .bad.2 ...) beside it
    // and the designed settings hold; one that cannot be read is left alone
    // and never written over.
    Loaded load();

    // Keeps the language for the next start. False when it cannot be kept.
    bool save_language(bool german);

    // Keeps the zoom for the next start. False when it cannot be kept.
    bool save_zoom(double z);

    // Removes the file: the next start is the designed one. False when a
    // file stays.
    bool reset();

    const QString& file() const { return m_file; }

private:
    bool save(const QString& key, const QString& value);

    QString m_file;
    bool m_writable = true;
};

} // namespace tamblor

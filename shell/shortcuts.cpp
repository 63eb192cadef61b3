#include "shell/shortcuts.h"

#include <QAction>
#include <QWidget>

namespace tamblor {

void set_shortcuts(QWidget* main_window) {
    for (const ShortcutRow& row : Shortcut_Table) {
        auto* entry = main_window->findChild<QAction*>(QString::fromLatin1(row.entry));
        if (!entry)
            continue;
        entry->setShortcut(QKeySequence(QString::fromLatin1(row.keys), QKeySequence::PortableText));
        // The main window's keys: a letter typed into another window (the
        // handbook's search) stays there.
        entry->setShortcutContext(Qt::WindowShortcut);
    }
}

} // namespace tamblor

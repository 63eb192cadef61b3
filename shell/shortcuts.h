#pragma once
// The shortcuts every desktop game answers to, on the game's own menu
// entries, where the menus show them beside the captions. They are no access
// keys: none holds Alt, and the two plain letters are the access keys of
// their own entries where they are access keys at all.

#include <QKeySequence>

#include <array>

class QWidget;

namespace tamblor {

struct ShortcutRow {
    const char* entry; // the menu entry's object name
    const char* keys;  // in QKeySequence's portable text
};

inline constexpr std::array<ShortcutRow, 6> Shortcut_Table{{
    {"mnu_neu", "Ctrl+N"},
    {"mnu_exit", "Ctrl+Q"},
    {"mnu_hint", "H"},
    {"mnu_demo", "D"},
    {"mnu_handbook", "F1"},
    // Not a plain R: that is the rules' access key on the menu bar.
    {"mnu_review", "Ctrl+R"},
}};

// Gives every entry of the table that the window holds its shortcut.
void set_shortcuts(QWidget* main_window);

} // namespace tamblor

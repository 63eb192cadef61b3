#pragma once
// The handbook: the whole game explained in one scrollable text, in the
// game's language, with a search bar (Ctrl+F). It is an ordinary window of
// its own beside the game, which the player may resize and leave open.

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace tamblor {

class HandbookWindow : public QWidget {
    Q_OBJECT
public:
    HandbookWindow(QWidget* main_window, bool german);

    // Shows the text in the other language, at its top.
    void set_language(bool german);
    bool german() const { return m_german; }

    QTextBrowser* text() const { return m_text; }
    QLineEdit* search_field() const { return m_search; }
    QLabel* search_result() const { return m_result; }

    // Its letters z times their size, and at its first zoom its size too;
    // the reader may resize it as before.
    void apply_zoom(double z);

    // Opens the search bar with the focus in its field.
    void open_search();
    // Finds the next place of the field's text after the cursor, going on at
    // the top after the end; backward from the cursor and on at the end.
    // Tells in the bar when the text is nowhere.
    bool find_next(bool backward = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void close_search();

    bool m_german;
    bool m_zoomed = false;
    QTextBrowser* m_text;
    QWidget* m_search_bar;
    QLineEdit* m_search;
    QLabel* m_result;
};

} // namespace tamblor

/*
 * Shows record notices as modal Qt message boxes over the main window while it is visible,
 * otherwise over the active window. tell shows a notice with a single Ok button. retry_save offers
 * two buttons and returns whether the player chose to try again. Both return at once, without
 * showing anything, after stop_showing has been called.
 */
#include "records/record_message_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tamblor {

namespace {
// Chooses one of two UTF-8 literals by language; used for the two button captions.
QString in_language(bool german, const char* in_german, const char* english) {
    return QString::fromUtf8(german ? in_german : english);
}
} // namespace

QWidget* MessageWindowReporter::parent_window() const {
    // Once the main window is gone (the exit closes it before its last
    // question), a message stands on its own.
    if (m_parent && m_parent->isVisible())
        return m_parent;
    return QApplication::activeWindow();
}

void MessageWindowReporter::tell(const RecordNotice& notice, bool german) {
    if (!m_showing)
        return;
    // Each of the three kept-aside kinds gives an information box; every other kind gives a
    // warning.
    QMessageBox box(notice.kind == RecordNotice::Kind::KeptAside ||
                            notice.kind == RecordNotice::Kind::TornKeptAside ||
                            notice.kind == RecordNotice::Kind::ReplacedAside
                        ? QMessageBox::Information
                        : QMessageBox::Warning,
                    Title, notice.text(german), QMessageBox::Ok, parent_window());
    box.exec();
}

bool MessageWindowReporter::retry_save(const RecordNotice& notice, bool german) {
    if (!m_showing)
        return false;
    // Critical, with no standard buttons, so the two buttons added next are the only choices.
    QMessageBox box(QMessageBox::Critical, Title, notice.text(german), QMessageBox::NoButton,
                    parent_window());
    QPushButton* again = box.addButton(in_language(german, "&Nochmal versuchen", "&Try again"),
                                       QMessageBox::AcceptRole);
    box.addButton(in_language(german, "&Ohne Speichern beenden", "&Quit without saving"),
                  QMessageBox::RejectRole);
    box.setDefaultButton(again);
    box.exec();
    // Only a click on the try-again button returns true; any other way of closing the box counts
    // as leaving without saving.
    return box.clickedButton() == again;
}

} // namespace tamblor

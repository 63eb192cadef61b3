#include "records/record_message_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tamblor {

namespace {
QString Choose(bool german, const char* in_german, const char* english) {
    return QString::fromUtf8(german ? in_german : english);
}
} // namespace

QWidget* MessageWindowReporter::Parent() const {
    // Once the main window is gone (the exit closes it before its last
    // question), a message stands on its own.
    if (m_parent && m_parent->isVisible())
        return m_parent;
    return QApplication::activeWindow();
}

void MessageWindowReporter::Tell(const RecordNotice& notice, bool german) {
    QMessageBox box(notice.kind == RecordNotice::Kind::KeptAside ? QMessageBox::Information
                                                                 : QMessageBox::Warning,
                    Title, notice.Text(german), QMessageBox::Ok, Parent());
    box.exec();
}

bool MessageWindowReporter::retry_save(const RecordNotice& notice, bool german) {
    QMessageBox box(QMessageBox::Critical, Title, notice.Text(german), QMessageBox::NoButton,
                    Parent());
    QPushButton* again =
        box.addButton(Choose(german, "&Nochmal versuchen", "&Try again"), QMessageBox::AcceptRole);
    box.addButton(Choose(german, "&Ohne Speichern beenden", "&Quit without saving"),
                  QMessageBox::RejectRole);
    box.setDefaultButton(again);
    box.exec();
    return box.clickedButton() == again;
}

} // namespace tamblor

#pragma once
// The data file's notices as message windows, titled with the file's name.

#include "records/record_reporter.h"

class QWidget;

namespace tamblor {

class MessageWindowReporter final : public RecordReporter {
public:
    static inline const QString Title = QStringLiteral("Tamblor_.dat");

    // The window the messages stand over (the main window).
    void set_parent(QWidget* parent) { m_parent = parent; }

    // The display is gone: from here on nothing is shown (the notices'
    // lines still go to standard error) and a failed final save is not
    // offered again.
    void stop_showing() { m_showing = false; }

    void tell(const RecordNotice& notice, bool german) override;
    bool retry_save(const RecordNotice& notice, bool german) override;

private:
    QWidget* parent_window() const;

    QWidget* m_parent = nullptr;
    bool m_showing = true;
};

} // namespace tamblor

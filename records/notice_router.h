#pragma once
// Where the data file's notices go: every one as a line on standard error;
// with a reporter, also as a window. Notices from start-up wait until the
// main window is on screen; a save during play that keeps failing for the
// same reason is shown once; the final save's failure is the exit's
// question, not a notice.

#include "records/record_reporter.h"

#include <QList>

#include <functional>

namespace tamblor {

class NoticeRouter {
public:
    // reporter may be null (only the lines); german tells the language.
    NoticeRouter(RecordReporter* reporter, std::function<bool()> german);

    void receive(const RecordNotice& notice);
    // The main window is on screen: shows what start-up found.
    void show_pending();
    // The exit has begun.
    void set_exiting() { m_exiting = true; }
    // The exit's question after a failed final save.
    bool retry_save(const RecordNotice& notice);
    // What the exit has to tell: always as a line, as a window only when the
    // exit may ask the player something (not on a request from outside).
    void tell_at_exit(const RecordNotice& notice, bool may_ask);

private:
    RecordReporter* m_reporter;
    std::function<bool()> m_german;
    QList<RecordNotice> m_pending;
    bool m_started = false;
    bool m_exiting = false;
    QString m_failure_shown;
};

} // namespace tamblor

/*
 * Prints every notice to standard error, then hands it to the reporter in the language m_german
 * gives at that moment, unless there is no reporter or the exit has begun. Notices that arrive
 * before show_pending wait in m_pending and are shown in arrival order; a save failure whose
 * reason matches the last one shown is dropped.
 */
#include "records/notice_router.h"

#include "records/data_file.h"

#include <utility>

namespace tamblor {

NoticeRouter::NoticeRouter(RecordReporter* reporter, std::function<bool()> german)
    : m_reporter(reporter), m_german(std::move(german)) {}

void NoticeRouter::receive(const RecordNotice& notice) {
    DataFile::print_to_stderr(notice);
    if (!m_reporter || m_exiting)
        return;
    if (notice.kind == RecordNotice::Kind::SaveFailed) {
        // A save that keeps failing for the same reason is told once.
        if (notice.reason == m_failure_shown)
            return;
        m_failure_shown = notice.reason;
    }
    if (!m_started) {
        m_pending << notice;
        return;
    }
    m_reporter->tell(notice, m_german());
}

void NoticeRouter::show_pending() {
    m_started = true;
    // The queue is emptied before it is shown, so a second call shows nothing twice.
    const QList<RecordNotice> pending = std::exchange(m_pending, {});
    for (const RecordNotice& notice : pending)
        if (m_reporter)
            m_reporter->tell(notice, m_german());
}

void NoticeRouter::tell_at_exit(const RecordNotice& notice, bool may_ask) {
    DataFile::print_to_stderr(notice);
    if (m_reporter && may_ask)
        m_reporter->tell(notice, m_german());
}

bool NoticeRouter::retry_save(const RecordNotice& notice) {
    return m_reporter && m_reporter->retry_save(notice, m_german());
}

} // namespace tamblor

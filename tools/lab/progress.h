#pragma once
// Progress of a long run on standard error. On a terminal the count is
// redrawn in place; written to a file or a CI log, where a carriage return
// does not move back, it comes as a whole line now and then instead.

#include <chrono>
#include <cstdio>
#include <string>

namespace tamblor::lab {

class Progress {
public:
    // How often a whole line is written when the stream is no terminal.
    static constexpr std::chrono::seconds Line_Interval{30};

    Progress(std::FILE* to, bool terminal, std::string what, long long total)
        : m_to(to), m_terminal(terminal), m_what(std::move(what)), m_total(total) {}

    // Called about once a second while the run goes on.
    void tick(long long done, std::chrono::steady_clock::duration running) {
        if (m_terminal) {
            std::fprintf(m_to, "\r%s %lld/%lld", m_what.c_str(), done, m_total);
        } else {
            if (running < m_next_line)
                return;
            m_next_line += Line_Interval;
            std::fprintf(m_to, "%s %lld/%lld\n", m_what.c_str(), done, m_total);
        }
        std::fflush(m_to);
        m_shown = true;
    }

    // The run is over: the last count ends the line, when any was shown.
    void finish(long long done) {
        if (!m_shown)
            return;
        std::fprintf(m_to, "%s%s %lld/%lld\n", m_terminal ? "\r" : "", m_what.c_str(), done,
                     m_total);
        std::fflush(m_to);
    }

private:
    std::FILE* m_to;
    bool m_terminal;
    std::string m_what;
    long long m_total;
    bool m_shown = false;
    std::chrono::steady_clock::duration m_next_line = Line_Interval;
};

} // namespace tamblor::lab

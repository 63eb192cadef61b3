/*
 * Dispatches parsed options to the lab's commands and carries out the ones that play or read
 * games: play, duel and replay. play and duel open the record file before any game and run games
 * in parallel, with one mutex guarding the tallies, timers, verdict and record. They then print a
 * text or JSON report and commit the record last. In the functions here, status 2 reports a file
 * that could not be read or written. Status 1 reports an illegal move, or a replay with errors or
 * no games.
 */
#include "commands.h"

#include "analyse.h"
#include "calibrate.h"
#include "escape.h"
#include "fit.h"
#include "game_run.h"
#include "odds.h"
#include "parallel.h"
#include "position_command.h"
#include "record_file.h"
#include "replay.h"
#include "signature.h"
#include "stats.h"
#include "summary.h"

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

namespace tamblor::lab {

namespace {

using Seconds = std::chrono::duration<double>;
using Clock = std::chrono::steady_clock;

// Without --budget play_game gets nullopt; a budget in milliseconds converts to microseconds
// exactly.
std::optional<std::chrono::microseconds> budget_of(const Options& o) {
    if (!o.budget_ms)
        return std::nullopt;
    return std::chrono::milliseconds(*o.budget_ms);
}

// "1 game", "2 games".
std::string counted(long long n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The record file, opened before any game is played; null when none is
// wanted or it cannot be written (then the reason is on `err`).
struct RecordTarget {
    std::unique_ptr<RecordFile> file;
    // Distinguishes "no file wanted" (null, false) from "file wanted but not writable" (null,
    // true). Callers stop with 2 only on the latter.
    bool refused = false;
};

RecordTarget open_record(const Options& o, std::ostream& err) {
    if (o.record.empty())
        return {};
    // RecordFile::open yields either the file or a reason string. On a reason nothing is played,
    // so a bad path fails before any game time is spent.
    auto opened = RecordFile::open(o.record);
    if (auto* why = std::get_if<std::string>(&opened)) {
        err << "tamblor-lab: --record: cannot write '" << o.record << "': " << *why << "\n";
        return {nullptr, true};
    }
    return {std::move(std::get<std::unique_ptr<RecordFile>>(opened)), false};
}

// 0 when the record file (if any) is whole, 2 when it could not be written.
int finish_record(const Options& o, RecordTarget& record, std::ostream& err) {
    if (!record.file)
        return 0;
    // Commit happens after the report is written, so a failing commit still leaves the report on
    // out but turns the status into 2.
    if (const std::string why = record.file->commit(); !why.empty()) {
        err << "tamblor-lab: --record: cannot write '" << o.record << "': " << why << "\n";
        return 2;
    }
    return 0;
}

// The run's header: the seed, the threads and the wall time of the whole
// run; each player's own time is its games' time summed over the threads.
std::string run_line(const Options& o, double wall_seconds) {
    char line[160];
    std::snprintf(line, sizeof line, "seed %llu, %d threads, %.1f s wall time\n",
                  static_cast<unsigned long long>(o.seed), thread_count(o.threads), wall_seconds);
    return line;
}

std::string run_json(const Options& o, double wall_seconds) {
    char line[160];
    std::snprintf(line, sizeof line, "\"seed\": %llu, \"threads\": %d, \"wall_seconds\": %.3f",
                  static_cast<unsigned long long>(o.seed), thread_count(o.threads), wall_seconds);
    return line;
}

// Each game's own duration is added to game_seconds, so with several threads the sum can exceed
// the wall time. Each record line is handed to put with its game index.
int play(const Options& o, std::ostream& out, std::ostream& err) {
    RecordTarget record = open_record(o, err);
    if (record.refused)
        return 2;
    const auto player = make_player(o.players[0]);
    Tally tally;
    double game_seconds = 0;
    std::mutex m;
    const auto start = Clock::now();
    run_parallel(o.games, o.threads, "games", [&](long long i) {
        const auto t0 = Clock::now();
        GameResult g = play_game(*player, game_seed(o.seed, i), budget_of(o));
        const double took = Seconds(Clock::now() - t0).count();
        // The lock is taken only after the game and its timing, so games run concurrently and only
        // the bookkeeping is serialized.
        std::lock_guard lock(m);
        game_seconds += took;
        tally.add(g);
        if (record.file)
            record.file->put(i, g.record + '\n');
    });
    const double wall = Seconds(Clock::now() - start).count();
    const Summary s = tally.summary(o.players[0], game_seconds);
    if (o.json)
        out << "{\"command\": \"play\", " << run_json(o, wall)
            << ", \"summary\": " << summary_json(s) << "}\n";
    else
        out << run_line(o, wall) << summary_text(s);
    if (const int failed = finish_record(o, record, err))
        return failed;
    // Illegal moves turn the status into 1 only after the report and the record are complete.
    return s.illegal > 0 ? 1 : 0;
}

int rank(Outcome o) {
    return o == Outcome::Won ? 2 : o == Outcome::Drawn ? 1 : 0;
}

// The comparison of two players over the same throws, folded game by game.
struct Verdict {
    long long a_better = 0, b_better = 0, equal = 0;
    double mean_diff = 0, diff_low = 0, diff_high = 0; // points, A minus B
    // The two-sided sign test's p-value: the chance of a split at least this
    // uneven between the decided games if both players were equally strong.
    double p_value = 1;

    // d compares outcomes by rank, so a win over a draw and a draw over a loss each count once for
    // the better side. The points difference is summed together with its square for finish().
    void add(const GameResult& a, const GameResult& b) {
        const int d = rank(a.outcome) - rank(b.outcome);
        a_better += d > 0;
        b_better += d < 0;
        equal += d == 0;
        const double p = a.counts.points - b.counts.points;
        m_sum += p;
        m_squares += p * p;
    }

    // Must run after every add. The interval is 1.96 standard errors from the sample variance with
    // an n - 1 divisor. Differences 2, 0, 2, 0 give mean 1, variance (8 - 4) / 3 = 1.33 and
    // half-width 1.96 * sqrt(1.33 / 4) = 1.13.
    void finish() {
        const double n = static_cast<double>(a_better + b_better + equal);
        mean_diff = n > 0 ? m_sum / n : 0;
        const double var = n > 1 ? (m_squares - n * mean_diff * mean_diff) / (n - 1) : 0;
        // std::max keeps rounding from making the variance negative.
        const double half = n > 0 ? 1.96 * std::sqrt(std::max(0.0, var) / n) : 0;
        diff_low = mean_diff - half;
        diff_high = mean_diff + half;
        // The sign test uses a normal approximation over decided games only. 60 A wins and 40 B
        // wins give z = 20 / sqrt(100) = 2 and p = erfc(2 / sqrt 2) ≈ 0.0455. With no decided
        // games z is 0 and p is 1.
        const double decided = static_cast<double>(a_better + b_better);
        const double z =
            decided > 0 ? std::abs(static_cast<double>(a_better - b_better)) / std::sqrt(decided)
                        : 0;
        p_value = std::erfc(z / std::sqrt(2.0));
    }

private:
    double m_sum = 0, m_squares = 0;
};

// "p = 0.0312", or "p < 0.0001" where four places would show 0.
std::string p_text(double p) {
    char text[32];
    if (p < 0.0001)
        return "p < 0.0001";
    std::snprintf(text, sizeof text, "p = %.4f", p);
    return text;
}

std::string verdict_text(const Options& o, const Verdict& v) {
    const std::string& a = o.players[0];
    const std::string& b = o.players[1];
    // The leader is named from the raw counts alone, whatever the p-value; the sign test result is
    // printed beside it.
    const std::string leader = v.a_better > v.b_better   ? a + " is stronger"
                               : v.b_better > v.a_better ? b + " is stronger"
                                                         : "neither is stronger";
    char points[256];
    std::snprintf(points, sizeof points, "points %s minus %s: %.2f (95 %% interval %.2f to %.2f)\n",
                  a.c_str(), b.c_str(), v.mean_diff, v.diff_low, v.diff_high);
    return "same throws: " + a + " better in " + counted(v.a_better, "game", "games") + ", " + b +
           " better in " + counted(v.b_better, "game", "games") + ", same outcome in " +
           counted(v.equal, "game", "games") + "\n" + leader + " (sign test: " + p_text(v.p_value) +
           ")\n" + points;
}

std::string verdict_json(const Options& o, const Verdict& v) {
    // On tied counts the stronger field is JSON null rather than a name.
    const std::string stronger = v.a_better > v.b_better   ? json_string(o.players[0])
                                 : v.b_better > v.a_better ? json_string(o.players[1])
                                                           : "null";
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"a_better\": %lld, \"b_better\": %lld, \"equal\": %lld, \"stronger\": %s, "
                  "\"p_value\": %.6g, \"points_diff\": {\"mean\": %.4f, \"low\": %.4f, \"high\": "
                  "%.4f}}",
                  v.a_better, v.b_better, v.equal, stronger.c_str(), v.p_value, v.mean_diff,
                  v.diff_low, v.diff_high);
    return line;
}

// Both players get the same game seed, so they face the same throws. Within each task A's game
// runs before B's, and each player's time sums only its own games.
int duel(const Options& o, std::ostream& out, std::ostream& err) {
    RecordTarget record = open_record(o, err);
    if (record.refused)
        return 2;
    const auto pa = make_player(o.players[0]);
    const auto pb = make_player(o.players[1]);
    Tally tally_a, tally_b;
    Verdict v;
    double sec_a = 0, sec_b = 0;
    std::mutex m;
    const auto start = Clock::now();
    run_parallel(o.games, o.threads, "duel games", [&](long long i) {
        const std::uint64_t seed = game_seed(o.seed, i);
        const auto t0 = Clock::now();
        GameResult a = play_game(*pa, seed, budget_of(o));
        const auto t1 = Clock::now();
        GameResult b = play_game(*pb, seed, budget_of(o));
        const auto t2 = Clock::now();
        std::lock_guard lock(m);
        sec_a += Seconds(t1 - t0).count();
        sec_b += Seconds(t2 - t1).count();
        tally_a.add(a);
        tally_b.add(b);
        v.add(a, b);
        // The record holds A's line then B's line for each game.
        if (record.file)
            record.file->put(i, a.record + '\n' + b.record + '\n');
    });
    const double wall = Seconds(Clock::now() - start).count();
    // Called only after run_parallel returns, once every game has been added.
    v.finish();
    const Summary sa = tally_a.summary(o.players[0], sec_a);
    const Summary sb = tally_b.summary(o.players[1], sec_b);
    if (o.json)
        out << "{\"command\": \"duel\", " << run_json(o, wall) << ", \"a\": " << summary_json(sa)
            << ", \"b\": " << summary_json(sb) << ", \"verdict\": " << verdict_json(o, v) << "}\n";
    else
        out << run_line(o, wall) << summary_text(sa) << summary_text(sb) << verdict_text(o, v);
    if (const int failed = finish_record(o, record, err))
        return failed;
    return sa.illegal + sb.illegal > 0 ? 1 : 0;
}

int replay_file(const Options& o, std::ostream& out, std::ostream& err) {
    // unreadable() is asked first; a non-empty reason skips the open. errno is cleared before
    // opening so that a stale value is not reported, and an open that fails without setting errno
    // gets a generic reason.
    std::string why = unreadable(o.file);
    std::ifstream in;
    if (why.empty()) {
        errno = 0;
        in.open(o.file, std::ios::binary);
        if (!in)
            why = errno ? std::strerror(errno) : "cannot be opened";
    }
    if (!why.empty()) {
        err << "tamblor-lab: replay: cannot read '" << o.file << "': " << why << "\n";
        return 2;
    }
    const ReplayReport r = replay(in);
    // A bad stream after replay means reading failed partway, so the partial report is dropped and
    // 2 returned.
    if (in.bad()) {
        err << "tamblor-lab: replay: reading '" << o.file << "' failed\n";
        return 2;
    }
    if (o.json) {
        out << "{\"command\": \"replay\", \"games\": " << r.games << ", \"errors\": [";
        for (std::size_t i = 0; i < r.errors.size(); ++i) {
            const LineError& e = r.errors[i];
            out << (i ? ", " : "") << "{\"line\": " << e.line
                << ", \"token\": " << json_string(shown_token(e.token))
                << ", \"message\": " << json_string(e.message) << "}";
        }
        out << "]}\n";
    } else {
        for (const LineError& e : r.errors)
            out << o.file << ":" << e.line << ": "
                << (e.token.empty() ? "" : "'" + shown_token(e.token) + "': ") << e.message << "\n";
        const auto wrong = static_cast<long long>(r.errors.size());
        const long long right = r.games - wrong;
        out << counted(r.games, "game", "games") << " replayed: " << right << " "
            << (right == 1 ? "checks" : "check") << " out, " << wrong << " "
            << (wrong == 1 ? "does" : "do") << " not\n";
    }
    // A file with no games fails with 1 even when there are no errors.
    return r.errors.empty() && r.games > 0 ? 0 : 1;
}

} // namespace

// Every enumerator returns inside its case, so the final return 1 is reached only for a Command
// value outside the enumeration.
int run_command(const Options& o, std::ostream& out, std::ostream& err) {
    switch (o.command) {
    case Command::Help:
        out << (o.json ? "{\"command\": \"help\", \"help\": " + json_string(help_text()) + "}\n"
                       : help_text());
        return 0;
    case Command::Version:
        out << version_text();
        return 0;
    case Command::Odds:
        out << (o.json ? odds_json() + "\n" : odds_text());
        return 0;
    case Command::Play:
        return play(o, out, err);
    case Command::Duel:
        return duel(o, out, err);
    case Command::Replay:
        return replay_file(o, out, err);
    case Command::Fit:
        // Fit writes only to out and always returns 0.
        out << fit_command(o.players[0], o.games, o.seed, o.threads);
        return 0;
    case Command::Position:
        return position_command(o.position, o.moves, o.json, out, err);
    case Command::Analyse:
        return analyse_command(o.file, o.game, o.threads, o.json, out, err);
    case Command::Hint:
        return hint_command(o.position, o.json, out, err);
    case Command::Calibrate:
        return calibrate_command(o.games, o.seed, o.threads, o.fit, o.json, out);
    case Command::Signature: {
        const std::uint64_t number = signature(signature_set(), o.threads);
        out << (o.json ? "{\"command\": \"signature\", \"signature\": " + std::to_string(number) +
                             "}\n"
                       : std::to_string(number) + "\n");
        return 0;
    }
    }
    return 1;
}

std::string version_text() {
    return std::string("tamblor-lab ") + TAMBLOR_VERSION + "\n";
}

// No arguments and unparsable arguments both give 2 with the message on err. Otherwise the exit
// status is whatever the command returns.
int lab_main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << help_text();
        return 2;
    }
    const ParseResult parsed = parse_args(args);
    if (const auto* e = std::get_if<ArgError>(&parsed)) {
        err << "tamblor-lab: " << e->argument << ": " << e->message
            << "\n(tamblor-lab --help lists the commands)\n";
        return 2;
    }
    return run_command(std::get<Options>(parsed), out, err);
}

} // namespace tamblor::lab

#include "commands.h"

#include "fit.h"
#include "game_run.h"
#include "odds.h"
#include "parallel.h"
#include "position_command.h"
#include "replay.h"
#include "signature.h"
#include "stats.h"
#include "summary.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace tamblor::lab {

namespace {

using Seconds = std::chrono::duration<double>;

std::optional<std::chrono::microseconds> budget_of(const Options& o) {
    if (!o.budget_ms)
        return std::nullopt;
    return std::chrono::milliseconds(*o.budget_ms);
}

// Writes the record lines in game order; false when the file cannot be
// written.
bool write_record(const std::string& file, const std::vector<const GameResult*>& games) {
    std::ofstream out(file, std::ios::binary);
    for (const GameResult* g : games)
        out << g->record << '\n';
    out.flush();
    return static_cast<bool>(out);
}

int record_failed(const Options& o, std::ostream& err) {
    err << "tamblor-lab: --record: cannot write '" << o.record << "'\n";
    return 1;
}

int play(const Options& o, std::ostream& out, std::ostream& err) {
    const auto player = make_player(o.players[0]);
    std::vector<GameResult> games(static_cast<std::size_t>(o.games));
    const auto start = std::chrono::steady_clock::now();
    run_parallel(o.games, o.threads, "games", [&](long long i) {
        games[static_cast<std::size_t>(i)] = play_game(*player, game_seed(o.seed, i), budget_of(o));
    });
    const double seconds = Seconds(std::chrono::steady_clock::now() - start).count();
    const Summary s = summarise(o.players[0], games, seconds);
    if (o.json)
        out << "{\"command\": \"play\", \"seed\": " << o.seed
            << ", \"summary\": " << summary_json(s) << "}\n";
    else
        out << "seed " << o.seed << "\n" << summary_text(s);
    if (!o.record.empty()) {
        std::vector<const GameResult*> list;
        for (const GameResult& g : games)
            list.push_back(&g);
        if (!write_record(o.record, list))
            return record_failed(o, err);
    }
    return s.illegal > 0 ? 1 : 0;
}

int rank(Outcome o) {
    return o == Outcome::Won ? 2 : o == Outcome::Drawn ? 1 : 0;
}

struct Verdict {
    long long a_better = 0, b_better = 0, equal = 0;
    double mean_diff = 0, diff_low = 0, diff_high = 0; // points, A minus B
    double sure = 0; // the sign test's confidence that the leader is stronger
};

Verdict compare(const std::vector<GameResult>& a, const std::vector<GameResult>& b) {
    Verdict v;
    double sum = 0, sq = 0;
    const double n = static_cast<double>(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int d = rank(a[i].outcome) - rank(b[i].outcome);
        v.a_better += d > 0;
        v.b_better += d < 0;
        v.equal += d == 0;
        const double p = a[i].counts.points - b[i].counts.points;
        sum += p;
        sq += p * p;
    }
    v.mean_diff = n > 0 ? sum / n : 0;
    const double var = n > 1 ? (sq - n * v.mean_diff * v.mean_diff) / (n - 1) : 0;
    const double half = n > 0 ? 1.96 * std::sqrt(std::max(0.0, var) / n) : 0;
    v.diff_low = v.mean_diff - half;
    v.diff_high = v.mean_diff + half;
    const double decided = static_cast<double>(v.a_better + v.b_better);
    const double z =
        decided > 0 ? std::abs(static_cast<double>(v.a_better - v.b_better)) / std::sqrt(decided)
                    : 0;
    v.sure = normal_cdf(z);
    return v;
}

std::string verdict_text(const Options& o, const Verdict& v) {
    const std::string& a = o.players[0];
    const std::string& b = o.players[1];
    char line[512];
    const std::string leader = v.a_better > v.b_better   ? a + " is stronger"
                               : v.b_better > v.a_better ? b + " is stronger"
                                                         : "neither is stronger";
    std::snprintf(line, sizeof line,
                  "same throws: %s better in %lld games, %s better in %lld, same outcome in "
                  "%lld\n%s (sign test: %.1f %% sure)\npoints %s minus %s: %.2f (95 %% "
                  "interval %.2f to %.2f)\n",
                  a.c_str(), v.a_better, b.c_str(), v.b_better, v.equal, leader.c_str(),
                  100 * v.sure, a.c_str(), b.c_str(), v.mean_diff, v.diff_low, v.diff_high);
    return line;
}

std::string verdict_json(const Options& o, const Verdict& v) {
    const std::string stronger = v.a_better > v.b_better   ? "\"" + o.players[0] + "\""
                                 : v.b_better > v.a_better ? "\"" + o.players[1] + "\""
                                                           : "null";
    char line[512];
    std::snprintf(line, sizeof line,
                  "{\"a_better\": %lld, \"b_better\": %lld, \"equal\": %lld, \"stronger\": %s, "
                  "\"sure\": %.6f, \"points_diff\": {\"mean\": %.4f, \"low\": %.4f, \"high\": "
                  "%.4f}}",
                  v.a_better, v.b_better, v.equal, stronger.c_str(), v.sure, v.mean_diff,
                  v.diff_low, v.diff_high);
    return line;
}

int duel(const Options& o, std::ostream& out, std::ostream& err) {
    const auto pa = make_player(o.players[0]);
    const auto pb = make_player(o.players[1]);
    const auto n = static_cast<std::size_t>(o.games);
    std::vector<GameResult> a(n), b(n);
    double sec_a = 0, sec_b = 0;
    std::mutex m;
    run_parallel(o.games, o.threads, "duel games", [&](long long i) {
        const std::uint64_t seed = game_seed(o.seed, i);
        const auto t0 = std::chrono::steady_clock::now();
        a[static_cast<std::size_t>(i)] = play_game(*pa, seed, budget_of(o));
        const auto t1 = std::chrono::steady_clock::now();
        b[static_cast<std::size_t>(i)] = play_game(*pb, seed, budget_of(o));
        const auto t2 = std::chrono::steady_clock::now();
        std::lock_guard lock(m);
        sec_a += Seconds(t1 - t0).count();
        sec_b += Seconds(t2 - t1).count();
    });
    const Summary sa = summarise(o.players[0], a, sec_a);
    const Summary sb = summarise(o.players[1], b, sec_b);
    const Verdict v = compare(a, b);
    if (o.json)
        out << "{\"command\": \"duel\", \"seed\": " << o.seed << ", \"a\": " << summary_json(sa)
            << ", \"b\": " << summary_json(sb) << ", \"verdict\": " << verdict_json(o, v) << "}\n";
    else
        out << "seed " << o.seed << " (games per second: per thread)\n"
            << summary_text(sa) << summary_text(sb) << verdict_text(o, v);
    if (!o.record.empty()) {
        std::vector<const GameResult*> list;
        for (std::size_t i = 0; i < n; ++i) {
            list.push_back(&a[i]);
            list.push_back(&b[i]);
        }
        if (!write_record(o.record, list))
            return record_failed(o, err);
    }
    return sa.illegal + sb.illegal > 0 ? 1 : 0;
}

std::string json_string(const std::string& s) {
    std::string j = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            j += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        j += c;
    }
    return j + "\"";
}

int replay_file(const Options& o, std::ostream& out, std::ostream& err) {
    std::ifstream in(o.file, std::ios::binary);
    if (!in) {
        err << "tamblor-lab: replay: cannot read '" << o.file << "'\n";
        return 1;
    }
    const ReplayReport r = replay(in);
    if (o.json) {
        out << "{\"command\": \"replay\", \"games\": " << r.games << ", \"errors\": [";
        for (std::size_t i = 0; i < r.errors.size(); ++i) {
            const LineError& e = r.errors[i];
            out << (i ? ", " : "") << "{\"line\": " << e.line
                << ", \"token\": " << json_string(e.token)
                << ", \"message\": " << json_string(e.message) << "}";
        }
        out << "]}\n";
    } else {
        for (const LineError& e : r.errors)
            out << o.file << ":" << e.line << ": " << (e.token.empty() ? "" : "'" + e.token + "': ")
                << e.message << "\n";
        out << r.games << " games replayed, " << r.games - static_cast<long long>(r.errors.size())
            << " check, " << r.errors.size() << " do not\n";
    }
    return r.errors.empty() && r.games > 0 ? 0 : 1;
}

} // namespace

int run_command(const Options& o, std::ostream& out, std::ostream& err) {
    switch (o.command) {
    case Command::Help:
        out << (o.json ? "{\"help\": " + json_string(help_text()) + "}\n" : help_text());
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
        out << fit_command(o.players[0], o.games, o.seed, o.threads);
        return 0;
    case Command::Position:
        return position_command(o.position, o.moves, o.json, out, err);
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

} // namespace tamblor::lab

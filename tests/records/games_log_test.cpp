// The games log: whole lines appended in order, only to a regular file,
// never mixed or lost when two copies of the game append at once; a reader
// that reports a damaged line by its number and reads on.

#include "records/games_log.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

using namespace tamblor;

namespace {

using Clock = std::chrono::system_clock;

// A whole game of the greedy player, as the lab recorded it.
GameRecord sample_game() {
    // std::get throws if parse_line returned something other than a GameRecord, which fails any
    // test that uses this sample.
    const auto parsed = GameRecord::parse_line(
        "t548 r23 r24 t636 r25 r22 t943 r21 r26 t247 r31 r41 t583 r51 r61 t616 r15 r13 t244 r11 "
        "r71 t997 r81 r82 t514 r92 r62 t198 r52 r32 t182 r33 r91 t634 r12 r14 =L:27:36");
    return std::get<GameRecord>(parsed);
}

// Counts whole seconds from the system clock's epoch, so each stamp is exact to the second and
// reproducible.
Clock::time_point at_second(long long s) {
    return Clock::time_point{std::chrono::seconds{s}};
}

// Binary mode keeps line ends as written, so CR and LF can be checked byte for byte.
std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_bytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Each test gets its own temporary folder, and the log always sits at games.log inside it.
class GamesLogTest : public testing::Test {
protected:
    std::string folder() const { return m_dir.path().toStdString(); }
    std::string log_path() const { return folder() + "/games.log"; }

private:
    QTemporaryDir m_dir;
};

TEST_F(GamesLogTest, AppendsOneWholeLinePerGameInOrder) {
    const GamesLog log(folder());
    const GameRecord game = sample_game();
    // An empty string means success. The second game, with demo true, gets " demo" after its
    // record; each line starts with the UTC stamp of the given time and a space, and ends with LF
    // alone.
    EXPECT_EQ(log.append_game(game.to_line(), false, at_second(1797170709)), "");
    EXPECT_EQ(log.append_game(game.to_line(), true, at_second(1797170799)), "");
    EXPECT_EQ(file_bytes(log_path()), "2026-12-13T14:05:09Z " + game.to_line() +
                                          "\n2026-12-13T14:06:39Z " + game.to_line() + " demo\n");
    const LogContents read = read_games_log(log_path());
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.problems.empty());
    ASSERT_EQ(read.games.size(), 2u);
    EXPECT_FALSE(read.games[0].demo);
    EXPECT_TRUE(read.games[1].demo);
    EXPECT_EQ(read.games[1].record, game);
}

TEST_F(GamesLogTest, MakesTheMissingFoldersOfItsPath) {
    // Neither share nor tamblor exists yet below the temporary folder; append must create both
    // before writing.
    const GamesLog log(folder() + "/share/tamblor");
    EXPECT_EQ(log.append_game(sample_game().to_line(), false), "");
    EXPECT_EQ(read_games_log(log.path()).games.size(), 1u);
}

// A line that would break into two, and a log with no folder, are turned
// away before anything is written.
TEST_F(GamesLogTest, WritesOnlyOneLineAtATimeAndOnlyIntoAFolder) {
    // EXPECT_NE on "" expects an error message: the first line holds an LF, and the second log has
    // an empty folder.
    EXPECT_NE(GamesLog(folder()).append("t153 r11\n=L:0:0"), "");
    EXPECT_NE(GamesLog("").append(sample_game().to_line()), "");
    struct stat st {};
    // lstat rather than stat, so a log made as a dangling link would still count as made.
    EXPECT_NE(::lstat(log_path().c_str(), &st), 0) << "a log was made";
    EXPECT_NE(::lstat("/games.log", &st), 0) << "a log was made at the root";
}

// What may stand at the log's name; each must be left as it was and the
// append refused, without waiting on a pipe nobody reads.
TEST_F(GamesLogTest, WritesNothingButARegularFile) {
    // make places something at the log's name; check confirms afterwards that it, or the file a
    // link points to, was left as it was.
    struct Case {
        const char* what;
        std::function<void(const std::string& at, const std::string& beside)> make;
        std::function<void(const std::string& at, const std::string& beside)> check;
    };
    const Case cases[] = {
        {"a symbolic link to a file",
         [](const std::string& at, const std::string& beside) {
             write_bytes(beside, "kept\n");
             ASSERT_EQ(::symlink(beside.c_str(), at.c_str()), 0);
         },
         [](const std::string&, const std::string& beside) {
             EXPECT_EQ(file_bytes(beside), "kept\n");
         }},
        {"a symbolic link that leads nowhere",
         [](const std::string& at, const std::string& beside) {
             ASSERT_EQ(::symlink(beside.c_str(), at.c_str()), 0);
         },
         [](const std::string&, const std::string& beside) {
             struct stat st {};
             EXPECT_NE(::lstat(beside.c_str(), &st), 0) << "made through the link";
         }},
        {"a directory",
         [](const std::string& at, const std::string&) { ASSERT_EQ(::mkdir(at.c_str(), 0755), 0); },
         [](const std::string& at, const std::string&) {
             struct stat st {};
             ASSERT_EQ(::lstat(at.c_str(), &st), 0);
             EXPECT_TRUE(S_ISDIR(st.st_mode));
         }},
        {"a named pipe",
         [](const std::string& at, const std::string&) {
             ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
         },
         [](const std::string& at, const std::string&) {
             struct stat st {};
             ASSERT_EQ(::lstat(at.c_str(), &st), 0);
             EXPECT_TRUE(S_ISFIFO(st.st_mode));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own subfolder (case0, case1, and so on), so one case's leftovers
        // cannot affect the next.
        const std::string sub = folder() + "/case" + std::to_string(n++);
        ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
        const std::string at = sub + "/games.log";
        const std::string beside = sub + "/elsewhere";
        c.make(at, beside);
        // Every kind of entry must make append_game return an error; for the named pipe, the call
        // must also return rather than block waiting for a reader.
        EXPECT_NE(GamesLog(sub).append_game(sample_game().to_line(), false), "");
        c.check(at, beside);
    }
}

// Two processes, each appending its own numbered games as fast as it can:
// every line arrives once, whole.
TEST_F(GamesLogTest, TwoCopiesAppendingAtOnceMixAndLoseNothing) {
    constexpr int Lines_Each = 4000;
    const GameRecord game = sample_game();
    // Both children wait at a gate until both exist, so their appends overlap.
    int gate[2];
    // Children block reading the gate. Once the parent has forked both and closed both ends, read
    // returns end of file in each child, releasing them together.
    ASSERT_EQ(::pipe(gate), 0);
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            ::close(gate[1]);
            char go;
            if (::read(gate[0], &go, 1) < 0)
                ::_exit(2);
            const GamesLog log(folder());
            int failed = 0;
            // Child 1 marks its games demo and stamps them from 100000 seconds on, child 0 from 0.
            // Every stamp is then unique and shows which child wrote it.
            for (int i = 0; i < Lines_Each; ++i)
                failed +=
                    !log.append_game(game.to_line(), child == 1, at_second(child * 100000 + i))
                         .empty();
            ::_exit(failed == 0 ? 0 : 1);
        }
    }
    ::close(gate[0]);
    ::close(gate[1]);
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const LogContents read = read_games_log(log_path());
    // The message is only evaluated when the check fails, that is, when problems is not empty.
    EXPECT_TRUE(read.problems.empty()) << read.problems.front().message;
    ASSERT_EQ(read.games.size(), 2u * Lines_Each);
    std::set<std::string> stamps;
    for (const LoggedGame& g : read.games) {
        stamps.insert(g.time_stamp);
        EXPECT_EQ(g.record, game);
        // the second copy's stamps start a day later
        EXPECT_EQ(g.demo, g.time_stamp >= log_time_stamp(at_second(100000)));
    }
    // 8000 distinct stamps, each with the expected record, show that no line was lost, duplicated
    // or merged.
    EXPECT_EQ(stamps.size(), 2u * Lines_Each);
}

// A file whose last line a crash cut short: the reader skips that line and
// names it, and the next game goes on a line of its own after it.
TEST_F(GamesLogTest, LineCutShortSpoilsNeitherTheReadNorTheNextAppend) {
    const GamesLog log(folder());
    const GameRecord game = sample_game();
    ASSERT_EQ(log.append_game(game.to_line(), false, at_second(10)), "");
    ASSERT_EQ(log.append_game(game.to_line(), false, at_second(20)), "");
    const std::string whole = file_bytes(log_path());
    // Cutting 30 bytes leaves the second line partial with no line end.
    ASSERT_EQ(::truncate(log_path().c_str(), static_cast<off_t>(whole.size() - 30)), 0);

    LogContents read = read_games_log(log_path());
    ASSERT_EQ(read.games.size(), 1u);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].line, 2);
    EXPECT_NE(read.problems[0].message.find("cut short"), std::string::npos);

    ASSERT_EQ(log.append_game(game.to_line(), true, at_second(30)), "");
    read = read_games_log(log_path());
    ASSERT_EQ(read.games.size(), 2u);
    EXPECT_EQ(read.games[1].time_stamp, log_time_stamp(at_second(30)));
    EXPECT_TRUE(read.games[1].demo);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].line, 2);
}

TEST(GamesLogReading, DamagedLinesAreNamedAndSkippedTheRestIsRead) {
    const std::string good = "2026-12-13T14:05:09Z " + sample_game().to_line();
    struct Case {
        const char* what;
        std::string text;
        std::size_t games;
        std::vector<long long> problem_lines;
    };
    const Case cases[] = {
        {"empty", "", 0, {}},
        {"whole lines", good + "\n" + good + " demo\n", 2, {}},
        {"a damaged middle line", good + "\nt153 r55 garbage\n" + good + "\n", 2, {2}},
        {"blank lines count", good + "\n\n \n" + good + " dem\n" + good + "\n", 2, {4}},
        {"a record line without a stamp", sample_game().to_line() + "\n", 1, {}},
        {"CR LF line ends", good + "\r\n" + good + "\r\n", 2, {}},
        {"the last line without its end", good + "\n" + good, 1, {2}},
        {"a bad stamp", "2026-13-45T99 " + sample_game().to_line() + "\n" + good + "\n", 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LogContents read = read_games_log_text(c.text);
        EXPECT_EQ(read.games.size(), c.games);
        std::vector<long long> lines;
        for (const LogProblem& p : read.problems) {
            lines.push_back(p.line);
            EXPECT_FALSE(p.message.empty());
        }
        EXPECT_EQ(lines, c.problem_lines);
    }
}

TEST_F(GamesLogTest, MissingFileIsAnEmptyLog) {
    // A missing log reads as empty, with no error and no problems.
    const LogContents read = read_games_log(log_path());
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.games.empty());
    EXPECT_TRUE(read.problems.empty());
}

} // namespace

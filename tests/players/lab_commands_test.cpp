// The lab as a person runs it: exit statuses, what it says about files it
// cannot read or write, its JSON, its progress lines, its wording, and the
// record file's temporary-file-and-rename.

#include "commands.h"
#include "escape.h"
#include "progress.h"
#include "record_file.h"
#include "summary.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tamblor::lab {
namespace {

namespace fs = std::filesystem;

// The outcome of one in-process lab_main run: status holds its return value (-1 before any run),
// and out and err hold what it wrote to each stream.
struct LabRun {
    int status = -1;
    std::string out;
    std::string err;
};

// lab_main writes to string streams rather than the process's own, so each case sees only its own
// output and no child process is needed.
LabRun lab(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    LabRun r;
    r.status = lab_main(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// A private folder, removed with everything in it.
class Folder {
public:
    Folder() {
        // mkdtemp fills in the trailing XXXXXX in place, which is why it gets a writable copy in
        // pattern; its result is the path of the directory it made.
        std::string pattern = (fs::temp_directory_path() / "tamblor-lab-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
    }
    // remove_all deletes the folder and everything the cases left in it; symbolic links are
    // removed themselves, not followed.
    ~Folder() { fs::remove_all(m_path); }
    // folder / "" gives the folder itself with a trailing separator, which the cases use wherever
    // they need to pass a directory.
    std::string operator/(const std::string& name) const { return (m_path / name).string(); }
    // The names are sorted so a test can compare the folder's whole contents with an exact list,
    // and so catch a stray temporary file.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& entry : fs::directory_iterator(m_path))
            list.push_back(entry.path().filename().string());
        std::sort(list.begin(), list.end());
        return list;
    }

private:
    fs::path m_path;
};

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(const std::string& file, const std::string& text) {
    // The unnamed stream is flushed and closed at the end of the statement, so the file is
    // complete before the next line reads it.
    std::ofstream(file, std::ios::binary) << text;
}

// A strict JSON reader: true when the whole text is one JSON value (and
// white space), with every string valid UTF-8 free of raw control
// characters.
class JsonCheck {
public:
    // Keeps a reference to text, so the string must outlive the check; m_i is the read position,
    // starting at the first byte.
    explicit JsonCheck(const std::string& text) : m_s(text) {}
    // One value, then only white space to the end: two values or trailing text fail.
    bool whole() {
        space();
        if (!value())
            return false;
        space();
        return m_i == m_s.size();
    }

private:
    // Reading past the end gives 0, which no branch accepts, so scanning stops there and the check
    // fails.
    unsigned char at() const { return m_i < m_s.size() ? static_cast<unsigned char>(m_s[m_i]) : 0; }
    void space() {
        while (at() == ' ' || at() == '\n' || at() == '\t' || at() == '\r')
            ++m_i;
    }
    // Matches a keyword at the read position; compare clips at the string's end, so a cut-off
    // "tru" fails.
    bool word(const char* w) {
        const std::string expected(w);
        if (m_s.compare(m_i, expected.size(), expected) != 0)
            return false;
        m_i += expected.size();
        return true;
    }
    // The first byte decides the kind of value; anything else, end of text included, is tried as a
    // number.
    bool value() {
        switch (at()) {
        case '{':
            return sequence('}', true);
        case '[':
            return sequence(']', false);
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }
    // Called at the opening bracket. For an object (members true) each element is a string key, a
    // colon and a value; for an array it is just a value. An empty one closes at once. Otherwise a
    // comma or the closing bracket must follow each element, and a comma right before the close
    // fails because a value must come next.
    bool sequence(char close, bool members) {
        ++m_i;
        space();
        if (at() == close) {
            ++m_i;
            return true;
        }
        for (;;) {
            space();
            if (members) {
                if (!string())
                    return false;
                space();
                if (at() != ':')
                    return false;
                ++m_i;
                space();
            }
            if (!value())
                return false;
            space();
            if (at() == close) {
                ++m_i;
                return true;
            }
            if (at() != ',')
                return false;
            ++m_i;
        }
    }
    // An optional minus, then a run of digits, dots, exponent letters and signs that must end on a
    // digit. "-0.5e3" passes; "-" and "1." fail.
    bool number() {
        const std::size_t begin = m_i;
        if (at() == '-')
            ++m_i;
        while (std::isdigit(at()) || at() == '.' || at() == 'e' || at() == 'E' || at() == '+' ||
               at() == '-')
            ++m_i;
        return m_i > begin && std::isdigit(static_cast<unsigned char>(m_s[m_i - 1]));
    }
    bool string() {
        if (at() != '"')
            return false;
        for (++m_i; m_i < m_s.size();) {
            const unsigned char c = at();
            if (c == '"') {
                ++m_i;
                return true;
            }
            if (c < 0x20)
                return false;
            if (c == '\\') {
                ++m_i;
                if (at() == 'u') {
                    for (int k = 1; k <= 4; ++k)
                        if (!std::isxdigit(static_cast<unsigned char>(m_s[m_i + k])))
                            return false;
                    m_i += 5;
                } else if (std::string("\"\\/bfnrt").find(static_cast<char>(at())) !=
                           std::string::npos) {
                    ++m_i;
                } else {
                    return false;
                }
                continue;
            }
            // The lead byte sets the number of continuation bytes: none below 0x80, one for 0xC2
            // to 0xDF, two for 0xE0 to 0xEF, three for 0xF0 to 0xF4. Any other lead byte fails.
            const int extra = c < 0x80                 ? 0
                              : c >= 0xC2 && c <= 0xDF ? 1
                              : c >= 0xE0 && c <= 0xEF ? 2
                              : c >= 0xF0 && c <= 0xF4 ? 3
                                                       : -1;
            if (extra < 0)
                return false;
            // Each continuation byte must exist and have 10 as its top two bits, so a sequence cut
            // short by the end of the text fails.
            for (int k = 1; k <= extra; ++k)
                if (m_i + k >= m_s.size() ||
                    (static_cast<unsigned char>(m_s[m_i + k]) & 0xC0) != 0x80)
                    return false;
            m_i += static_cast<std::size_t>(extra) + 1;
        }
        // The text ended before a closing quote.
        return false;
    }

    const std::string& m_s;
    std::size_t m_i = 0;
};

// The record line of one real game, which checks out.
std::string one_game_line(const Folder& folder) {
    const std::string file = folder / "one-game.txt";
    // A fixed seed and one random-player game give a line that replays.
    lab({"play", "--player", "random", "--games", "1", "--seed", "5", "--record", file});
    std::string line = contents(file);
    // The file is removed so that later folder listings match what each test expects.
    fs::remove(file);
    if (!line.empty())
        line.pop_back();
    return line;
}

TEST(LabExit, StatusAndMessageSayWhatWentWrong) {
    Folder folder;
    // A named pipe and a symbolic link to a name that never exists give the --record cases targets
    // that are not regular files.
    mkfifo((folder / "pipe").c_str(), 0600);
    symlink((folder / "gone").c_str(), (folder / "dangling").c_str());
    // A record line that does not check out, for the case that must exit 1.
    write_file(folder / "damaged.txt", "t123 r99\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* on_err; // a part of standard error
    };
    // Usage errors and files that cannot be read or written exit 2; a replay whose game fails its
    // check exits 1. An empty on_err matches any error text, since find("") is 0.
    const Case cases[] = {
        {"no arguments print the usage", {}, 2, "usage: tamblor-lab COMMAND"},
        {"an unknown command", {"dance"}, 2, "unknown command"},
        {"a missing record file",
         {"replay", folder / "missing.txt"},
         2,
         "No such file or directory"},
        {"a directory to replay", {"replay", folder / ""}, 2, "a directory, not a record file"},
        {"a game that does not check out", {"replay", folder / "damaged.txt"}, 1, ""},
        {"--record into a named pipe",
         {"play", "--games", "2", "--record", folder / "pipe"},
         2,
         "a named pipe, not a regular file"},
        {"--record into a directory",
         {"duel", "random", "greedy", "--games", "2", "--record", folder / ""},
         2,
         "a directory, not a regular file"},
        {"--record through a link that leads nowhere",
         {"play", "--games", "2", "--record", folder / "dangling"},
         2,
         "a symbolic link that leads nowhere"},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        const LabRun r = lab(test_case.args);
        EXPECT_EQ(r.status, test_case.status);
        EXPECT_NE(r.err.find(test_case.on_err), std::string::npos) << r.err;
    }
    // Nothing was made beside the refused names.
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"damaged.txt", "dangling", "pipe"}));
}

TEST(LabExit, VersionPrintsTheProgramAndItsVersionLikeTheGame) {
    const LabRun r = lab({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, version_text());
    // rfind from position 0 tests for a prefix, and the size check makes sure a version follows
    // the program name.
    EXPECT_EQ(r.out.rfind("tamblor-lab ", 0), 0u);
    EXPECT_GT(r.out.size(), std::string("tamblor-lab \n").size());
    EXPECT_EQ(r.out.back(), '\n');
    EXPECT_EQ(r.err, "");
}

TEST(LabJson, EveryCommandPrintsOneValidJsonValueEndingInANewline) {
    Folder folder;
    // The line of a real game, so that replay and analyse get a file that reads.
    write_file(folder / "games.txt", one_game_line(folder) + "\n");
    // A binary file with control characters and bytes that are not UTF-8.
    std::string binary = "t1\x01"
                         "2 caf\xe9 \xff\xfe r\xc0\xaf \xed\xa0\x80 \x1b[31m\n";
    // Every byte value from 0 to 255 follows, so the JSON writer meets each control byte and each
    // byte that is not UTF-8.
    for (int b = 0; b < 256; ++b)
        binary += static_cast<char>(b);
    write_file(folder / "binary.txt", binary + "\n");
    struct Case {
        std::vector<std::string> args;
        const char* command;
    };
    const Case cases[] = {
        {{"odds", "--json"}, "odds"},
        {{"help", "--json"}, "help"},
        {{"play", "--player", "random", "--games", "3", "--json"}, "play"},
        {{"duel", "random", "greedy", "--games", "3", "--json"}, "duel"},
        {{"replay", folder / "games.txt", "--json"}, "replay"},
        {{"replay", folder / "binary.txt", "--json"}, "replay"},
        {{"analyse", folder / "games.txt", "--json"}, "analyse"},
        {{"hint", "t548 r23 r24 t636", "--json"}, "hint"},
        {{"calibrate", "--games", "1", "--threads", "1", "--json"}, "calibrate"},
    };
    for (const Case& test_case : cases) {
        // The trace reads as option then command, e.g. "--json odds", since every case ends in
        // --json.
        SCOPED_TRACE(test_case.args.back() + " " + test_case.args.front());
        const LabRun r = lab(test_case.args);
        ASSERT_FALSE(r.out.empty());
        EXPECT_EQ(r.out.back(), '\n');
        // The byte before the final newline must not be another newline, so each output ends in
        // exactly one line break.
        EXPECT_NE(r.out[r.out.size() - 2], '\n');
        EXPECT_TRUE(JsonCheck(r.out).whole()) << r.out;
        // Each command's JSON names itself in a "command" member written with one space after the
        // colon.
        EXPECT_NE(r.out.find("\"command\": \"" + std::string(test_case.command) + "\""),
                  std::string::npos);
    }
}

// The analysis commands read a file or a position from a person: whatever
// is wrong is named by its token, with exit status 2.
TEST(LabAnalysis, BadInputNamesTheTokenAndGivesTwoGoodInputGivesZero) {
    Folder folder;
    const std::string game = one_game_line(folder);
    // The same game twice with a blank line between. --game 2 must find the second copy, and
    // --game 3 must be refused as past the end, so the blank line does not count as a game.
    write_file(folder / "games.txt", game + "\n\n" + game + "\n");
    // A games log line wraps the game in a time stamp before it and a word after, and analyse must
    // still read the game.
    write_file(folder / "log.txt", "2026-12-13T14:05:09Z " + game + " demo\n");
    write_file(folder / "bad-token.txt", game + "\nt548 r23 rx4 =L:1:2\n");
    write_file(folder / "refused.txt", "t548 r23 r99 =L:1:2\n");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* on_err; // a part of standard error naming the fault
    };
    // Errors are checked by fragment. File input gives file:line: 'token', hint gives the quoted
    // token alone, and a bad --game value gives the option and its value.
    const Case cases[] = {
        {"a record file", {"analyse", folder / "games.txt"}, 0, ""},
        {"one game of it", {"analyse", folder / "games.txt", "--game", "2"}, 0, ""},
        {"a games log line", {"analyse", folder / "log.txt"}, 0, ""},
        {"a missing file", {"analyse", folder / "missing.txt"}, 2, "No such file or directory"},
        {"a directory", {"analyse", folder / ""}, 2, "a directory, not a record file"},
        {"a malformed token", {"analyse", folder / "bad-token.txt"}, 2, "bad-token.txt:2: 'rx4'"},
        {"a stone the rules refuse", {"analyse", folder / "refused.txt"}, 2, ":1: 'r99'"},
        {"a game past the file's end",
         {"analyse", folder / "games.txt", "--game", "3"},
         2,
         "--game 3: '"},
        {"game 0", {"analyse", folder / "games.txt", "--game", "0"}, 2, "--game: bad value '0'"},
        {"no file", {"analyse"}, 2, "analyse: needs a record file"},
        {"moves to a stone", {"hint", "t548 r23 r24 t636"}, 0, ""},
        {"the first stone", {"hint", "t548"}, 0, ""},
        {"a position text",
         {"hint", "........./.R......./.R.B.B..B/.RB.B..BB/.R.B...B./..B..B.../........./"
                  "...BB..../..BB..... first 0 t943"},
         0,
         ""},
        {"a throw not on the dice", {"hint", "t125 r11"}, 2, "'t125'"},
        {"a malformed move", {"hint", "t548 r2"}, 2, "'r2'"},
        {"a stone the rules refuse", {"hint", "t548 r23 r99"}, 2, "'r99'"},
        {"the dice to throw", {"hint", "t548 r23 r24"}, 2, "the dice are to throw"},
        {"a broken position text",
         {"hint", "........./.R......./.R.B.B..B/.RB.B..BB/.R.B...B./..B..B.../........./"
                  "...BB..../..BB..... fist 0 t943"},
         2,
         "'fist'"},
        {"no position", {"hint"}, 2, "hint: needs a position"},
        {"no games to calibrate on", {"calibrate", "--games", "0"}, 2, "--games: bad value"},
        {"--fit elsewhere", {"analyse", folder / "games.txt", "--fit"}, 2, "--fit: unknown option"},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        const LabRun r = lab(test_case.args);
        EXPECT_EQ(r.status, test_case.status) << r.err;
        EXPECT_NE(r.err.find(test_case.on_err), std::string::npos) << r.err;
        // Standard output is written exactly when the status is 0; a failure writes only to
        // standard error.
        EXPECT_EQ(r.out.empty(), test_case.status != 0);
    }
}

// Every legal cell once, best first, as `hint` prints it.
TEST(LabAnalysis, HintListsEveryLegalCellOnceBestFirst) {
    const LabRun r = lab({"hint", "t548 r23 r24 t636"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string position_line, token, cell, percent;
    // The first line is the position, and each line after it is read as a token, a cell, a value
    // and a percentage.
    std::getline(lines, position_line);
    // previous starts at 101, so the first row passes the order check unless its value exceeds
    // that.
    double value = 0, previous = 101;
    std::set<std::string> cells;
    // Reading stops at the first line that does not fit the four fields. Values must not rise from
    // row to row, and no token may appear twice.
    while (lines >> token >> cell >> value >> percent) {
        EXPECT_LE(value, previous) << token;
        previous = value;
        EXPECT_TRUE(cells.insert(token).second) << token;
    }
    // The expected set is the space-separated text of the "legal" member in the position command's
    // JSON, cut out up to the next quote.
    const LabRun position = lab({"position", "--moves", "t548 r23 r24 t636", "--json"});
    const std::string legal_key = "\"legal\": \"";
    const std::size_t from = position.out.find(legal_key) + legal_key.size();
    std::istringstream legal(position.out.substr(from, position.out.find('"', from) - from));
    std::set<std::string> expected;
    for (std::string t; legal >> t;)
        expected.insert(t);
    EXPECT_FALSE(expected.empty());
    // Equal sets mean no legal cell is missing from the hint and none is extra.
    EXPECT_EQ(cells, expected);
}

TEST(LabJson, HelpKeepsItsLineBreaks) {
    const LabRun r = lab({"help", "--json"});
    // In JSON the help text's line breaks must appear as \n escapes, never as raw newlines.
    EXPECT_NE(r.out.find("usage: tamblor-lab COMMAND [OPTIONS]\\n\\ncommands:\\n"),
              std::string::npos)
        << r.out;
}

TEST(LabText, TokensShowTheirControlCharactersAndStrayBytesEscaped) {
    struct Case {
        const char* name;
        std::string raw;
        std::string shown;
    };
    // Non-printing bytes and bytes outside valid UTF-8 become \xHH with upper-case hex, and valid
    // UTF-8 passes through. A backslash already in the token is doubled, so it cannot be read as
    // an escape the lab wrote.
    const Case cases[] = {
        {"a plain token", "t123", "t123"},
        {"a control character", "r5\x01", "r5\\x01"},
        {"an escape sequence", "\x1b[31m", "\\x1B[31m"},
        {"delete", "r\x7f", "r\\x7F"},
        {"a Latin-1 byte", "caf\xe9", "caf\\xE9"},
        {"valid UTF-8 stays", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2",
         "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb2"},
        {"an overlong form", "\xc0\xaf", "\\xC0\\xAF"},
        {"a surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"a cut sequence", "\xe2\x82", "\\xE2\\x82"},
        {"a backslash of the file", "a\\x01", "a\\\\x01"},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        EXPECT_EQ(shown_token(test_case.raw), test_case.shown);
    }
}

TEST(LabText, JsonStringsEscapeWhatJsonCannotHoldAsItIs) {
    struct Case {
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"two\nlines", "\"two\\nlines\""},
        {"say \"W\" \\ back", "\"say \\\"W\\\" \\\\ back\""},
        {"tab\tbell\x07", "\"tab\\tbell\\u0007\""},
        {"caf\xe9", "\"caf\\ufffd\""},
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.json);
        EXPECT_EQ(json_string(test_case.text), test_case.json);
        EXPECT_TRUE(JsonCheck(json_string(test_case.text)).whole());
    }
    // The check itself refuses what the lab once printed.
    for (const char* raw : {"\"caf\xe9\"", "\"t1\x01\"", "{\"help\": \"two\nlines\"}"})
        EXPECT_FALSE(JsonCheck(raw).whole()) << raw;
}

TEST(LabText, CountsAgreeWithTheirNounsAndTheSignTestGivesAPValue) {
    Folder folder;
    const std::string line = one_game_line(folder);
    ASSERT_FALSE(line.empty());
    write_file(folder / "one.txt", line + "\n");
    // The second line is the same game with r11 added, so replay must find one game that checks
    // out and one that does not.
    write_file(folder / "two.txt", line + "\n" + line + " r11\n");
    struct Case {
        std::vector<std::string> args;
        const char* expected;
    };
    // One game must use the singular noun, and a 40-game duel must print a sign-test p-value.
    const Case cases[] = {
        {{"replay", folder / "one.txt"}, "1 game replayed: 1 checks out, 0 do not\n"},
        {{"replay", folder / "two.txt"}, "2 games replayed: 1 checks out, 1 does not\n"},
        {{"duel", "random", "greedy", "--games", "1"}, " in 1 game"},
        {{"duel", "random", "greedy", "--games", "40"}, "(sign test: p "},
    };
    for (const Case& test_case : cases) {
        // The trace is the command and its first argument, e.g. "duel random".
        SCOPED_TRACE(test_case.args.front() + " " + test_case.args[1]);
        const LabRun r = lab(test_case.args);
        EXPECT_NE(r.out.find(test_case.expected), std::string::npos) << r.out;
        // No case may print " 1 games", and none may call a result "sure".
        EXPECT_EQ(r.out.find(" 1 games"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("sure"), std::string::npos) << r.out;
    }
}

// play and duel say the same thing about time: the wall time of the run,
// and each player's game time summed over the threads.
TEST(LabText, PlayAndDuelReportTimeTheSameWayAndSayWhich) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"play", "--player", "random", "--games", "4", "--threads", "2"},
          std::vector<std::string>{"duel", "random", "greedy", "--games", "4", "--threads", "2"}}) {
        SCOPED_TRACE(args.front());
        const LabRun r = lab(args);
        // Both commands must name the thread count, end a line with the wall time, and give each
        // player's game time summed over the threads.
        EXPECT_NE(r.out.find(", 2 threads, "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" s wall time\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(" s in its games, summed over the threads: "), std::string::npos)
            << r.out;
    }
}

std::string progress_of(bool terminal, std::vector<int> ticks_s, long long total) {
    char* text = nullptr;
    std::size_t size = 0;
    // open_memstream collects what Progress writes into a buffer that must be freed; text and size
    // are set by the time fclose returns.
    std::FILE* stream = open_memstream(&text, &size);
    {
        // The inner block destroys Progress before fclose, so anything it writes while being
        // destroyed is also caught.
        Progress progress(stream, terminal, "games", total);
        long long done = 0;
        // done counts up from 1, and each value in ticks_s is the elapsed time given with that
        // tick.
        for (int s : ticks_s)
            progress.tick(++done, std::chrono::seconds(s));
        progress.finish(total);
    }
    std::fclose(stream);
    std::string result(text, size);
    std::free(text);
    return result;
}

TEST(LabProgress, RedrawsInPlaceOnlyOnATerminalAndWritesWholeLinesElsewhere) {
    std::vector<int> seventy_seconds;
    for (int s = 1; s <= 70; ++s)
        seventy_seconds.push_back(s);
    struct Case {
        const char* name;
        bool terminal;
        std::vector<int> ticks;
        std::string expected;
    };
    // Off a terminal a line comes every 30 seconds, here at games 30 and 60, and a short run
    // writes nothing. On a terminal each tick redraws after a carriage return. finish writes the
    // final count and newline only when an earlier line was written, so no tick means no output.
    const Case cases[] = {
        {"a file, a short run", false, {1, 2, 3}, ""},
        {"a file, a long run", false, seventy_seconds,
         "games 30/100\ngames 60/100\ngames 100/100\n"},
        {"a terminal, a short run", true, {1, 2}, "\rgames 1/100\rgames 2/100\rgames 100/100\n"},
        {"a terminal, no tick", true, {}, ""},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        EXPECT_EQ(progress_of(test_case.terminal, test_case.ticks, 100), test_case.expected);
    }
}

TEST(LabRecord, WritesThroughATemporaryFileAndRenamesItOverTheOldOne) {
    Folder folder;
    const std::string name = folder / "games.txt";
    write_file(name, "old\n");
    // The replacement must keep the old file's 0640 mode.
    chmod(name.c_str(), 0640);
    auto opened = RecordFile::open(name);
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RecordFile>>(opened));
    auto& file = *std::get<std::unique_ptr<RecordFile>>(opened);
    // Games finish out of order on several threads; the lines stay in order.
    file.put(2, "c\n");
    file.put(0, "a\n");
    EXPECT_EQ(contents(name), "old\n") << "the old file stays until the new one is whole";
    file.put(1, "b\n");
    // commit returns an empty string on success. Only then is the old content replaced, with the
    // lines in index order.
    EXPECT_EQ(file.commit(), "");
    EXPECT_EQ(contents(name), "a\nb\nc\n");
    struct stat st {};
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // No temporary file is left beside the record.
    EXPECT_EQ(folder.names(), std::vector<std::string>{"games.txt"});
}

TEST(LabRecord, AnUnfinishedOrFailedRunLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* name;
        bool commit; // false: the run ends without committing (an error, a kill)
    };
    for (const Case& test_case : {Case{"a game's lines missing", true}, Case{"no commit", false}}) {
        SCOPED_TRACE(test_case.name);
        Folder folder;
        const std::string name = folder / "games.txt";
        write_file(name, "old\n");
        {
            auto opened = RecordFile::open(name);
            ASSERT_TRUE(std::holds_alternative<std::unique_ptr<RecordFile>>(opened));
            auto& file = *std::get<std::unique_ptr<RecordFile>>(opened);
            file.put(0, "a\n");
            file.put(2, "c\n");
            if (test_case.commit) {
                EXPECT_NE(file.commit(), "");
            }
        }
        EXPECT_EQ(contents(name), "old\n");
        EXPECT_EQ(folder.names(), std::vector<std::string>{"games.txt"});
    }
}

TEST(LabRecord, ALinkToAFileIsFollowedAndStaysALink) {
    Folder folder;
    write_file(folder / "target.txt", "old\n");
    // Writing through the link must replace the target's contents and leave the link itself in
    // place, not a regular file.
    symlink((folder / "target.txt").c_str(), (folder / "link.txt").c_str());
    const LabRun r =
        lab({"play", "--player", "random", "--games", "3", "--record", folder / "link.txt"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(folder / "link.txt"));
    const std::string lines = contents(folder / "target.txt");
    // Three games, three record lines.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 3);
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"link.txt", "target.txt"}));
}

// The record lines come in game order whatever the threads, so a run gives
// the same file on one thread as on four, and it replays.
TEST(LabRecord, SameFileOnOneThreadAsOnFourAndItReplays) {
    Folder folder;
    // The same seed on one thread and on four must give byte-identical files.
    for (const char* threads : {"1", "4"})
        ASSERT_EQ(lab({"duel", "random", "greedy", "--games", "25", "--seed", "9", "--threads",
                       threads, "--record", folder / std::string("t") + threads})
                      .status,
                  0);
    const std::string one = contents(folder / "t1");
    EXPECT_EQ(one, contents(folder / "t4"));
    // A 25-game duel must record 50 lines, and the file must replay with status 0.
    EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 50);
    const LabRun replayed = lab({"replay", folder / "t1"});
    EXPECT_EQ(replayed.status, 0) << replayed.out;
}

// Beyond the exact limit the times go into a histogram: memory stays the
// same however many games are played, and the percentiles stay within the
// histogram's bin width of the exact ones.
TEST(LabSummary, PercentilesStayCloseOnceTheTimesNoLongerFitExactly) {
    struct Case {
        const char* name;
        std::size_t count;
        double tolerance; // relative
    };
    for (const Case& test_case : {Case{"exact", 1000, 0.0},
                                  Case{"histogram", DecisionTimes::Exact_Times + 50'000, 0.0065}}) {
        SCOPED_TRACE(test_case.name);
        DecisionTimes times;
        // Times from 0.01 ms to 10 ms, spread evenly, added in a scrambled
        // order; the exact p50 and p95 follow from the spread.
        const double n = static_cast<double>(test_case.count);
        for (std::size_t i = 0; i < test_case.count; ++i) {
            // k = i × 7919 mod count takes each value once exactly when 7919 and count share no
            // factor, as with 1000; the expected percentiles assume every k appears once.
            const std::size_t k = (i * 7919) % test_case.count;
            times.add(0.01 + 10.0 * static_cast<double>(k) / n);
        }
        EXPECT_EQ(times.count(), static_cast<long long>(test_case.count));
        for (double q : {0.5, 0.95}) {
            // Nearest rank. With n = 1000 and q = 0.5, rank = floor(499.5 + 0.5) = 500, so exact =
            // 0.01 + 10 × 500 / 1000 = 5.01 ms.
            const double rank = std::floor(q * (n - 1) + 0.5);
            const double exact = 0.01 + 10.0 * rank / n;
            // The added 1e-12 keeps the exact case's zero tolerance from failing on floating-point
            // rounding.
            EXPECT_NEAR(times.percentile(q), exact, exact * test_case.tolerance + 1e-12) << q;
        }
        // The mean of 0.01 + 10k/n over k = 0 to n-1 is 0.01 + 10(n-1)/(2n); for n = 1000 that is
        // 5.005.
        EXPECT_NEAR(times.mean(), 0.01 + 10.0 * (n - 1) / 2 / n, 1e-6);
    }
}

} // namespace
} // namespace tamblor::lab

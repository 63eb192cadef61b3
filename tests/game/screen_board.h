#pragma once
// The board as a person sees it on screen: every stone drawn, every stone
// blinked away, wiped when the board is repainted for a new game. Tests
// keep it from the stone calls alone and compare it with the position.

#include "game_fixture.h"

#include <array>
#include <string>
#include <utility>

namespace tamblor::test {

class ScreenBoard {
public:
    ScreenBoard() { wipe(); }

    // Follows the stone calls and repaints of a recording screen.
    void follow(RecordingScreen& screen) {
        screen.on_stone = [this](const StoneCall& a) { follow_stone_call(a); };
        screen.on_repaint = [this] { wipe(); };
    }

    void wipe() {
        for (auto& line : m_cells)
            line.fill('.');
        m_Gefangen = 0;
    }
    void follow_stone_call(const StoneCall& a) {
        if (cell_char(a.column, a.row) == '#') {
            ADD_FAILURE() << "a stone drawn off the board " << a;
            return;
        }
        char& z = m_cells[static_cast<std::size_t>(a.row)][static_cast<std::size_t>(a.column)];
        switch (a.type) {
        case StoneKind::Rot:
            EXPECT_EQ(z, '.') << "red drawn on a taken cell " << a;
            z = 'R';
            break;
        case StoneKind::Blau:
            EXPECT_EQ(z, '.') << "blue drawn on a taken cell " << a;
            z = 'B';
            break;
        case StoneKind::Erase:
            EXPECT_EQ(z, 'B') << "only blue stones are captured " << a;
            z = '.';
            ++m_Gefangen;
            break;
        }
    }

    char cell_char(int column, int row) const {
        if (column < 1 || column > 9 || row < 1 || row > 9)
            return '#';
        return m_cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    bool red_beside(int k, int r) const {
        return cell_char(k + 1, r) == 'R' || cell_char(k - 1, r) == 'R' ||
               cell_char(k, r + 1) == 'R' || cell_char(k, r - 1) == 'R';
    }
    bool free_beside(int k, int r) const {
        return cell_char(k + 1, r) == '.' || cell_char(k - 1, r) == '.' ||
               cell_char(k, r + 1) == '.' || cell_char(k, r - 1) == '.';
    }
    int count_of(char c) const {
        int n = 0;
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k)
                n += cell_char(k, r) == c;
        return n;
    }
    // The stones blinked away since the last repaint.
    int Gefangen() const { return m_Gefangen; }
    bool is_over() const {
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k)
                if (cell_char(k, r) == 'R' && free_beside(k, r))
                    return false;
        return true;
    }
    // In the notation of board_text.
    std::string text() const {
        std::string t;
        for (int r = 1; r <= 9; ++r) {
            for (int k = 1; k <= 9; ++k)
                t += cell_char(k, r);
            t += '\n';
        }
        return t;
    }

private:
    std::array<std::array<char, 10>, 10> m_cells{};
    int m_Gefangen = 0;
};

} // namespace tamblor::test

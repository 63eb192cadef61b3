// The keyboard's frame as drawn: a solid bright band edged in black on both
// sides, alike at one and two device pixels per logical one, on a light and
// on a dark diagonal cell.

#include "draw/board_cursor.h"
#include "picture_helpers.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tamblor::draw::test {
namespace {

// Runs of equal colour along one row of device pixels, as (colour, length).
std::vector<std::pair<QRgb, int>> runs_along(const QImage& picture, int y, int from, int to) {
    std::vector<std::pair<QRgb, int>> runs;
    for (int x = from; x <= to; ++x) {
        const QRgb p = picture.pixel(x, y) & 0xffffff;
        if (runs.empty() || runs.back().first != p)
            runs.push_back({p, 0});
        ++runs.back().second;
    }
    return runs;
}

TEST(CursorFrame, IsABrightBandEdgedInBlackOnBothSidesAtEveryDensity) {
    struct Case {
        const char* name;
        qreal dpr;
        int column, row; // (1, 1) is a dark diagonal cell, (5, 4) a lighter one
    };
    for (const Case& test_case :
         {Case{"1x, dark cell", 1, 1, 1}, Case{"1x, light cell", 1, 5, 4},
          Case{"2x, dark cell", 2, 1, 1}, Case{"2x, light cell", 2, 5, 4}}) {
        SCOPED_TRACE(test_case.name);
        Surface board;
        set_up_as_board(board, Board_Size_px, test_case.dpr);
        BoardCursor cursor;
        cursor.move_by(test_case.column - cursor.cursor_column(),
                       test_case.row - cursor.cursor_row());
        ASSERT_TRUE(cursor.is_shown());
        QImage picture = board.Bild();
        {
            QPainter p(&picture);
            draw_cursor(p, board, cursor);
        }
        // Along the middle row of the cell, from its left edge inwards.
        const QRectF frame = cursor_frame(test_case.column, test_case.row);
        const QPoint middle_left = device_pixel(board, frame.left(), frame.center().y());
        const int cell_left = device_pixel(board, (test_case.column - 1) * Cell_Size, 0).x();
        const auto runs = runs_along(picture, middle_left.y(), cell_left,
                                     device_pixel(board, frame.center().x(), 0).x());
        const QRgb yellow = colour::Cursor_Frame.rgb() & 0xffffff;
        const QRgb black = colour::Cursor_Edge.rgb() & 0xffffff;
        std::size_t band = 0;
        while (band < runs.size() && runs[band].first != yellow)
            ++band;
        ASSERT_TRUE(band > 0 && band + 1 < runs.size()) << "no bright band with a neighbour";
        EXPECT_EQ(runs[band].second, static_cast<int>(2 * test_case.dpr));
        EXPECT_EQ(runs[band - 1].first, black);
        EXPECT_GE(runs[band - 1].second, static_cast<int>(test_case.dpr));
        EXPECT_EQ(runs[band + 1].first, black);
        EXPECT_EQ(runs[band + 1].second, static_cast<int>(test_case.dpr));
    }
}

} // namespace
} // namespace tamblor::draw::test

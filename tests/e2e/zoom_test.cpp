// The zoomed window on a real X server: at twice the designed size the
// picture is the one a scale factor of 2 gives the designed window, and a
// maximised window shows the picture centred, as large as the screen allows.

#include "game_window.h"
#include "x_session.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tamblor::e2e {
namespace {

// The window's picture below the menu bar at zoom 1. Every expected size in these tests is this
// size times a zoom step, rounded.
const QSize Designed_Picture(493, 423);
// Pixels are compared with the alpha byte masked off, so only this exact RGB triple counts as a
// diagonal pixel.
const QRgb Diagonal_Grey = qRgb(170, 170, 170);

// Each test gets a fresh temporary folder, its own X session and a GameWindow that drives the
// program in that folder. SetUp stops the test when the folder cannot be made.
class ZoomedWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_x = std::make_unique<XSession>();
        m_window = std::make_unique<GameWindow>(*m_x, m_folder.path());
    }
    // Quits through Ctrl+Q on the main window, so the exit code checked is the program's own
    // ending.
    void exit_and_check() {
        m_window->activate_main_window();
        m_window->press_keys(QStringLiteral("ctrl+q"));
        EXPECT_EQ(m_window->wait_for_end(), 0) << m_window->program_output().toStdString();
    }
    // The window's picture below the menu bar, once it holds still.
    QImage client_area(QSize size) {
        const QImage shot = m_window->still_shot();
        // A negative menu height fails the expectation, and the copy then starts at the very top
        // of the shot rather than at a negative offset.
        const int menu = GameWindow::menu_height_in(shot);
        EXPECT_GE(menu, 0) << m_window->describe_picture(shot);
        return shot.copy(QRect(QPoint(0, std::max(menu, 0)), size));
    }

    QTemporaryDir m_folder;
    std::unique_ptr<XSession> m_x;
    std::unique_ptr<GameWindow> m_window;
};

// The rows and columns where the board's grey diagonal cells show.
QRect diagonal_extent(const QImage& shot) {
    // Counts the grey pixels in each row and each column. The threshold below then keeps a few
    // stray grey pixels in text or frames from marking a row or column as board.
    std::vector<int> per_row(shot.height()), per_column(shot.width());
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if ((shot.pixel(x, y) & 0xffffff) == (Diagonal_Grey & 0xffffff)) {
                ++per_row[y];
                ++per_column[x];
            }
    // Gives the first and last index whose count reaches 15. Both stay -1 when none does, so a
    // board that is not found comes out as a rectangle at (-1, -1).
    const auto bounds = [](const std::vector<int>& amount) {
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(amount.size()); ++i)
            if (amount[i] >= 15) {
                first = first < 0 ? i : first;
                last = i;
            }
        return std::pair(first, last);
    };
    const auto [top, bottom] = bounds(per_row);
    const auto [left, right] = bounds(per_column);
    // A QRect built from two points includes both, so its width is right - left + 1.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Runs the program twice: once at zoom 1 under QT_SCALE_FACTOR=2, and once without it, resized to
// the doubled size. It then compares the two pictures of 986 by 846 pixels.
TEST_F(ZoomedWindow, TwiceTheDesignedSizeGivesTheScaleFactorTwoPicture) {
    const QSize twice = Designed_Picture * 2;
    QProcessEnvironment doubled;
    doubled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    // Only this start is given QT_SCALE_FACTOR; the window itself is left at its designed size.
    m_window->start_process({}, doubled);
    m_window->wait_for_window();
    const QImage scaled = client_area(twice);
    exit_and_check();

    m_window->launch();
    const int menu = GameWindow::menu_height_in(m_window->still_shot());
    ASSERT_GT(menu, 0);
    // The window is asked for the menu height plus 846 pixels, so its part below the menu is
    // exactly twice the designed picture.
    m_window->resize_to(QSize(twice.width(), menu + twice.height()));
    const QImage zoomed = client_area(twice);
    ASSERT_EQ(zoomed.size(), scaled.size());

    // Font hinting and the platform style's button frame may differ a
    // little; the picture as a whole may not.
    int differing = 0, far_off = 0, largest = 0;
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x) {
            const QRgb a = zoomed.pixel(x, y);
            const QRgb b = scaled.pixel(x, y);
            // A pixel's difference is the largest of its three channel differences, so a change in
            // any single channel counts.
            const int difference =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b))});
            largest = std::max(largest, difference);
            differing += difference > 0;
            // differing counts any change at all; far_off counts only changes above 96 in some
            // channel.
            far_off += difference > 96;
        }
    const double pixels = twice.width() * twice.height();
    std::printf("zoom 2 against QT_SCALE_FACTOR=2: %d of %.0f pixels differ (%.3f%%), %d by more "
                "than 96 (%.3f%%), largest difference %d\n",
                differing, pixels, 100 * differing / pixels, far_off, 100 * far_off / pixels,
                largest);
    // Of 986 × 846 = 834156 pixels, fewer than 2% (about 16683) may differ at all, and fewer than
    // 0.5% (about 4171) by more than 96.
    EXPECT_LT(differing / pixels, 0.02) << m_window->describe_picture(zoomed);
    EXPECT_LT(far_off / pixels, 0.005) << m_window->describe_picture(zoomed);
    exit_and_check();
}

// Measures the board's grey diagonal at zoom 1, then maximises the window. It checks that the
// board lands where a centred picture, scaled by the smaller of the two ratios, would put it.
TEST_F(ZoomedWindow, MaximisedPictureIsCentredAndFillsTheSmallerDimension) {
    m_window->launch();
    const QImage designed_shot = m_window->still_shot();
    const int menu = GameWindow::menu_height_in(designed_shot);
    const QRect designed_board =
        diagonal_extent(designed_shot.copy(QRect(QPoint(0, menu), Designed_Picture)));
    // A width over 250 pixels shows the diagonal was found; otherwise every scaled expectation
    // below would be measured against -1.
    ASSERT_GT(designed_board.width(), 250);

    m_window->maximise();
    QImage shot;
    ASSERT_TRUE(wait_until(
        [&] {
            shot = m_window->still_shot();
            // A width over 986 pixels, twice the designed width, shows that the maximise has taken
            // effect.
            return shot.width() > 2 * Designed_Picture.width();
        },
        15000));
    // The menu height measured at zoom 1 is reused here, so the menu bar is taken to keep its
    // height when maximised.
    const QSize client(shot.width(), shot.height() - menu);
    // For example, a client area of 1280 by 980 gives z = min(2.596, 2.317) = 2.317. The picture
    // is then 1142 by 980, and the 138 spare pixels split into 69 on each side.
    const double z = std::min(static_cast<double>(client.width()) / Designed_Picture.width(),
                              static_cast<double>(client.height()) / Designed_Picture.height());
    ASSERT_GT(z, 1.5);
    const QSize picture(qRound(Designed_Picture.width() * z),
                        qRound(Designed_Picture.height() * z));
    // The smaller dimension is filled to the pixel, the other has equal
    // margins.
    EXPECT_LE(std::min(client.width() - picture.width(), client.height() - picture.height()), 1);
    // Corner of the centred picture. Integer halving can put it one pixel left or up, which stays
    // within the tolerances below.
    const QPoint corner((client.width() - picture.width()) / 2,
                        menu + (client.height() - picture.height()) / 2);
    const QRect board = diagonal_extent(shot);
    // Positions may be off by 3 pixels and sizes by 4, which leaves room for rounding z times the
    // designed offsets and sizes.
    EXPECT_NEAR(board.left(), corner.x() + designed_board.left() * z, 3);
    EXPECT_NEAR(board.top(), corner.y() + designed_board.top() * z, 3);
    EXPECT_NEAR(board.width(), designed_board.width() * z, 4);
    EXPECT_NEAR(board.height(), designed_board.height() * z, 4);
    // Beside the picture: the window's green.
    EXPECT_EQ(shot.pixel(1, shot.height() / 2) & 0xffffff, 0x00ff00u);
    EXPECT_EQ(shot.pixel(shot.width() - 2, shot.height() / 2) & 0xffffff, 0x00ff00u);
    exit_and_check();
}

// The window's size in a picture of it, below the menu bar.
QSize client_size(const QImage& shot) {
    // The menu height is measured in this same shot, not taken from an earlier one.
    return QSize(shot.width(), shot.height() - GameWindow::menu_height_in(shot));
}

// The zoom steps seen here are 1, 1.25 and 1.5, each giving the designed size times the step,
// rounded. For 1.25, 493 × 1.25 = 616.25 and 423 × 1.25 = 528.75, which give 616 by 529.
TEST_F(ZoomedWindow, ZoomKeysAndTheKeptZoomUntilTheSettingsAreReset) {
    m_window->launch();
    ASSERT_EQ(client_size(m_window->still_shot()), Designed_Picture);
    // Ctrl++ and Ctrl+= each one step up: 1.25, then 1.5.
    m_window->activate_main_window();
    m_window->press_keys(QStringList{QStringLiteral("ctrl+plus"), QStringLiteral("ctrl+equal")});
    // 493 × 1.5 = 739.5 and 423 × 1.5 = 634.5, rounded to 740 by 635.
    const QSize one_and_a_half(740, 635);
    ASSERT_TRUE(
        wait_until([&] { return client_size(m_window->still_shot()) == one_and_a_half; }, 15000))
        << m_window->describe_picture(m_window->still_shot());
    exit_and_check();

    // The kept zoom at the next start.
    m_window->start_process();
    m_window->wait_for_window();
    // Started again without --reset-settings, the program comes back at the 1.5 it was left at.
    EXPECT_TRUE(
        wait_until([&] { return client_size(m_window->still_shot()) == one_and_a_half; }, 15000));
    // Ctrl+- one step down, Ctrl+0 back to the designed size.
    m_window->activate_main_window();
    // One step down from 1.5 lands on 1.25.
    m_window->press_keys(QStringLiteral("ctrl+minus"));
    EXPECT_TRUE(
        wait_until([&] { return client_size(m_window->still_shot()) == QSize(616, 529); }, 15000));
    m_window->press_keys(QStringLiteral("ctrl+0"));
    EXPECT_TRUE(
        wait_until([&] { return client_size(m_window->still_shot()) == Designed_Picture; }, 15000));
    // A step up from 1 gives 1.25 again, the same size as the step down from 1.5.
    m_window->press_keys(QStringLiteral("ctrl+equal"));
    EXPECT_TRUE(
        wait_until([&] { return client_size(m_window->still_shot()) == QSize(616, 529); }, 15000));
    exit_and_check();

    // With --reset-settings the very first still shot already has the designed size; it is checked
    // once, without polling.
    m_window->launch({QStringLiteral("--reset-settings")});
    EXPECT_EQ(client_size(m_window->still_shot()), Designed_Picture);
    exit_and_check();
}

} // namespace
} // namespace tamblor::e2e

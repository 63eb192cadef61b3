// The zoom's arithmetic (its steps, its bounds, the largest zoom that fits a
// room, scaled rectangles) and the surface drawn again at a new density.

#include "draw/surface.h"
#include "draw/zoom.h"
#include "picture_helpers.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>

using namespace tamblor;
using namespace tamblor::draw;

namespace {

TEST(ZoomSteps, StepUpAndDownFromAnyZoomAndStopAtTheEnds) {
    struct Case {
        double from, up, down;
    };
    const Case cases[] = {
        {1.0, 1.25, 1.0},             // the designed zoom is the lowest
        {1.25, 1.5, 1.0},             //
        {1.7, 2.0, 1.5},              // a zoom set by resizing, between two steps
        {2.0, 2.5, 1.5},              //
        {3.99, 4.0, 3.0},             //
        {8.0, 8.0, 6.0},              // the largest step stays
        {1.0000001, 1.25, 1.0000001}, // the rounding of a size is no step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_DOUBLE_EQ(zoom_in_step(c.from), c.up);
        EXPECT_DOUBLE_EQ(zoom_out_step(c.from), c.down);
    }
}

TEST(ZoomSteps, OnlyFiniteZoomsFromOneToTheLargestAreUsable) {
    struct Case {
        double z;
        bool usable;
    };
    const Case cases[] = {
        {1.0, true},
        {1.5, true},
        {Largest_Zoom, true},
        {0.99, false},
        {0.0, false},
        {-2.0, false},
        {Largest_Zoom + 0.01, false},
        {std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(usable_zoom(c.z), c.usable);
    }
}

TEST(ZoomFit, LargestZoomThatFitsTheRoomWithinTheBounds) {
    const QSize designed(493, 423);
    struct Case {
        QSize room;
        double z;
    };
    const Case cases[] = {
        {QSize(493, 423), 1.0},     // exactly the designed size
        {QSize(986, 846), 2.0},     // twice
        {QSize(1920, 846), 2.0},    // the smaller share decides
        {QSize(986, 2000), 2.0},    //
        {QSize(400, 300), 1.0},     // smaller than designed: never below 1
        {QSize(20000, 20000), 8.0}, // never above the largest zoom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room.width()) + "x" + std::to_string(c.room.height()));
        EXPECT_NEAR(fitting_zoom(designed, c.room), c.z, 1e-9);
    }
    // Whatever the room, the picture at the zoom found fits into it.
    for (int w = 493; w < 1300; w += 37)
        for (int h = 423; h < 1100; h += 41) {
            const QSize room(w, h);
            const QSize picture = zoomed_size(designed, fitting_zoom(designed, room));
            EXPECT_LE(picture.width(), w) << w << "x" << h;
            EXPECT_LE(picture.height(), h) << w << "x" << h;
        }
}

TEST(ZoomFit, ControlsThatTouchAtTheDesignedZoomTouchAtEveryZoom) {
    // The message line, the draw label and the points box stand one under the other.
    const QRect upper(16, 344, 121, 17);
    const QRect lower(16, 361, 121, 17);
    ASSERT_EQ(upper.bottom() + 1, lower.top());
    for (double z : {1.25, 1.5, 1.7, 2.5, 3.3}) {
        SCOPED_TRACE(z);
        const QRect a = zoomed_rect(upper, z);
        const QRect b = zoomed_rect(lower, z);
        EXPECT_EQ(a.bottom() + 1, b.top());
        EXPECT_EQ(zoomed_rect(upper, 1.0), upper);
    }
    EXPECT_EQ(zoomed_rect(upper, 2.0), QRect(32, 688, 242, 34));
}

// A picture with every kind of drawing and every setting changing between
// the operations, as the game draws its window throw after throw.
void draw_everything(Surface& f) {
    draw::test::set_up_as_main_window(f, f.logical_size(), f.dpr());
    f.DrawWidth = 3;
    f.Line(10, 10, 200, 30);
    f.FillStyle = FillMode::Solid;
    f.FillColor = QColor(200, 30, 30);
    f.box(30, 60, 120, 140, QColor(0, 0, 160));
    f.DrawWidth = 1;
    f.FillColor = QColor(20, 200, 30);
    f.Circle(300, 200, 40, QColor(0, 0, 0));
    f.FillStyle = FillMode::Transparent;
    f.arc(300, 200, 60, QColor(250, 250, 0), 0.5, 2.5);
    f.ForeColor = QColor(255, 255, 255);
    f.set_font_points(14);
    f.CurrentX = 40;
    f.CurrentY = 300;
    f.Print(QStringLiteral("Tamblor"), Finish::Semicolon);
    f.Print(QStringLiteral(" 17"));
    f.CurrentX = 40;
    f.CurrentY = 300;
    f.clear_text_box(QStringLiteral("Tam"));
    f.Scale(0, 0, 100, 100);
    f.filled_box(80, 80, 90, 95, QColor(0, 90, 90));
}

TEST(SurfaceDensity, PictureDrawnAgainAtANewDensityIsTheOneDrawnThereFromTheStart) {
    for (qreal density : {2.0, 1.5, 3.0}) {
        SCOPED_TRACE(density);
        Surface zoomed;
        zoomed.set_size(draw::test::Main_Window_Size, 1);
        draw_everything(zoomed);
        // What is set after the last drawing stays set.
        zoomed.ForeColor = QColor(1, 2, 3);
        zoomed.set_size(draw::test::Main_Window_Size, density);

        Surface direct;
        direct.set_size(draw::test::Main_Window_Size, density);
        draw_everything(direct);

        ASSERT_EQ(zoomed.Bild().size(), direct.Bild().size());
        EXPECT_TRUE(zoomed.Bild() == direct.Bild());
        EXPECT_EQ(zoomed.ForeColor, QColor(1, 2, 3));
        EXPECT_DOUBLE_EQ(zoomed.ScaleWidth(), 100);

        // And back: the designed density gives the designed picture.
        Surface designed;
        designed.set_size(draw::test::Main_Window_Size, 1);
        draw_everything(designed);
        zoomed.set_size(draw::test::Main_Window_Size, 1);
        EXPECT_TRUE(zoomed.Bild() == designed.Bild());
    }
}

TEST(SurfaceDensity, ClearingForgetsWhatWasDrawnBefore) {
    Surface f;
    f.set_size(draw::test::Main_Window_Size, 1);
    draw_everything(f);
    f.BackColor = QColor(10, 20, 30);
    f.Cls();
    f.set_size(draw::test::Main_Window_Size, 2);
    const QImage& picture = f.Bild();
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            ASSERT_EQ(picture.pixelColor(x, y), QColor(10, 20, 30)) << x << "," << y;
}

} // namespace

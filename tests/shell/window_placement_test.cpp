// The main window's frame on the screen's available area.

#include "shell/window_placement.h"

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

TEST(FramePlacement, TheFrameStaysWhereWantedOrIsPushedBackOntoTheArea) {
    struct Case {
        const char* name;
        QPoint requested;
        QSize frame;
        QRect available;
        QPoint expected;
    };
    const Case cases[] = {
        {"fits as wanted", {290, 204}, {495, 462}, {0, 0, 1280, 1024}, {290, 204}},
        {"runs off the bottom", {232, 153}, {495, 462}, {0, 0, 1024, 600}, {232, 138}},
        {"runs off the right", {900, 100}, {495, 462}, {0, 0, 1280, 1024}, {785, 100}},
        {"area below a top panel", {100, 10}, {495, 462}, {0, 30, 1280, 994}, {100, 30}},
        {"second screen to the right", {1500, 200}, {495, 462}, {1280, 0, 1920, 1080}, {1500, 200}},
        // Taller than the area (a small screen at scale 2): the top stays on
        // the area so the title bar, the menus and the throw button can be
        // reached.
        {"taller than the area", {116, 76}, {495, 462}, {0, 0, 512, 384}, {17, 0}},
        {"wider and taller", {50, 50}, {495, 462}, {10, 20, 400, 300}, {10, 20}},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        EXPECT_EQ(frame_within_area(test_case.requested, test_case.frame, test_case.available),
                  test_case.expected);
    }
}

} // namespace

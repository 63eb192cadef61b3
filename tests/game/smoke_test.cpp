/*
 * After a scripted first throw of (1, 3, 2), the screen must hold six stones and the points label
 * must read -6.
 */
#include "game/rules.h"
#include "support/fake_screen.h"
#include "support/scripted_dice.h"

#include <gtest/gtest.h>

using namespace tamblor;

TEST(FirstThrow, PlacesSixStonesAndCountsMinusSix) {
    Spielzustand s;
    test::Aufzeichnung screen(s);
    test::Skriptwuerfel dice;
    Regeln regeln(s, screen, dice);
    regeln.Starten([] {}, [] {});
    dice.Wurf(1, 3, 2);
    regeln.Wuerfeln();
    EXPECT_EQ(screen.steine.size(), 6u);
    EXPECT_EQ(screen.Text(Label::Punkte), "-6");
}

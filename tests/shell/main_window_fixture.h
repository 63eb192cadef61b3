#pragma once
// A main window started in a private directory, with scripted dice and an
// exit that is recorded instead of ending the test process.

#include "shell/main_window.h"
#include "support/board_units.h"
#include "support/modal_window.h"
#include "support/scripted_dice.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tamblor::test {

template <class Change> void edit_record_of(MainWindow& w, Change change) {
    Record r = w.player_record();
    change(r);
    w.game().load_record(r);
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<MainWindow>(MainWindow::Setup{&die,
                                                                folder.path(),
                                                                [this](int code) {
                                                                    finished = true;
                                                                    exit_code = code;
                                                                },
                                                                nullptr,
                                                                {}});
        window->on_load();
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isVisible())
                w->hide();
        window.reset();
        QApplication::processEvents();
    }

    const Record& s() { return window->player_record(); }
    // Changes the record as the data file might have held it.
    template <class Change> void edit_record(Change change) { edit_record_of(*window, change); }
    const Position& game_no() const { return window->game().game(); }

    // Waits until the move being shown is over.
    bool wait_for_move() {
        return wait_until([this] { return !window->playback_running(); });
    }

    QTemporaryDir folder;
    ScriptedDice die;
    std::unique_ptr<MainWindow> window;
    bool finished = false;
    int exit_code = -1;
};

} // namespace tamblor::test

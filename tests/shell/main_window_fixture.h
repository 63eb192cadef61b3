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

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(verzeichnis.isValid());
        fenster = std::make_unique<HauptFenster>(
            HauptFenster::Optionen{&wuerfel, verzeichnis.path(), [this](int code) {
                                       beendet = true;
                                       exit_code = code;
                                   }});
        fenster->Laden();
        fenster->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != fenster.get() && w->isVisible())
                w->hide();
        fenster.reset();
        QApplication::processEvents();
    }

    Spielstand& s() { return fenster->Stand(); }
    const Position& partie() const { return fenster->Spiel().Partie(); }

    // Waits until the move being shown is over.
    bool Zug_Abwarten() {
        return Warten_Bis([this] { return !fenster->playback_running(); });
    }

    QTemporaryDir verzeichnis;
    Skriptwuerfel wuerfel;
    std::unique_ptr<HauptFenster> fenster;
    bool beendet = false;
    int exit_code = -1;
};

} // namespace tamblor::test

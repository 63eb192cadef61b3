#pragma once
// A main window started in a private directory, with scripted dice and an
// exit that is recorded instead of ending the test process.

#include "shell/main_window.h"
#include "support/scripted_dice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tamblor::test {

class Hauptfenster_Test : public ::testing::Test {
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

    // Runs `aktion` and, once a modal window shows up, hands it to `dann`
    // (which must hide or close it); returns once `dann` has run and the
    // event loop has settled.
    static void Mit_Modalem_Fenster(const std::function<void()>& aktion,
                                    const std::function<void(QWidget*)>& dann) {
        aktion();
        QWidget* modal = nullptr;
        Warten_Bis([&] { return (modal = QApplication::activeModalWidget()) != nullptr; });
        ASSERT_NE(modal, nullptr) << "no modal window showed up";
        dann(modal);
        QApplication::processEvents();
        QApplication::processEvents();
    }

    // Lets the event loop run until `bedingung` holds, for at most 5 s.
    static bool Warten_Bis(const std::function<bool()>& bedingung) {
        QElapsedTimer uhr;
        uhr.start();
        while (!bedingung()) {
            if (uhr.elapsed() > 5000)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }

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

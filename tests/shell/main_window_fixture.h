#pragma once
// A main window started in a private directory, with scripted dice and an
// exit that is recorded instead of ending the test process.

#include "shell/main_window.h"
#include "support/scripted_dice.h"

#include <QApplication>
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

    Spielzustand& s() { return fenster->Zustand(); }

    // Runs `aktion` and, once a modal window shows up, hands it to `dann`
    // (which must hide or close it).
    static void Mit_Modalem_Fenster(const std::function<void()>& aktion,
                                    const std::function<void(QWidget*)>& dann) {
        auto* zeitgeber = new QTimer;
        zeitgeber->setInterval(10);
        QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, dann] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                zeitgeber->stop();
                zeitgeber->deleteLater();
                dann(modal);
            }
        });
        zeitgeber->start();
        aktion();
    }

    QTemporaryDir verzeichnis;
    Skriptwuerfel wuerfel;
    std::unique_ptr<HauptFenster> fenster;
    bool beendet = false;
    int exit_code = -1;
};

} // namespace tamblor::test

#include "records/data_file.h"
#include "records/exit.h"
#include "windows/windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tamblor;

namespace {

// A window that notes its close events; the main window runs the exit from
// its close event, as the game's main window does.
class Protokollfenster : public QWidget {
public:
    Protokollfenster(QString name, QStringList& protokoll, QWidget* haupt = nullptr)
        : QWidget(haupt, haupt ? Qt::Dialog : Qt::Window), m_name(std::move(name)),
          m_protokoll(protokoll) {
        if (haupt)
            setAttribute(Qt::WA_DeleteOnClose);
    }

    Beenden_Ablauf* ablauf = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override {
        m_protokoll << QStringLiteral("close ") + m_name;
        if (ablauf)
            ablauf->Ausfuehren();
        event->accept();
    }

private:
    QString m_name;
    QStringList& m_protokoll;
};

class Exit : public testing::Test {
protected:
    Exit() {
        s.gewonnene_partien = 4;
        s.verlorene_partien = 2;
        s.remis_partien = 1;
        s.gesamte_partien = 7;
        s.Einsatz = 20;
        s.Kredit = 4980;
        s.Punkte = -3;
        haupt = std::make_unique<Protokollfenster>(QStringLiteral("frm_Tamblor"), protokoll);
        liste.created(haupt.get());
        for (const char* name : {"frm_Statistik", "frm_Geld", "frm_Regeln"}) {
            auto* f = new Protokollfenster(QString::fromLatin1(name), protokoll, haupt.get());
            neben << f;
            liste.created(f);
        }
        neben[1]->show();
    }

    Beenden_Ablauf Ablauf(Datendatei& datei) {
        return Beenden_Ablauf(
            [this, &datei] {
                protokoll << QStringLiteral("schreiben");
                return datei.Datei_Schreiben(s);
            },
            [this] { liste.close_all(); },
            [this](int code) { protokoll << QStringLiteral("ende %1").arg(code); });
    }

    QByteArray Inhalt() const {
        QFile f(QDir(dir.path()).filePath(Datendatei::Dateiname));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    Spielstand s;
    QStringList protokoll;
    WindowList liste;
    std::unique_ptr<Protokollfenster> haupt;
    QList<QPointer<QWidget>> neben;
};

const QStringList Erwarteter_Ablauf{
    "schreiben",           "close frm_Regeln",  "close frm_Geld",
    "close frm_Statistik", "close frm_Tamblor", "ende 0",
};

} // namespace

TEST_F(Exit, SavesOnceClosesTheLastCreatedWindowFirstThenEnds) {
    Datendatei datei(dir.path(), [](const RecordNotice&) {});
    Beenden_Ablauf ablauf = Ablauf(datei);
    haupt->ablauf = &ablauf;

    ablauf.Ausfuehren();

    // Closing the main window ran its close event, which ran the exit again.
    EXPECT_EQ(protokoll, Erwarteter_Ablauf);
    EXPECT_EQ(Inhalt(), QByteArray("4\r\n2\r\n1\r\n7\r\n20\r\n4980\r\n-3\r\n"));
    EXPECT_TRUE(ablauf.Laeuft());
    EXPECT_FALSE(haupt->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& f : neben)
        EXPECT_TRUE(f.isNull()) << "every secondary window is destroyed";
}

TEST_F(Exit, ClosingTheMainWindowRunsTheSameExitOnce) {
    Datendatei datei(dir.path(), [](const RecordNotice&) {});
    Beenden_Ablauf ablauf = Ablauf(datei);
    haupt->ablauf = &ablauf;

    haupt->close();

    QStringList erwartet = Erwarteter_Ablauf;
    // The close box raised the first close event; the main window, already
    // closing, is hidden without another one.
    erwartet.removeAll(QStringLiteral("close frm_Tamblor"));
    erwartet.prepend(QStringLiteral("close frm_Tamblor"));
    EXPECT_EQ(protokoll, erwartet);
    EXPECT_EQ(Inhalt(), QByteArray("4\r\n2\r\n1\r\n7\r\n20\r\n4980\r\n-3\r\n"));
}

TEST_F(Exit, ALaterCallDoesNothing) {
    Datendatei datei(dir.path(), [](const RecordNotice&) {});
    Beenden_Ablauf ablauf = Ablauf(datei);
    ablauf.Ausfuehren();
    protokoll.clear();
    ablauf.Ausfuehren();
    EXPECT_TRUE(protokoll.isEmpty()) << protokoll.join(QLatin1Char('|')).toStdString();
}

// After a failed final save the player may try again; leaving without the
// record saved ends the process with a non-zero code.
TEST_F(Exit, AFailedFinalSaveIsOfferedAgainAndLeavingWithoutItEndsWithCode1) {
    const struct {
        const char* name;
        QList<bool> answers;   // the player's answers, in order
        bool name_freed_after; // the name is freed after this many answers
        int code;
    } cases[] = {
        {"leave at once", {false}, false, Beenden_Ablauf::Exit_Not_Saved},
        {"try again in vain, then leave",
         {true, true, false},
         false,
         Beenden_Ablauf::Exit_Not_Saved},
        {"try again once the cause is gone", {true}, true, Beenden_Ablauf::Exit_Saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir own;
        const QString name = QDir(own.path()).filePath(Datendatei::Dateiname);
        ASSERT_TRUE(QDir().mkdir(name));
        Datendatei datei(own.path(), [](const RecordNotice&) {});
        int asked = 0;
        int code = -1;
        Beenden_Ablauf ablauf([&] { return datei.Datei_Schreiben(s); }, [] {},
                              [&code](int c) { code = c; },
                              [&] {
                                  const bool again = c.answers.value(asked++, false);
                                  if (c.name_freed_after)
                                      QDir().rmdir(name);
                                  return again;
                              });
        ablauf.Ausfuehren();
        EXPECT_EQ(asked, c.name_freed_after ? 1 : c.answers.size());
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(QFileInfo(name).isFile(), c.code == Beenden_Ablauf::Exit_Saved);
    }
}

TEST_F(Exit, ARequestFromOutsideNeverAsksAndAFailedSaveEndsWithCode1) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(Datendatei::Dateiname));
    Datendatei datei(dir.path(), [](const RecordNotice&) {});
    int asked = 0;
    QList<int> codes;
    Beenden_Ablauf ablauf([&] { return datei.Datei_Schreiben(s); }, [] {},
                          [&codes](int c) { codes << c; }, [&asked] { return ++asked < 5; });
    ablauf.Run_Without_Asking();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(codes, QList<int>{Beenden_Ablauf::Exit_Not_Saved});
}

TEST_F(Exit, ARequestFromOutsideWhileThePlayerIsAskedEndsTheProcessAtOnce) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(Datendatei::Dateiname));
    Datendatei datei(dir.path(), [](const RecordNotice&) {});
    QList<int> codes;
    Beenden_Ablauf* laufend = nullptr;
    Beenden_Ablauf ablauf([&] { return datei.Datei_Schreiben(s); }, [] {},
                          [&codes](int c) { codes << c; },
                          [&] {
                              // The desktop session ends while the question is open.
                              laufend->Run_Without_Asking();
                              return false;
                          });
    laufend = &ablauf;
    ablauf.Ausfuehren();
    EXPECT_EQ(codes, (QList<int>{Beenden_Ablauf::Exit_Not_Saved, Beenden_Ablauf::Exit_Not_Saved}));
}

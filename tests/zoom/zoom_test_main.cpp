// The zoom tests run on Qt's offscreen platform with a screen large enough
// for the main window at zoom 2 (the platform's own screen is 800 x 600),
// with a private runtime directory.

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QTemporaryDir runtime_dir;
    // The test script names the plain offscreen platform for every test;
    // these need its larger screen all the same.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = runtime_dir.filePath(QStringLiteral("screens.json"));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(R"({"screens": [{"name": "wide", "x": 0, "y": 0, "width": 1920,
                        "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            return 2;
        f.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

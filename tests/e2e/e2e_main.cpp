// The end-to-end tests drive another process; they need an application
// object for QProcess's own bookkeeping, but no window of their own.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QCoreApplication>

// The queued slots need an application object and its event loop on this, the GUI, thread.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

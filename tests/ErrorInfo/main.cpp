#include <gtest/gtest.h>

#include <QCoreApplication>

// Translators are installed on the application object, so the tests need one.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <QCoreApplication>

#include <gtest/gtest.h>

// The program tests start the tool with QProcess, which wants an application object.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

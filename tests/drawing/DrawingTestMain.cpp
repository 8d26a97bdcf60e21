#include <QGuiApplication>

#include <gtest/gtest.h>

// Drawing needs fonts, which come with a QGuiApplication (on the offscreen platform under CTest).
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

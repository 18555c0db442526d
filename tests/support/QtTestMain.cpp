// main() of window tests: real widgets on the offscreen platform, no display needed. The
// platform is chosen here because test discovery runs the binary without the test's
// environment.

#include "platform/RuntimeDir.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::ProvidePrivateRuntimeDir();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

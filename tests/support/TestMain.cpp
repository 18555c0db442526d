// main() of the tests without windows. It lives in a library of its own, compiled once,
// whose target also carries the precompiled headers that these tests share.

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

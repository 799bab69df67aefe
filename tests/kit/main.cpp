// The kit tests' main: every layer's types up to the kit are registered before any test runs;
// test files register the types they define.
#include <gtest/gtest.h>

#include "kit/RegisterKit.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    kit::RegisterKit(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

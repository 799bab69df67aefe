// The kit tests' main: every layer's types up to the kit are registered before any test runs;
// test files register the types they define.
#include <gtest/gtest.h>

#include "kit/RegisterKit.h"
#include "kit/role/RegisterRole.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    meta::Registry& registry = meta::Registry::Global();
    kit::RegisterKit(registry);
    role::RegisterRole(registry);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

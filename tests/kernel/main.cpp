// The kernel tests' main: the kernel's types and those of the layers below are registered before
// any test runs; test files register the types they define.
#include <gtest/gtest.h>

#include "kernel/RegisterKernel.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    kernel::RegisterKernel(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

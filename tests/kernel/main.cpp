// The kernel tests' main: the engine's, the foundation's and the kernel's types are registered
// before any test runs; test files register the types they define.
#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "foundation/RegisterFoundation.h"
#include "kernel/RegisterKernel.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    meta::Registry& registry = meta::Registry::Global();
    eng::RegisterEngine(registry);
    foundation::RegisterFoundation(registry);
    kernel::RegisterKernel(registry);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

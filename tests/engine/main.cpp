// The engine tests' main: the engine's own types are registered before any test runs; each test
// file registers the types it defines.
#include <gtest/gtest.h>

#include "engine/RegisterEngine.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    eng::RegisterEngine(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

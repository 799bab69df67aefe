// The presentation tests' main: every layer's types up to the presentation are registered before
// any test runs; test files register the types they define.
#include <gtest/gtest.h>

#include "meta/Registry.h"
#include "presentation/RegisterPresentation.h"

int main(int argc, char** argv) {
    presentation::RegisterPresentation(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

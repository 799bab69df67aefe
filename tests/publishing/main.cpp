// The publishing tests' main: every layer's types up to publishing are registered first.
#include <gtest/gtest.h>

#include "meta/Registry.h"
#include "publishing/RegisterPublishing.h"

int main(int argc, char** argv) {
    publishing::RegisterPublishing(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The economy tests' main: every layer's types up to the economy are registered before any test
// runs.
#include <gtest/gtest.h>

#include "economy/RegisterEconomy.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    economy::RegisterEconomy(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

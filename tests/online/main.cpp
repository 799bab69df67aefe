// The online tests' main: every layer's types up to the online services are registered before any
// test runs.
#include <gtest/gtest.h>

#include "meta/Registry.h"
#include "online/RegisterOnline.h"

int main(int argc, char** argv) {
    online::RegisterOnline(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

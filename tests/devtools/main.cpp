// The developer tools' tests: every library's types are registered, as the program does, since
// the panel's tests boot the whole game.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    app::RegisterAll(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

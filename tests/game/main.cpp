// The game tests' main: every library's types are registered, as the program does, since some of
// the tests boot the whole game.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    app::RegisterAll(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

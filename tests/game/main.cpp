// The game tests' main: every layer's types up to the game are registered before any test runs.
#include <gtest/gtest.h>

#include "game/RegisterGame.h"
#include "meta/Registry.h"

int main(int argc, char** argv) {
    game::RegisterGame(meta::Registry::Global());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

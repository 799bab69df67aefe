// The game tests' main: every layer's types up to the game are registered before any test runs.
#include <gtest/gtest.h>

#include "data/RegisterData.h"
#include "engine/RegisterEngine.h"
#include "foundation/RegisterFoundation.h"
#include "game/RegisterGame.h"
#include "kernel/RegisterKernel.h"
#include "kit/RegisterKit.h"
#include "kit/role/RegisterRole.h"
#include "meta/Registry.h"
#include "platform/RegisterPlatform.h"
#include "presentation/RegisterPresentation.h"

int main(int argc, char** argv) {
    meta::Registry& registry = meta::Registry::Global();
    eng::RegisterEngine(registry);
    platform::RegisterPlatform(registry);
    foundation::RegisterFoundation(registry);
    kernel::RegisterKernel(registry);
    data::RegisterData(registry);
    presentation::RegisterPresentation(registry);
    kit::RegisterKit(registry);
    role::RegisterRole(registry);
    game::RegisterGame(registry);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include "kernel/KernelFixture.h"
#include "kernel/app/GameInitializer.h"

namespace kernel::test {
namespace {

class GameInitializerTest : public KernelFixture {};

TEST_F(GameInitializerTest, AGoneInitializerNoLongerSwitchesSceneOnInitDone) {
    eng::SceneObject* boot = eng::SceneObject::Create("boot");
    boot->AddComponent<GameInitializer>()->openingScene = "Opening";
    engine.RunFrames(2);
    eng::SceneObject::Destroy(boot);
    engine.RunFrames(1);
    // A later initialisation that ends raises InitDone again.
    GameApplication::InitDone.Raise();
    engine.RunFrames(2);
    EXPECT_FALSE(log.Contains("switching to scene"));
}

}  // namespace
}  // namespace kernel::test

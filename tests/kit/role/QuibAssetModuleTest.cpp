#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/test/ConsoleCapture.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibAssetModule.h"
#include "kit/role/QuibDressItemLoader.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/role/QuibRoleDressHolder.h"

namespace role::test {
namespace {

using AssetModule = kit::test::KitFixture;

// The module binds the signals, the dress state and its control into the game context; the
// control hears the load signal (this content has no character configuration, so it fails) and
// a loader made afterwards gets the signals and the control injected.
TEST_F(AssetModule, BindsItsSignalsStateAndControlIntoTheGameContext) {
    Boot();
    eng::test::ConsoleCapture console;
    auto* module = Controller().AddModule<QuibAssetModule>("");
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->AssetControl(), nullptr);
    EXPECT_EQ(kit::QuibRoot::GetInstance<QuibAssetControl>(), module->AssetControl());
    EXPECT_EQ(BoundDressStateModel(), kit::QuibRoot::GetInstance<QuibDressStateModel>());
    EXPECT_NE(BoundDressStateModel(), nullptr);

    std::vector<bool> outcomes;
    kit::QuibRoot::GetInstance<QuibAssetLoadConfigHolderFinishSignal>()->AddListener(
        [&](bool success) { outcomes.push_back(success); });
    kit::QuibRoot::GetInstance<QuibAssetLoadConfigHolderSignal>()->Dispatch("");
    EXPECT_EQ(outcomes, (std::vector<bool>{false}));
    EXPECT_TRUE(
        console.Contains("GLOBAL CONFIG LOAD FAILED: config data NOT exists in path: "
                         "[asset_config/config_asset_global]."));

    auto* loader = eng::SceneObject::Create("Role")->AddComponent<QuibDressItemLoader>();
    EXPECT_EQ(loader->dressHolderControl.Get(), module->AssetControl());
    EXPECT_TRUE(loader->RequestFinishIsListening());

    Controller().RemoveModule<QuibAssetModule>();
    engine.RunFrames(1);
}

}  // namespace
}  // namespace role::test

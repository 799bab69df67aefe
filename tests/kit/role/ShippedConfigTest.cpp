#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kit/role/QuibAssetControl.h"
#include "kit/role/QuibDressItemLoader.h"

namespace role::test {
namespace {

// The shipped character configuration reads, links and instantiates every item without an error.
TEST(ShippedConfig, EveryFileLinksAndEveryItemInstantiates) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    eng::test::ConsoleCapture console;
    auto* control = eng::SceneObject::Create("Assets")->AddComponent<QuibAssetControl>();
    control->dressLoadConfigHolderFinishSignal =
        std::make_shared<QuibAssetLoadConfigHolderFinishSignal>();
    control->dressRequestItemHolderSignal =
        std::make_shared<QuibAssetRequestDressItemHolderSignal>();
    control->dressRequestItemHolderFinishSignal =
        std::make_shared<QuibAssetRequestDressItemHolderFinishSignal>();
    control->dressRequestItemHolderSignal->AddListener(control,
                                                       &QuibAssetControl::OnRequestItemHolder);
    control->LoadConfigData("");
    ASSERT_TRUE(control->ConfigIsReady());
    const QuibAssetConfigHolder& config = *control->ConfigHolder();
    for (const char* roleId : {"quib", "clinic"}) {
        const QuibRoleHolder* role = config.GetRoleHolder(roleId);
        ASSERT_NE(role, nullptr) << roleId;
        EXPECT_EQ(role->id, roleId);
        EXPECT_NE(role->DressHolder(), nullptr) << roleId;
        EXPECT_NE(role->BodyHolder(), nullptr) << roleId;
        EXPECT_NE(config.GetItemHolder(role->boneItemId), nullptr) << roleId;
    }
    ASSERT_NE(config.GetRoleDressHolder("common")->GetSceneHolder("common"), nullptr);

    auto* loader = eng::SceneObject::Create("Role")->AddComponent<QuibDressItemLoader>();
    loader->dressRequestItemHolderSignal = control->dressRequestItemHolderSignal;
    loader->dressRequestItemHolderFinishSignal = control->dressRequestItemHolderFinishSignal;
    loader->dressHolderControl = control;
    std::size_t made = 0;
    loader->LoadItemDict(
        config.ItemHolderDic().Keys(),
        [&](const QuibDressItemLoader::ItemModelDic& models) {
            for (const auto& [item, list] : models) {
                EXPECT_EQ(list.size(), item->modelHolders.size()) << item->id;
                made += list.size();
            }
        },
        "");
    EXPECT_EQ(made, config.ItemHolderDic().Count());
    for (const auto& entry : console.Entries())
        EXPECT_NE(entry.kind, eng::LogKind::Error) << entry.text;
}

}  // namespace
}  // namespace role::test

/*
 * Builds the small role configuration that the role tests share and reads it back as a holder
 * tree. The constructor writes JSON files, templates, a material and an icon into the test
 * content, then starts an engine over that folder. LoadTree fetches the root text through the
 * engine's resources, so it depends on the engine the constructor leaves running.
 */
#include "kit/role/RoleFixture.h"

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/gfx/Texture2D.h"
#include "kit/role/QuibHolderJson.h"

namespace role::test {
namespace {

// The root names category_missing.json, which the constructor does not write, so every load of the
// tree also meets a path without a file.
constexpr const char* kRoot = R"({
  "id": "global",
  "categoryConfigHolders": [
    {"assetPath": "asset_config/category_base.json"},
    {"assetPath": "asset_config/category_hair.json"},
    {"assetPath": "asset_config/category_top.json"},
    {"assetPath": "asset_config/category_empty.json"},
    {"assetPath": "asset_config/category_missing.json"}
  ],
  "roleDressConfigHolders": [
    {"assetPath": "asset_config/dress_common.json"},
    {"assetPath": "asset_config/dress_other.json"}
  ],
  "roleBodyConfigHolders": [{"assetPath": "asset_config/body_common.json"}],
  "roleConfigHolders": [
    {"assetPath": "asset_config/role_quib.json"},
    {"assetPath": "asset_config/role_bare.json"}
  ]
})";

// Three renderers sit in one template, on the root, on Skin and on Cloth, so that an item's
// targetSmrs list can pick one of them. hair_b and top_b name Skin, while top_a names none.
constexpr const char* kModel = R"({
  "name": "Model",
  "components": [{"type": "eng::SkinnedMeshRenderer"}],
  "children": [
    {"name": "Skin", "components": [{"type": "eng::SkinnedMeshRenderer"}]},
    {"name": "Cloth", "components": [{"type": "eng::SkinnedMeshRenderer"}]}
  ]
})";

}  // namespace

RoleFixture::RoleFixture() {
    content_.Write("Resources/asset_config/config_asset_global.json", kRoot);
    content_.Write("Resources/asset_config/category_base.json", R"({"id": "base", "itemHolders": [
        {"id": "player", "modelHolders": [{"assetPath": "role/plain.json"}]},
        {"id": "head", "coverLayerId": "Head_Skin"},
        {"id": "body", "coverLayerId": "Top_Skin_Body"}]})");
    // hair_a repeats one model path three times, so its entries differ only by position. Paths
    // occur with and without an ending: role/skin.mat and role/skin both appear, while the
    // material file written below is role/skin.mat.json.
    content_.Write("Resources/asset_config/category_hair.json",
                   R"({"id": "hair", "coverLayerId": "Head_Hair", "itemHolders": [
        {"id": "hair_a", "modelHolders": [{"assetPath": "role/plain"}, {"assetPath": "role/plain"},
                                          {"assetPath": "role/plain"}]},
        {"id": "hair_b", "modelHolders": [{"assetPath": "role/model", "targetSmrs": ["Skin"],
                                           "materialHolders": [{"assetPath": "role/skin.mat"}]}],
         "spriteHolders": [{"assetPath": "role/icon.png", "materialHolder": {"assetPath": "role/skin"}}]}]})");
    // The second material of top_a, role/none, has no file behind it.
    content_.Write("Resources/asset_config/category_top.json",
                   R"({"id": "top", "isMain": true, "coverLayerId": "Top_Leotards", "itemHolders": [
        {"id": "top_a", "coverLayerId": "Top_Skin_Arm",
         "modelHolders": [{"assetPath": "role/model",
                           "materialHolders": [{"assetPath": "role/skin"}, {"assetPath": "role/none"}]}]},
        {"id": "top_b", "modelHolders": [{"assetPath": "role/model", "targetSmrs": ["Skin"]}]}]})");
    content_.Write("Resources/asset_config/category_empty.json", R"({"id": "empty"})");
    // Item x is listed in a scene but defined in no category, and top_a stands in both scenes.
    content_.Write("Resources/asset_config/dress_common.json", R"({"id": "common", "sceneHolders": [
        {"id": "common", "itemHolders": [{"id": "hair_a"}, {"id": "x", "price": 3}, {"id": "top_a"}]},
        {"id": "contest", "itemHolders": [{"id": "top_a"}, {"id": "top_b", "price": 5, "lockType": 3}]}]})");
    content_.Write("Resources/asset_config/dress_other.json", R"({"id": "other"})");
    content_.Write("Resources/asset_config/body_common.json",
                   R"({"id": "common", "bodyBones": {"Root": "root", "Head": "head"}})");
    content_.Write("Resources/asset_config/role_quib.json",
                   R"({"id": "quib", "dressId": "nothing", "enableShadow": true})");
    content_.Write("Resources/asset_config/role_bare.json", "{}");
    content_.Write("Resources/role/plain.tmpl.json", R"({"name": "Plain"})");
    content_.Write("Resources/role/model.tmpl.json", kModel);
    content_.Write("Resources/role/skin.mat.json", "{}");
    // Write creates an empty file and returns its path, which SavePng then fills. The check is an
    // EXPECT because an ASSERT returns from its function and cannot be used in a constructor.
    EXPECT_TRUE(eng::Texture2D(8, 4).SavePng(content_.Write("Resources/role/icon.png", "")));
    // The engine comes last, once its content is complete. As the last member declared it is also
    // destroyed first, while the content and the console capture still exist.
    engine_ = std::make_unique<eng::test::TestEngine>(content_.Path());
}

// Returns null when the root text does not map to a holder; otherwise the caller owns the whole
// tree.
std::unique_ptr<QuibAssetConfigHolder> RoleFixture::LoadTree() const {
    const auto text = eng::Resources::Load<eng::TextAsset>("asset_config/config_asset_global");
    auto root = MapHolder<QuibAssetConfigHolder>(text ? text->Text() : std::string());
    if (!root) return nullptr;
    // Files load before the links are set, so that the holders they bring are already in the tree.
    // The root has no parent and gets null.
    root->LoadAsset();
    root->LinkParent(nullptr);
    return root;
}

}  // namespace role::test

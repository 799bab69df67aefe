// The holders that content files fill: text lists and item templates.
#include <gtest/gtest.h>

#include "data/models/PrefabData.h"
#include "data/models/RegisterModels.h"
#include "data/models/StringListAsset.h"
#include "engine/EngineJson.h"
#include "engine/RegisterEngine.h"
#include "engine/Resources.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

// A view list's settings as content would set them.
struct ListSettings : eng::DataAsset {
    data::PrefabData firstTemplateData;
    data::PrefabData templateData;
    template <class V>
    void Fields(V& v) {
        // These names are the keys read from "fields" in the asset file, so they must match the
        // JSON written in the test.
        v("firstTemplateData", firstTemplateData);
        v("templateData", templateData);
    }
};

TEST(ModelAssets, ContentFillsTextListsAndItemTemplates) {
    auto& registry = meta::Registry::Global();
    eng::RegisterEngine(registry);
    data::RegisterModels(registry);
    // The string is what "type" in Rows.asset.json refers to; the file cannot become a
    // ListSettings without this registration.
    registry.Type<ListSettings>("test::ListSettings").Base<eng::DataAsset>();

    // The files are written first, and only then is the engine started on their folder.
    eng::test::TestContent content;
    content.Write(
        "Resources/Lists/Preload.asset.json",
        R"({"type": "data::StringListAsset", "fields": {"strings": ["UI/Frame", "Sounds"]}})");
    content.Write("Resources/Items/Row.tmpl.json", R"({"name": "Row"})");
    content.Write(
        "Resources/Lists/Rows.asset.json",
        R"({"type": "test::ListSettings", "fields": {"firstTemplateData": {"itemPrefab": {"asset": "Items/Row"}},)"
        R"( "templateData": {"itemPrefabPath": "Items/Row"}}})");
    eng::test::TestEngine engine(content.Path());

    // Load paths leave out "Resources/" and the file ending: "Lists/Preload" finds
    // Resources/Lists/Preload.asset.json.
    const auto preload = eng::Resources::Load<data::StringListAsset>("Lists/Preload");
    ASSERT_TRUE(preload);
    EXPECT_EQ(preload->strings, (std::vector<std::string>{"UI/Frame", "Sounds"}));

    const auto rows = eng::Resources::Load<ListSettings>("Lists/Rows");
    ASSERT_TRUE(rows);
    // An {"asset": ...} value is resolved while the list loads, to the same object that a direct
    // Load of that path returns.
    EXPECT_EQ(rows->firstTemplateData.itemPrefab,
              eng::Resources::Load<eng::ObjectTemplate>("Items/Row"));
    // itemPrefabPath is plain text: setting it loads nothing, so itemPrefab stays empty beside it.
    EXPECT_FALSE(rows->templateData.itemPrefab);
    EXPECT_EQ(rows->templateData.itemPrefabPath, "Items/Row");
}

}  // namespace

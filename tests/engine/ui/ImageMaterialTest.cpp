#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"

namespace {

TEST(ImageMaterialTest, AnImageFromATemplateHoldsItsMaterialAsset) {
    eng::test::TestContent content;
    content.Write("Resources/Materials/tint.mat.json", R"({"shader": "UI/Grey",
        "colors": {"_Color": [1, 0.5, 0, 1]}, "floats": {"_Saturation": -0.5}})");
    content.Write("Resources/UI/Tinted.tmpl.json", R"({"name": "Tinted", "children": [
        {"name": "WithMaterial", "components": [{"type": "UiRect"},
          {"type": "Image", "fields": {"material": {"asset": "Materials/tint"}}}]},
        {"name": "Plain", "components": [{"type": "UiRect"}, {"type": "Image"}]}]})");
    eng::test::TestEngine engine(content.Path());
    const auto tinted = eng::Resources::Load<eng::ObjectTemplate>("UI/Tinted");
    ASSERT_NE(tinted, nullptr);
    eng::SceneObject* object = eng::Instantiate(*tinted);
    const auto images = object->GetComponentsInChildren<eng::Image>(true);
    ASSERT_EQ(images.size(), 2u);

    ASSERT_NE(images[0]->material, nullptr);
    EXPECT_EQ(images[0]->material, eng::Resources::Load<eng::Material>("Materials/tint"))
        << "the shared asset, not a copy";
    EXPECT_EQ(images[0]->material->GetColorValue(), (eng::Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(images[0]->material->GetFloat("_Saturation"), -0.5f);
    EXPECT_EQ(images[1]->material, nullptr);
}

}  // namespace

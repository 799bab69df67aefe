/*
 * Writes small JSON assets to a temporary content folder, loads them as templates, instantiates
 * them and reads the resulting images. One test follows a material reference to the shared asset,
 * the other follows fill settings, including amounts outside 0 to 1. The content must be written
 * before the load, and images are checked by index, in the order of the template's children.
 */
#include <gtest/gtest.h>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/test/ConsoleCapture.h"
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
    // The name given to Load is the path below Resources without its ".tmpl.json" ending;
    // materials are named likewise, without ".mat.json".
    const auto tinted = eng::Resources::Load<eng::ObjectTemplate>("UI/Tinted");
    ASSERT_NE(tinted, nullptr);
    eng::SceneObject* object = eng::Instantiate(*tinted);
    const auto images = object->GetComponentsInChildren<eng::Image>(true);
    ASSERT_EQ(images.size(), 2u);

    ASSERT_NE(images[0]->material, nullptr);
    // Compares pointers: a second Load must hand back the very object the image holds, so a change
    // to the material would show in both.
    EXPECT_EQ(images[0]->material, eng::Resources::Load<eng::Material>("Materials/tint"))
        << "the shared asset, not a copy";
    EXPECT_EQ(images[0]->material->GetColorValue(), (eng::Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(images[0]->material->GetFloat("_Saturation"), -0.5f);
    // An image whose template names no material keeps a null one, which code reading the field has
    // to expect.
    EXPECT_EQ(images[1]->material, nullptr);
}

TEST(ImageMaterialTest, AFillFromATemplateTakesItsMethodAndClampsAnAmountOutside0To1) {
    eng::test::TestContent content;
    content.Write("Resources/UI/Bars.tmpl.json", R"({"name": "Bars", "children": [
        {"name": "Over", "components": [{"type": "UiRect"}, {"type": "Image", "fields":
          {"type": 3, "fillMethod": 0, "fillOrigin": 1, "fillAmount": 1.5}}]},
        {"name": "Under", "components": [{"type": "UiRect"}, {"type": "Image", "fields":
          {"type": 3, "fillAmount": -0.25}}]},
        {"name": "Half", "components": [{"type": "UiRect"}, {"type": "Image", "fields":
          {"type": 3, "fillAmount": 0.5}}]}]})");
    eng::test::TestEngine engine(content.Path());
    // The capture must exist before the template is loaded and instantiated, or the warnings
    // counted below would be missed.
    eng::test::ConsoleCapture console;
    const auto bars = eng::Resources::Load<eng::ObjectTemplate>("UI/Bars");
    ASSERT_NE(bars, nullptr);
    const auto images = eng::Instantiate(*bars)->GetComponentsInChildren<eng::Image>(true);
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0]->fillMethod, eng::FillMethod::Horizontal);
    EXPECT_EQ(images[0]->fillOrigin, 1);
    // 1.5 is held to 1, and -0.25 below is held to 0; 0.5 lies inside the range and stays as
    // written.
    EXPECT_EQ(images[0]->FillAmount(), 1);
    EXPECT_EQ(images[1]->fillMethod, eng::FillMethod::Radial360) << "a UI image's default";
    EXPECT_EQ(images[1]->FillAmount(), 0);
    EXPECT_EQ(images[2]->FillAmount(), 0.5f);
    EXPECT_EQ(console.Count("Image 'Over': the fill amount 1.500000 lies outside 0..1"), 1);
    EXPECT_EQ(console.Count("Image 'Under': the fill amount -0.250000 lies outside 0..1"), 1);
    // The two warnings above are the whole count, so "Half" gave none.
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 2);
    // Code may pass any amount; it is clamped without a word.
    images[2]->SetFillAmount(2);
    EXPECT_EQ(images[2]->FillAmount(), 1);
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 2);
}

}  // namespace

// The kit's more-apps button: it starts hidden and cycles through the packed icons that exist.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "AdsFixture.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestContent.h"
#include "engine/ui/Graphic.h"
#include "kit/core/KitSignals.h"
#include "publishing/ads/QuibMoreAppButton.h"

namespace adstest {
namespace {

// The shipped content with only the icons numbered 0 and 3.
const eng::test::TestContent& IconContent() {
    // Built on first use and kept for the rest of the process, so every test of the fixture shares
    // one mirrored copy and its files outlive each engine that reads them.
    static const std::unique_ptr<const eng::test::TestContent> content = [] {
        auto made = std::make_unique<eng::test::TestContent>();
        made->Mirror(GLIMMER_CONTENT_DIR);
        // The gap between 0 and 3 matters: a search that stopped at the first missing number would
        // find one icon instead of two.
        for (const char* name : {"icon_moreapps_0", "icon_moreapps_3"}) {
            eng::Texture2D icon(2, 2);
            EXPECT_TRUE(icon.SavePng(made->Path() / "Resources" / (std::string(name) + ".png")));
        }
        return made;
    }();
    return *content;
}

class KitMoreAppsButton : public AdsFixture {
protected:
    // The content path goes to the base constructor, so the mirrored files are chosen before the
    // button is created. The two click signals are bound ahead of it as well.
    KitMoreAppsButton() : AdsFixture(IconContent().Path()) {
        Injection().Bind<kit::QuibUIButtonClickSignal>().ToSingleton();
        Injection().Bind<kit::QuibUIButtonTriggerClickSignal>().ToSingleton();
    }
};

TEST_F(KitMoreAppsButton, ItStartsHiddenAndCyclesThroughTheIconsThatExist) {
    eng::SceneObject* object = eng::SceneObject::Create("MoreAppsButton");
    object->GetTransform().SetParent(&Host().GetTransform());
    // The image is added before the button, which puts its icons on it.
    auto* image = object->AddComponent<eng::TextureImage>();
    auto* button = object->AddComponent<publishing::QuibMoreAppButton>();
    engine.RunFrames(1);
    EXPECT_EQ(object->GetTransform().LocalPosition().y, button->hidePosVec.y);
    ASSERT_EQ(button->iconTexturesList.size(), 2u);
    std::set<const eng::Texture2D*> seen;
    // 600 frames are 20 seconds at 30 frames a second, enough for both icons to take a turn.
    for (int frame = 0; frame < 30 * 20; ++frame) {
        engine.RunFrames(1);
        ASSERT_NE(image->texture, nullptr);
        // Textures are told apart by address, so two icons with the same pixels still count as
        // two.
        seen.insert(image->texture.get());
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(object->GetTransform().LocalPosition().y, button->hidePosVec.y)
        << "no stand ready: it stays hidden";
}

}  // namespace
}  // namespace adstest

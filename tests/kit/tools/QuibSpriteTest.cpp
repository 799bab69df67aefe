#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/tools/QuibSprite.h"

namespace kit {
namespace {

class QuibSpriteTest : public ::testing::Test {
protected:
    QuibSpriteTest() {
        const eng::Texture2D picture(8, 4);
        const auto file = content_.Write("Resources/UI/star.png", "");
        EXPECT_TRUE(picture.SavePng(file));
        engine_ = std::make_unique<eng::test::TestEngine>(content_.Path());
        auto* object = eng::SceneObject::Create("Icon");
        object->AddComponent<eng::UiRect>();
        image_ = object->AddComponent<eng::Image>();
    }

    eng::test::ConsoleCapture console_;
    eng::test::TestContent content_;
    std::unique_ptr<eng::test::TestEngine> engine_;
    eng::Image* image_ = nullptr;
};

TEST_F(QuibSpriteTest, ASpriteIsSetAndSizedWhenAsked) {
    QuibSprite::SetSprite(*image_, "UI/star", false);
    ASSERT_NE(image_->sprite, nullptr);
    EXPECT_EQ(image_->Owner()->GetComponent<eng::UiRect>()->SizeDelta(), (eng::Vector2{100, 100}));
    QuibSprite::SetSpriteWithRealPath(*image_, "UI/star", true);
    EXPECT_EQ(image_->Owner()->GetComponent<eng::UiRect>()->SizeDelta(), (eng::Vector2{8, 4}));
}

TEST_F(QuibSpriteTest, AnUnknownNameLogsAndKeepsThePreviousSprite) {
    QuibSprite::SetSprite(*image_, "UI/star", false);
    const auto previous = image_->sprite;
    QuibSprite::SetSprite(*image_, "UI/missing", true);
    EXPECT_EQ(image_->sprite, previous);
    EXPECT_EQ(console_.Count(eng::LogKind::Error), 1);
    EXPECT_TRUE(console_.Contains("UI/missing : not sprite"));
}

}  // namespace
}  // namespace kit

/*
 * Checks small UI effect components by letting a test engine run frames and reading the state they
 * leave on objects, rectangles and images. A test usually creates its object inactive through the
 * fixture, fills in the component's fields and then activates it, so that the first hooks see the
 * final values. Timed effects are sampled just before and just after the moment they should
 * change. The sprite test also changes the global time scale and puts it back itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/ui/CircularProgressBar.h"
#include "kit/ui/QuibUIAnchor.h"
#include "kit/ui/SpriteAnimaton.h"
#include "kit/ui/UIAutoActive.h"
#include "kit/ui/UIAutoRotate.h"
#include "kit/ui/UIAutoTransform.h"

namespace kit {
namespace {

class UIEffectsTest : public ::testing::Test {
protected:
    // Leaves the new object in `object_`, where the test adds further components and activates it.
    // A second call replaces that pointer, so finish with the first object before making another.
    template <class T>
    T* Inactive(const char* name) {
        object_ = eng::SceneObject::Create(name);
        object_->SetActive(false);
        return object_->AddComponent<T>();
    }

    eng::test::TestEngine engine_;
    eng::SceneObject* object_ = nullptr;
};

TEST_F(UIEffectsTest, TheBlinkerFlipsAfterItsDelayThenEveryDuration) {
    auto* blinker = Inactive<UIAutoActive>("Blinker");
    auto* target = eng::SceneObject::Create("Light");
    blinker->targetAnimObj = target;
    blinker->delayTime = 2;
    blinker->timeDuration = 0.5f;
    object_->SetActive(true);
    // The waits add up: 1.9 s is just before the first flip, 2.1 s just after it, and 2.6 s is
    // past the second flip at 2.5 s.
    engine_.RunSeconds(1.9f);
    EXPECT_TRUE(target->ActiveSelf());
    engine_.RunSeconds(0.2f);
    EXPECT_FALSE(target->ActiveSelf()) << "first flip at 2 s";
    engine_.RunSeconds(0.5f);
    EXPECT_TRUE(target->ActiveSelf()) << "then every 0.5 s";

    blinker->ShowEffect(false);
    EXPECT_FALSE(target->ActiveSelf());
    // Longer than the delay and several blink periods together, so a timer still running would
    // have shown the target again.
    engine_.RunSeconds(3);
    EXPECT_FALSE(target->ActiveSelf()) << "off stays hidden and still";
    blinker->ShowEffect(true);
    EXPECT_TRUE(target->ActiveSelf());
    // The full delay of 2 s counts again from the call that switched the effect on.
    engine_.RunSeconds(1.9f);
    EXPECT_TRUE(target->ActiveSelf());
    engine_.RunSeconds(0.2f);
    EXPECT_FALSE(target->ActiveSelf()) << "blinks again after the delay";
}

TEST_F(UIEffectsTest, TheSpinnerTurnsSixtyDegreesASecondAboutItsOwnUp) {
    auto* spinner = Inactive<UIAutoRotate>("Spinner");
    auto* target = eng::SceneObject::Create("Wheel");
    target->GetTransform().SetLocalEulerAngles({90, 0, 0});
    spinner->targetAnimObj = target;
    object_->SetActive(true);
    engine_.RunSeconds(0.5f);
    // Tilted 90 degrees about x, its own up points along world z and stays there.
    const eng::Vector3 up = target->GetTransform().Rotation() * eng::Vector3{0, 1, 0};
    EXPECT_NEAR(up.z, 1, 1e-3) << "the own up axis stays put";
    const eng::Vector3 forward = target->GetTransform().Rotation() * eng::Vector3{0, 0, 1};
    // The turn is applied first and the tilt after it, which is a spin about the object's own
    // axis. Forward ends near x 0.5 and y -0.87.
    const eng::Vector3 expected = eng::Quaternion::Euler({90, 0, 0}) *
                                  (eng::Quaternion::Euler({0, 30, 0}) * eng::Vector3{0, 0, 1});
    EXPECT_NEAR(forward.x, expected.x, 0.02) << "30 degrees in half a second";
    EXPECT_NEAR(forward.y, expected.y, 0.02);
}

TEST_F(UIEffectsTest, TheAutoMoveRestartsFromWhereTheObjectStood) {
    auto* mover = Inactive<UIAutoTransform>("Mover");
    object_->GetTransform().SetLocalPosition({5, 0, 0});
    mover->changePos = true;
    mover->endPos = {6, 0, 0};
    object_->SetActive(true);
    engine_.RunFrames(1);
    float last = object_->GetTransform().LocalPosition().x;
    int restarts = 0;
    for (int i = 0; i < 100; ++i) {
        engine_.RunFrames(1);
        const float x = object_->GetTransform().LocalPosition().x;
        EXPECT_GE(x, 5);
        EXPECT_LE(x, 6);
        // The whole path is one unit long, so a fall of more than half of it between two frames
        // can only be a restart.
        if (x < last - 0.5f) ++restarts;
        last = x;
    }
    EXPECT_GE(restarts, 2) << "the default loop code restarts for ever";
}

TEST_F(UIEffectsTest, AnAnchorPinsTheRectAndNamesTheObject) {
    auto* anchor = Inactive<QuibUIAnchor>("Corner");
    auto* rect = object_->AddComponent<eng::UiRect>();
    rect->SetSizeDelta({50, 20});
    anchor->anchorPos = AnchorPos::BottomRight;
    object_->SetActive(true);
    engine_.RunFrames(1);
    EXPECT_EQ(rect->AnchorMin(), (eng::Vector2{1, 0}));
    EXPECT_EQ(rect->AnchorMax(), (eng::Vector2{1, 0}));
    EXPECT_EQ(rect->SizeDelta(), (eng::Vector2{0, 0}));
    EXPECT_EQ(object_->Name(), "Anchor_BottomRight");
    // Changed on a running anchor, without reactivating it: the next frame must pick up the new
    // corner.
    anchor->anchorPos = AnchorPos::TopLeft;
    engine_.RunFrames(1);
    EXPECT_EQ(rect->AnchorMin(), (eng::Vector2{0, 1}));
    EXPECT_EQ(anchor->UIAnchorPos(), AnchorPos::TopLeft);

    auto* bare = Inactive<QuibUIAnchor>("Bare");
    bare->anchorPos = AnchorPos::Top;
    object_->SetActive(true);
    engine_.RunFrames(1);
    EXPECT_EQ(object_->Name(), "Bare") << "no UI rectangle, left alone";
}

TEST_F(UIEffectsTest, TheRingReversesAtAnEndWithoutAStep) {
    auto* ring = Inactive<CircularProgressBar>("Ring");
    auto* image = object_->AddComponent<eng::Image>();
    image->SetFillAmount(0);
    ring->progressBarFront = image;
    // Called by hand on an inactive object, so no coroutine interferes. At the empty end this step
    // just reverses the direction, and the next one fills by 0.012.
    ring->Step();
    EXPECT_EQ(image->FillAmount(), 0);
    EXPECT_EQ(ring->fillDirection, -1);
    EXPECT_FALSE(image->fillClockwise);
    ring->Step();
    EXPECT_NEAR(image->FillAmount(), 0.012f, 1e-6);

    image->SetFillAmount(1);
    // Direction 1 empties the ring, so starting from full it moves down at once and is still above
    // half after 0.5 s.
    ring->fillDirection = 1;
    object_->SetActive(true);
    engine_.RunSeconds(0.5f);
    EXPECT_LT(image->FillAmount(), 1) << "FillCoro runs from the first frame";
    EXPECT_GT(image->FillAmount(), 0.5f);
}

TEST_F(UIEffectsTest, SpritesChangeInRealTimeWhilePaused) {
    auto* animation = Inactive<SpriteAnimaton>("Flame");
    auto* image = object_->AddComponent<eng::Image>();
    auto texture = std::make_shared<eng::Texture2D>(8, 8);
    for (int i = 0; i < 4; ++i) {
        // The sprites are 1 to 4 wide, so the size check below also tells which one set the
        // rectangle.
        animation->m_Sprites.push_back(
            eng::Sprite::Create(texture, {0, 0, static_cast<float>(i + 1), 2}, {0.5f, 0.5f}));
    }
    object_->AddComponent<eng::UiRect>();
    eng::Time::SetTimeScale(0);
    object_->SetActive(true);
    EXPECT_TRUE(image->Enabled());
    EXPECT_EQ(image->sprite, animation->m_Sprites[0]);
    EXPECT_EQ(eng::UiRect::Of(*object_)->SizeDelta(), (eng::Vector2{1, 2})) << "native size";
    for (int step = 1; step <= 5; ++step) {
        engine_.RunSeconds(0.25f);
        // One sprite lasts 0.25 s. Step 4 wraps round to sprite 0 and step 5 shows sprite 1, so
        // the loop is seen to go on.
        EXPECT_EQ(image->sprite, animation->m_Sprites[static_cast<size_t>(step % 4)])
            << "after " << step << " quarter seconds";
    }
    // The scale outlives this test, so it has to return to 1 here.
    eng::Time::SetTimeScale(1);

    Inactive<SpriteAnimaton>("Empty");
    auto* hidden = object_->AddComponent<eng::Image>();
    object_->SetActive(true);
    engine_.RunSeconds(0.5f);
    EXPECT_FALSE(hidden->Enabled()) << "no sprites, the image stays hidden";
}

}  // namespace
}  // namespace kit

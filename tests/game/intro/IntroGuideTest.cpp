// The guided move's finger: which path it follows, that it runs while the game is frozen, and that
// stopping it hides it for good.
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/intro/IntroGuide.h"

namespace game::test {
namespace {

class IntroGuideTest : public ::testing::Test {
protected:
    IntroGuideTest() {
        guide = eng::SceneObject::Create("Guide")->AddComponent<IntroGuide>();
        guide->m_Finger = eng::SceneObject::Create("Finger", guide->Owner());
        guide->m_Finger->SetActive(false);
        guide->m_Path01 = {Point(0), Point(10), Point(20)};
        guide->m_Path02 = {Point(-5)};
        eng::Time::SetTimeScale(0);  // the player is tracing: the game is frozen
    }
    ~IntroGuideTest() override { eng::Time::SetTimeScale(1); }
    eng::SceneObject* Point(float x) {
        eng::SceneObject* point = eng::SceneObject::Create("Point", guide->Owner());
        point->GetTransform().SetPosition({x, 0, 0});
        return point;
    }
    float FingerX() const { return guide->m_Finger->GetTransform().Position().x; }

    eng::test::TestEngine engine;
    IntroGuide* guide = nullptr;
};

TEST_F(IntroGuideTest, TheFirstPromptFollowsTheFirstPathInRealTimeAndLoops) {
    guide->Play(1);
    EXPECT_TRUE(guide->m_Finger->ActiveSelf());
    EXPECT_FLOAT_EQ(FingerX(), 0);
    engine.RunSeconds(0.85f);
    EXPECT_NEAR(FingerX(), 10, 1.5f) << "one step of 0.8 s while frozen";
    engine.RunSeconds(0.8f);
    EXPECT_NEAR(FingerX(), 20, 0.5f);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(guide->m_Finger->ActiveSelf()) << "a blink after the last point";
    engine.RunSeconds(0.7f);
    EXPECT_TRUE(guide->m_Finger->ActiveSelf()) << "and again from the start";
    EXPECT_NEAR(FingerX(), 0, 2);

    guide->StopGuide();
    engine.RunSeconds(3);
    EXPECT_FALSE(guide->m_Finger->ActiveSelf());
}

TEST_F(IntroGuideTest, AnyOtherIndexFollowsTheSecondPathAndOnePointOnlyBlinks) {
    guide->m_Finger->GetTransform().SetPosition({7, 0, 0});
    guide->Play(2);
    EXPECT_TRUE(guide->m_Finger->ActiveSelf());
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(guide->m_Finger->ActiveSelf());
    EXPECT_FLOAT_EQ(FingerX(), 7) << "one point: nothing to move along";
    engine.RunSeconds(0.8f);
    EXPECT_TRUE(guide->m_Finger->ActiveSelf());
}

TEST_F(IntroGuideTest, PointsPlacedOnItsCanvasAreLaidOutBeforeTheFingerFirstGoesThere) {
    // On a canvas nothing has laid out yet (no touch came): the points stand where their
    // anchors put them once laid out, not at the canvas's corner.
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::UiRect>();
    canvas->AddComponent<eng::Canvas>();
    guide->Owner()->GetTransform().SetParent(&canvas->GetTransform(), false);
    guide->Owner()->AddComponent<eng::UiRect>();
    eng::SceneObject* point = eng::SceneObject::Create("Anchored", guide->Owner());
    point->AddComponent<eng::UiRect>()->SetAnchoredPosition({40, 0});
    guide->m_Path02 = {point, Point(0)};
    guide->Play(2);
    const float centre = canvas->GetComponent<eng::UiRect>()->WorldCenter().x;
    EXPECT_GT(centre, 0) << "the canvas covers the screen";
    EXPECT_NEAR(FingerX(), point->GetTransform().Position().x, 0.01f);
    EXPECT_GT(FingerX(), centre) << "right of the centre, where its anchors put it";
}

}  // namespace
}  // namespace game::test

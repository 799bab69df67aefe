// The looping tweens: the alpha pulse's fade, hold and jump back, the position slide with and
// without its way back, the scale reset on deactivation, and the freeze at time scale 0.
#include <gtest/gtest.h>

#include <functional>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "kit/tools/TweenAlpha.h"
#include "kit/tools/TweenPosition.h"
#include "kit/tools/TweenScale.h"

namespace kit::test {
namespace {

constexpr float kFrame = 1.0f / 30;
// Every wait and tween ends on the first frame at or past its time, so one may end a frame late.
constexpr float kLate = 1.5f * kFrame;

class LoopingTween : public ::testing::Test {
protected:
    // The time scale is global, so it is put back here even when a test stops early while it is 0.
    // Otherwise the next test would start with frozen time.
    ~LoopingTween() override { eng::Time::SetTimeScale(1); }
    // The game time from now until `done` holds; the test fails when it never does.
    float Until(const std::function<bool()>& done, int maxFrames = 90) {
        // The wait is measured in game time, not in frames. The default limit of 90 frames is 3 s
        // at kFrame. When it runs out the test is marked as failed but goes on, and the time spent
        // so far is returned.
        const float start = eng::Time::GameTime();
        EXPECT_TRUE(engine.RunUntil(done, maxFrames));
        return eng::Time::GameTime() - start;
    }
    eng::test::TestEngine engine;
};

TEST_F(LoopingTween, TheAlphaPulseFadesHoldsAndJumpsBack) {
    eng::SceneObject* object = eng::SceneObject::Create("Pulse");
    // The object is inactive while its components are added and their fields set, because
    // activation starts the tween. The start colour is expected right after SetActive(true),
    // before any frame has run.
    object->SetActive(false);
    auto* image = object->AddComponent<eng::Image>();
    auto* pulse = object->AddComponent<TweenAlpha>();
    pulse->m_StartColor = {1, 1, 1, 1};
    pulse->m_EndAlpha = {1, 0, 0, 0};
    object->SetActive(true);
    EXPECT_EQ(image->color, pulse->m_StartColor);
    const eng::Color end = pulse->m_EndAlpha;
    // The comparison is exact, so the fade has to land on the end colour itself and not merely
    // come near it.
    const float reached = Until([&] { return image->color == end; });
    EXPECT_NEAR(reached, 0.5f, kLate);
    // This measures how long the end colour stays. About 0.5 s of fade plus 0.5 s of hold make one
    // cycle of 1 s.
    const float held = Until([&] { return !(image->color == end); });
    EXPECT_NEAR(reached + held, 1.0f, kLate);
    EXPECT_EQ(image->color, pulse->m_StartColor);  // jumped back, fading again
    // Three frames are 0.1 s of a 0.5 s fade, so alpha must lie strictly between its two ends.
    engine.RunFrames(3);
    EXPECT_LT(image->color.a, 1);
    EXPECT_GT(image->color.a, 0);
}

TEST_F(LoopingTween, ThePositionSlideSwingsOrJumpsBack) {
    struct Case {
        const char* what;
        bool back;
        float atFrom;  // when it is at `from` again
        float atEndAfterwards;
    };
    // Both rows expect the same times, since a stay lasts as long as a way back. The cases differ
    // only in what x does between 0.5 s and 1 s.
    const Case cases[] = {
        {"with the way back", true, 1.0f, 1.5f},
        {"without it, a stay and a jump", false, 1.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SceneObject* object = eng::SceneObject::Create("Arrow");
        object->SetActive(false);
        auto* slide = object->AddComponent<TweenPosition>();
        slide->Init({0, 0, 0}, {10, 0, 0}, 0.5f);
        slide->m_bEnableBack = c.back;
        object->SetActive(true);
        const auto x = [object] { return object->GetTransform().LocalPosition().x; };
        const float atEnd = Until([&] { return x() == 10; });
        EXPECT_NEAR(atEnd, 0.5f, kLate);
        // Six frames are 0.2 s, well inside the second half of the cycle, where a returning slide
        // has left 10 and a staying one has not.
        engine.RunFrames(6);
        if (c.back) {
            EXPECT_LT(x(), 10);  // on its way back
        } else {
            EXPECT_EQ(x(), 10);  // staying
        }
        // The legs are added up from activation: about 0.5 s to the end, 0.2 s of frames and 0.3 s
        // more give 1 s. Each wait may end late, so the tolerance is doubled to 0.1 s.
        const float atFrom = Until([&] { return x() == 0; });
        EXPECT_NEAR(atEnd + 6 * kFrame + atFrom, c.atFrom, 2 * kLate);
        const float again = Until([&] { return x() == 10; });
        EXPECT_NEAR(atEnd + 6 * kFrame + atFrom + again, c.atEndAfterwards, 2 * kLate);
        eng::SceneObject::Destroy(object);
    }
}

TEST_F(LoopingTween, DeactivationMidGrowthPutsTheStartScaleBack) {
    eng::SceneObject* object = eng::SceneObject::Create("Grow");
    object->SetActive(false);
    auto* grow = object->AddComponent<TweenScale>();
    grow->StartScale = {1, 1, 1};
    grow->EndScale = {2, 2, 2};
    // The delay of 0.2 s equals six frames, so the first six leave the scale at 1 and the next six
    // show growth.
    grow->m_delaytime = 0.2f;
    object->SetActive(true);
    engine.RunFrames(6);  // the delay: no growth yet
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1);
    engine.RunFrames(6);
    EXPECT_GT(object->GetTransform().LocalScale().x, 1);
    object->SetActive(false);
    EXPECT_EQ(object->GetTransform().LocalScale(), grow->StartScale);
    // More frames on the inactive object prove that no leftover step of the tween writes the scale
    // again.
    engine.RunFrames(10);
    EXPECT_EQ(object->GetTransform().LocalScale(), grow->StartScale);
}

TEST_F(LoopingTween, ATimeScaleOfZeroFreezesAllThree) {
    eng::SceneObject* object = eng::SceneObject::Create("All");
    object->SetActive(false);
    auto* image = object->AddComponent<eng::Image>();
    object->AddComponent<TweenAlpha>();
    object->AddComponent<TweenPosition>()->Init({0, 0, 0}, {10, 0, 0}, 0.5f);
    auto* grow = object->AddComponent<TweenScale>();
    grow->EndScale = {2, 2, 2};
    object->SetActive(true);
    // Five frames are about 0.17 s, which leaves the pulse and the slide in the middle of their
    // 0.5 s runs when time stops.
    engine.RunFrames(5);
    eng::Time::SetTimeScale(0);
    const eng::Color color = image->color;
    const eng::Vector3 position = object->GetTransform().LocalPosition();
    const eng::Vector3 scale = object->GetTransform().LocalScale();
    engine.RunFrames(60);
    EXPECT_EQ(image->color, color);
    EXPECT_EQ(object->GetTransform().LocalPosition(), position);
    EXPECT_EQ(object->GetTransform().LocalScale(), scale);
    eng::Time::SetTimeScale(1);
    // Growth goes on as soon as time runs again, so the zero scale paused the tween and did not
    // end it.
    engine.RunFrames(2);
    EXPECT_NE(object->GetTransform().LocalScale(), scale);
}

}  // namespace
}  // namespace kit::test

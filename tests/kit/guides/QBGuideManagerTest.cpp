// The tutorial guide from its shipped template under a canvas tagged "Canvas_UI": the tip's arrow
// by type and its blinking, the finger strokes, the hand and touch hints, the upper blocker of
// the highlight area, the dragging hand's frames, and where Create puts the guide.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/KitFixture.h"
#include "kit/guides/QBGuideCircle.h"
#include "kit/guides/QBGuideManager.h"

namespace kit::test {
namespace {

// Drives the tutorial guide through its public calls over simulated frames and checks what is
// shown, where, and at what game time. The fixture boots the kit, builds a canvas and creates the
// guide beneath it; the tests then start a hint and step the engine until a condition holds. Times
// are compared with a tolerance of whole frames, because a state can be observed only once per
// frame. The last test wires up a separate circle component by hand instead of using the guide's
// own.
constexpr float kFrame = 1.0f / 30;
// Every wait ends on the first frame at or past its time, so a chain of waits may run a frame
// late now and then.
constexpr float kLate = 3 * kFrame;

class Guide : public KitFixture {
protected:
    // The canvas needs its tag before Create is called, since without a parent argument Create
    // looks for that tag. EXPECT is used because the ASSERT macros return from the function, which
    // a constructor doesn't allow.
    Guide() {
        Boot();
        canvasUI = eng::SceneObject::Create("Canvas");
        canvasUI->SetTag("Canvas_UI");
        canvasUI->AddComponent<eng::UiRect>();
        canvasUI->AddComponent<eng::Canvas>();
        guide = QBGuideManager::Create();
        EXPECT_NE(guide, nullptr);
        engine.RunFrames(1);
    }
    // The game time from now until `done` holds; the test fails when it never does.
    float Until(const std::function<bool()>& done, int maxFrames = 200) {
        // The predicate is called as frames pass, so callers also use it to record changes. On a
        // timeout the failure is not fatal and the time spent so far is still returned.
        const float start = eng::Time::GameTime();
        EXPECT_TRUE(engine.RunUntil(done, maxFrames));
        return eng::Time::GameTime() - start;
    }
    // A reference whose object is gone counts as hidden. ActiveSelf is the object's own flag, so a
    // hidden parent doesn't change the answer.
    static bool Shown(const eng::Ref<eng::SceneObject>& object) {
        return object && object->ActiveSelf();
    }

    eng::SceneObject* canvasUI = nullptr;
    QBGuideManager* guide = nullptr;
};

TEST_F(Guide, TheArrowSitsOnItsSideSlidingTowardTheTarget) {
    struct Case {
        const char* what;
        GuideArrowType type;
        eng::Vector3 end;
        eng::Vector3 from;
        float rotation;
    };
    // The arrow starts 140 units out and stops 80 out, a slide of 60 toward the tip. The rotation
    // turns its upward direction to the target: for Up, 180 degrees turns (0, 1) into (0, -1),
    // pointing down from above.
    const Case cases[] = {
        {"left", GuideArrowType::Left, {-80, 0, 0}, {-140, 0, 0}, -90},
        {"right", GuideArrowType::Right, {80, 0, 0}, {140, 0, 0}, 90},
        {"up", GuideArrowType::Up, {0, 80, 0}, {0, 140, 0}, 180},
        {"down", GuideArrowType::Down, {0, -80, 0}, {0, -140, 0}, 0},
    };
    const eng::Vector3 tip = guide->GetTransform().Position();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        guide->ShowTip(tip, c.type);
        TweenPosition& arrow = *guide->targetArrow;
        EXPECT_EQ(arrow.end, c.end);
        EXPECT_EQ(arrow.from, c.from);
        EXPECT_FLOAT_EQ(arrow.move_time, 0.5f);
        // Compares rotated direction vectors, not angles, because one rotation can be written as
        // -90 or 270 degrees.
        const eng::Vector3 points = arrow.GetTransform().LocalRotation() * eng::Vector3{0, 1, 0};
        const eng::Vector3 expected =
            eng::Quaternion::Euler({0, 0, c.rotation}) * eng::Vector3{0, 1, 0};
        EXPECT_NEAR(points.x, expected.x, 1e-4f);
        EXPECT_NEAR(points.y, expected.y, 1e-4f);
        EXPECT_TRUE(Shown(arrow.Owner()));
        EXPECT_FALSE(Shown(guide->targetCircle));  // it appears a moment later
        engine.RunFrames(20);
        // By now the circle has appeared but may be in the dark half of a blink, so up to 16
        // further frames are allowed for it to show.
        EXPECT_TRUE(Shown(guide->targetCircle) ||
                    engine.RunUntil([&] { return Shown(guide->targetCircle); }, 16));
        // Clears the tip so that the next row again starts with a hidden circle.
        guide->HideTip();
    }
}

TEST_F(Guide, TheDefaultTipBlinksAndEndsFourAndAQuarterSecondsAfterTheCall) {
    guide->ShowTip(guide->GetTransform().Position(), GuideArrowType::Up);
    const float appears = Until([&] { return Shown(guide->targetCircle); });
    EXPECT_NEAR(appears, 0.25f, kFrame);
    int flips = 0;
    // Starts as true because the wait above ended with the circle shown.
    bool was = true;
    // Blinks are half a second apart: from 0.25 s, eight steps end at 4.25 s. The odd flips hide
    // the circle and the even ones show it, so seven can be seen and the circle is dark before the
    // last step.
    const float ends = Until([&] {
        const bool now = Shown(guide->targetCircle);
        if (now != was) ++flips;
        was = now;
        return !Shown(guide->targetArrow->Owner());
    });
    EXPECT_NEAR(appears + ends, 4.25f, kLate);
    // The eighth flip shows the circle in the step that hides the whole tip.
    EXPECT_EQ(flips, 7);
    EXPECT_FALSE(Shown(guide->targetCircle));
}

TEST_F(Guide, ATipOfNoCountBlinksUntilHiddenAndMayComeWithoutItsArrow) {
    guide->SetArrowEnable(false);
    guide->SetTipPosition(guide->GetTransform().Position(), GuideArrowType::Left);
    // Zero means no limit. The 180 frames that follow are about six seconds, well past the 4.25 s
    // at which a default tip would have ended.
    guide->ShowTip(0);
    engine.RunFrames(30 * 6);
    EXPECT_FALSE(Shown(guide->targetArrow->Owner()));
    const bool now = Shown(guide->targetCircle);
    EXPECT_TRUE(engine.RunUntil([&] { return Shown(guide->targetCircle) != now; }, 16));
    guide->HideTip();
    // About a second, long enough for another blink to bring the circle back if hiding had not
    // stopped it.
    engine.RunFrames(30);
    EXPECT_FALSE(Shown(guide->targetCircle));
}

TEST_F(Guide, TheFingerStrokesThreeTimesThenHides) {
    const eng::Vector3 a{-100, 0, 0}, b{100, 0, 0};
    guide->ShowFinger(a, b, false);
    eng::SceneObject& finger = *guide->targetFinger;
    std::vector<float> strokes;  // when it is put back at the start, shown
    const float begin = eng::Time::GameTime();
    // A value no position takes, standing for "not shown", so a finger that reappears at the start
    // counts as a new stroke.
    float last = 1e9f;
    const float hides = Until([&] {
        const float x = finger.GetTransform().Position().x;
        // Exact comparison works because the finger is placed on the start point itself; the check
        // on last counts several frames spent there as one stroke.
        if (finger.ActiveSelf() && x == a.x && last != a.x)
            strokes.push_back(eng::Time::GameTime() - begin);
        last = finger.ActiveSelf() ? x : 1e9f;
        // The finger may still be hidden before its first stroke, so being hidden counts as the
        // end only after a stroke was seen.
        return !strokes.empty() && !finger.ActiveSelf();
    });
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_NEAR(strokes[0], 0.1f, kLate);
    EXPECT_NEAR(strokes[1] - strokes[0], 1.3f, kLate);
    EXPECT_NEAR(strokes[2] - strokes[1], 1.3f, kLate);
    EXPECT_NEAR(hides, 0.1f + 3 * 1.3f, kLate);

    guide->StartOnceFingerTip(a, b);
    EXPECT_TRUE(finger.ActiveSelf());
    const float atEnd = Until([&] { return finger.GetTransform().Position().x == b.x; });
    EXPECT_NEAR(atEnd, 0.8f, kLate);
    // The second wait carries on from where the first stopped, so the two add up: 0.8 s of
    // movement, then about 0.2 s before it hides.
    EXPECT_NEAR(atEnd + Until([&] { return !finger.ActiveSelf(); }), 1.0f, kLate);
}

TEST_F(Guide, HandAndTouchHintsShowWhatTheyAreAskedTo) {
    const eng::Vector3 at = guide->GetTransform().Position() + eng::Vector3{30, 40, 0};
    guide->ShowHandClick(at, false);
    EXPECT_TRUE(Shown(guide->m_HandClick));
    EXPECT_FALSE(Shown(guide->m_HandClickCircle));
    EXPECT_EQ(guide->m_HandClick->GetTransform().Position(), at);
    guide->ShowHandClick(at, true);
    EXPECT_TRUE(Shown(guide->m_HandClickCircle));

    guide->ToucPpointEnable = false;
    guide->ShowTouch(at, {200, 100});
    EXPECT_TRUE(Shown(guide->targetTouch));
    EXPECT_FALSE(guide->TouchPoint->Enabled());
    EXPECT_TRUE(guide->m_GuideArea->Owner()->ActiveSelf());
    guide->ShowMirrorTouch(at);
    EXPECT_TRUE(Shown(guide->targetMirrorTouch));

    guide->Stop();
    // The finger and circle were not asked for in this test; Stop must leave them hidden along
    // with the hints that were shown.
    for (const auto& hint : {guide->m_HandClick, guide->m_HandClickCircle, guide->targetTouch,
                             guide->targetMirrorTouch, guide->targetFinger, guide->targetCircle})
        EXPECT_FALSE(Shown(hint)) << hint->Name();
    EXPECT_FALSE(guide->m_GuideArea->Owner()->ActiveSelf());
}

TEST_F(Guide, TheUpperBlockerCoversEverythingAboveTheArea) {
    eng::Screen::SetSize(1536, 768);
    engine.RunFrames(1);
    guide->m_GuideArea->Owner()->SetActive(true);
    guide->m_GuideArea->SetArea({0, 100, 0}, {200, 100});
    // The window is 1536 x 768 (reference height 768); the area's top is 100 + 50 + 384.
    eng::UiRect& up = *guide->m_GuideArea->Collider_Up;
    // With the origin at the centre, the window's top is at 384 and the area's top at 100 + 50 =
    // 150, which leaves 384 - 150 = 234 to cover.
    EXPECT_EQ(up.SizeDelta(), (eng::Vector2{1536, 234}));
    // Measured from the area's centre: half the area, 50, plus half the blocker, 117, gives 167,
    // so the two edges meet without a gap.
    EXPECT_FLOAT_EQ(up.GetTransform().LocalPosition().y, (100 + 234) / 2.0f);
    EXPECT_EQ(guide->m_GuideArea->GetTransform().LocalPosition(), (eng::Vector3{0, 100, 0}));
    // The other three keep the template's layout.
    EXPECT_EQ(guide->m_GuideArea->Collider_Down->SizeDelta(), (eng::Vector2{4000, 600}));
    // The screen size is global and would carry over into later tests. The checks above are not
    // fatal, so this line is reached even when one fails.
    eng::Screen::SetSize(1920, 1080);
}

TEST_F(Guide, CreatePlacesTheGuideAndPicksItsCamera) {
    EXPECT_EQ(guide->Owner()->Parent(), canvasUI);
    EXPECT_EQ(guide->GetTransform().LocalScale(), (eng::Vector3{1, 1, 1}));

    eng::SceneObject* cameraObject = eng::SceneObject::Create("GuideCamera");
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    eng::SceneObject* panel = eng::SceneObject::Create("Panel");
    panel->AddComponent<eng::UiRect>();
    // The camera is set on the canvas before Create runs, because Create takes the guide's camera
    // from the parent it is given.
    panel->AddComponent<eng::Canvas>()->worldCamera = camera;
    QBGuideManager* placed = QBGuideManager::Create(&panel->GetTransform());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Owner()->Parent(), panel);
    EXPECT_EQ(placed->GuideCamera.Get(), camera);

    // The fixture's guide is a child of this canvas and goes with it, so it must not be used from
    // here on.
    eng::SceneObject::Destroy(canvasUI);
    engine.RunFrames(1);
    EXPECT_EQ(QBGuideManager::Create(), nullptr);
    EXPECT_TRUE(console.Contains(
        "QBGuideManager->Create: no parent given and no object tagged \"Canvas_UI\"."));
}

TEST_F(Guide, TheDragHandShowsEachFrameForATenthOfASecond) {
    QBGuideDrag& drag = *guide->Drag();
    drag.Play({-50, 0, 0}, {50, 0, 0}, false);
    eng::Image& hand = *drag.m_HandeImage;
    std::vector<std::string> frames;
    std::vector<float> at;
    const float begin = eng::Time::GameTime();
    // Until the hand moves, after its frames.
    Until([&] {
        const std::string name = hand.sprite ? hand.sprite->Name() : "";
        // Notes a sprite only when it differs from the last one noted, so a frame shown for
        // several engine frames is listed once, with the time it first appeared. The sprite named
        // "hand" is not one of the counted frames.
        if (name != "hand" && (frames.empty() || frames.back() != name)) {
            frames.push_back(name);
            at.push_back(eng::Time::GameTime() - begin);
        }
        return hand.GetTransform().Position().x > -50;
    });
    ASSERT_EQ(frames, (std::vector<std::string>{"hand_0", "hand_1", "hand_2"}));
    EXPECT_NEAR(at[0], 0.1f, kLate);
    EXPECT_NEAR(at[1] - at[0], 0.1f, kLate);
    EXPECT_NEAR(at[2] - at[1], 0.1f, kLate);
    drag.Stop();
    EXPECT_FALSE(drag.Owner()->ActiveSelf());
}

TEST_F(Guide, TheStandAloneCircleHidesBeforeItShowsAgain) {
    eng::SceneObject* holder = eng::SceneObject::Create("Tip", canvasUI);
    eng::SceneObject* circle = eng::SceneObject::Create("Circle", holder);
    eng::SceneObject* arrow = eng::SceneObject::Create("Arrow", holder);
    // Both start hidden, so the first wait below really sees the circle being shown.
    circle->SetActive(false);
    arrow->SetActive(false);
    auto* tip = holder->AddComponent<QBGuideCircle>();
    tip->targetCircle = circle;
    tip->targetArrow = arrow->AddComponent<TweenPosition>();
    tip->ShowTip(holder->GetTransform().Position(), GuideArrowType::Right);
    Until([&] { return circle->ActiveSelf(); });
    // Called while the first tip is still running, so it must restart the timing: a quarter second
    // to appear, then two half-second blinks, 1.0 s in all, before the arrow goes.
    tip->ShowTip(2);  // hidden at once, shown again a quarter second later
    EXPECT_FALSE(circle->ActiveSelf());
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_NEAR(Until([&] { return circle->ActiveSelf(); }), 0.25f, kLate);
    EXPECT_NEAR(Until([&] { return !arrow->ActiveSelf(); }), 1.0f, kLate);
    EXPECT_FALSE(circle->ActiveSelf());
}

}  // namespace
}  // namespace kit::test

// The loading screen: the bar's displayed value, the panel's fades and bar runs and their timing,
// and the scene transition that makes and removes the panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/UiRect.h"
#include "game/core/common/UIFullScreenTransition.h"
#include "game/core/common/UIImageProgressBar.h"
#include "game/core/common/UISceneTransition.h"

namespace game::test {
namespace {

constexpr float kEps = 1e-3f;

TEST(UIImageProgressBarTest, ShowsTheProgressWithinItsValueRange) {
    eng::test::TestEngine engine;
    struct Case {
        const char* what;
        eng::ImageType type;
        float progress;
        float shown;
    };
    const Case cases[] = {
        {"filled, half way", eng::ImageType::Filled, 0.5f, 0.5f},
        {"filled, full", eng::ImageType::Filled, 1, 0.9f},
        {"filled, past the end is clamped", eng::ImageType::Filled, 3, 0.9f},
        {"simple: the right edge moves", eng::ImageType::Simple, 1, 0.9f},
        {"simple, at 0", eng::ImageType::Simple, 0, 0.1f},
    };
    for (const Case& c : cases) {
        eng::SceneObject* object = eng::SceneObject::Create("Bar");
        eng::UiRect* rect = object->AddComponent<eng::UiRect>();
        // The starting anchor and the fill of 0.25 below differ from the values expected of the
        // property that has to move, so a bar that wrote nothing would fail.
        rect->SetAnchorMax({0.5f, 0.7f});
        auto* image = object->AddComponent<eng::Image>();
        image->type = c.type;
        image->SetFillAmount(0.25f);
        auto* bar = object->AddComponent<UIImageProgressBar>();
        bar->SetValueImage(image);
        bar->SetValueRange({0.1f, 0.9f});
        engine.RunFrames(1);
        bar->SetProgress(c.progress);
        // Read before the next frame, to show that a simple image's fill amount is left alone
        // while its anchor is updated.
        const float fillBefore = image->FillAmount();
        engine.RunFrames(1);
        if (c.type == eng::ImageType::Filled) {
            EXPECT_NEAR(image->FillAmount(), c.shown, kEps) << c.what;
            // Each image type must move only its own property: the anchor stays put for a filled
            // bar, and for a simple one the anchor's y does.
            EXPECT_EQ(rect->AnchorMax().x, 0.5f) << c.what;
        } else {
            EXPECT_NEAR(rect->AnchorMax().x, c.shown, kEps) << c.what;
            EXPECT_EQ(rect->AnchorMax().y, 0.7f) << c.what;
            EXPECT_EQ(image->FillAmount(), fillBefore) << c.what;
        }
        eng::SceneObject::Destroy(object);
    }
}

// The panel's template: a content group and a filled bar.
const char* const kPanel = R"({"name": "Loading", "components": [
  {"type": "game::UIFullScreenTransition",
   "fields": {"_contentGroup": {"ref": "content#eng::CanvasGroup"},
              "_progressBar": {"ref": "bar#game::UIImageProgressBar"}}}],
  "children": [
    {"id": "content", "name": "Content", "components": [{"type": "eng::CanvasGroup"}],
     "children": [
       {"id": "bar", "name": "Bar", "components": [
         {"type": "eng::UiRect"},
         {"type": "eng::Image", "fields": {"type": 3}},
         {"type": "game::UIImageProgressBar"}]}]}]})";

// The panel with more fields of its transition component.
std::string PanelWith(const std::string& fields) {
    // The new members go right before the first "_contentGroup" key, which lies in the transition
    // component's fields. `fields` must be a non-empty list of JSON members without a trailing
    // comma, since the separator is added here. If the key were renamed in the template, find
    // would return npos and insert would throw.
    std::string panel = kPanel;
    panel.insert(panel.find("\"_contentGroup\""), fields + ", ");
    return panel;
}

class SceneTransition : public ::testing::Test {
protected:
    // The templates are written before the engine starts on their folder. This is why the engine
    // is an optional: it can't be built until the content is in place.
    SceneTransition() {
        content.Write("Resources/UI/Loading.tmpl.json", kPanel);
        content.Write("Resources/UI/Zero.tmpl.json",
                      PanelWith(R"("_bgTweenTime": 0, "_progressTweenTime": 0)"));
        content.Write("Resources/UI/Negative.tmpl.json",
                      PanelWith(R"("_bgTweenTime": -1, "_progressTweenTime": -2)"));
        engine.emplace(content.Path());
        transition = eng::SceneObject::Create("Switch")->AddComponent<UISceneTransition>();
        transition->SetTransitionPrefab(eng::Resources::Load<eng::ObjectTemplate>("UI/Loading"));
        // With both ends of the range equal, the progress reached on the way in can only be 0.5,
        // so the tests can expect an exact value.
        transition->SetInProgressRange({0.5f, 0.5f});
    }
    // The time scale is global, so a test that pauses the game would otherwise leave it paused for
    // the tests after it.
    ~SceneTransition() override { eng::Time::SetTimeScale(1); }
    // Runs frames until the flag is set; the game time it took.
    float TimeUntil(const bool& flag) {
        // Unscaled time goes on at time scale 0, so the same measurement works for the paused
        // test. The flag comes in by reference because the caller's end action sets it while the
        // frames run.
        const float start = eng::Time::UnscaledTime();
        EXPECT_TRUE(engine->RunUntil([&] { return flag; }, 300));
        return eng::Time::UnscaledTime() - start;
    }

    // Declared before the engine, so the content is still there while the engine shuts down.
    eng::test::TestContent content;
    std::optional<eng::test::TestEngine> engine;
    UISceneTransition* transition = nullptr;
};

// The two directions mirror each other: on the way in the panel fades in before the bar runs, on
// the way out the bar finishes before the panel fades. Each takes 0.2 + 0.5 = 0.7 s, and the end
// action comes after both steps.
TEST_F(SceneTransition, InAndOutRunFadesAndBarAtTheirPace) {
    bool in = false;
    transition->TransitionIn([&] { in = true; });
    UIFullScreenTransition* panel = transition->Transition();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Owner()->GetTransform().Parent(), &transition->GetTransform());
    EXPECT_EQ(panel->InProgress(), 0.5f);
    // No frame has run yet: the panel exists as soon as TransitionIn returns, but starts fully
    // transparent.
    EXPECT_EQ(panel->ContentGroup()->alpha, 0);
    EXPECT_NEAR(TimeUntil(in), 0.7f, 0.05f) << "0.2 s fade and 0.5 s of bar";
    EXPECT_EQ(panel->ContentGroup()->alpha, 1);
    EXPECT_NEAR(panel->ProgressBar()->Progress(), 0.5f, kEps);

    bool out = false;
    transition->TransitionOut([&] { out = true; });
    EXPECT_NEAR(TimeUntil(out), 0.7f, 0.05f) << "0.5 s of bar and 0.2 s fade";
    EXPECT_EQ(transition->Transition(), nullptr);
    // Transition() is already null when the end action has run, but the object leaves the
    // hierarchy only with the next frame.
    engine->RunFrames(1);
    EXPECT_EQ(transition->GetTransform().ChildCount(), 0u) << "the panel is gone";
}

// Fade and bar have to run on unscaled time; on scaled time they would stand still at scale 0 and
// the flag would never be set.
TEST_F(SceneTransition, ThePanelMovesWhileTheGameIsPaused) {
    eng::Time::SetTimeScale(0);
    bool in = false;
    transition->TransitionIn([&] { in = true; });
    EXPECT_NEAR(TimeUntil(in), 0.7f, 0.05f);
}

// With no panel to fade, the end action still has to run, or a caller waiting for it would be
// stuck. No panel may be made just to be removed.
TEST_F(SceneTransition, OutWithoutInEndsAtOnce) {
    bool out = false;
    transition->TransitionOut([&] { out = true; });
    engine->RunFrames(1);
    EXPECT_TRUE(out);
    EXPECT_EQ(transition->GetTransform().ChildCount(), 0u);
}

// The tween replaced here is the content fade. After three frames the 0.2 s fade in is still under
// way, and the new one takes over the same alpha.
TEST_F(SceneTransition, ANewBarTweenCancelsTheRunningOne) {
    bool in = false;
    transition->TransitionIn([&] { in = true; });
    UIFullScreenTransition* panel = transition->Transition();
    engine->RunFrames(3);
    bool replaced = false;
    panel->TweenContent(0.5f, 0.1f, [&] { replaced = true; });
    // Longer than the 0.7 s a whole way in takes, so a fade that survived would by now have set
    // `in` and brought alpha to 1 instead of 0.5.
    engine->RunSeconds(1.5f);
    EXPECT_TRUE(replaced);
    EXPECT_FALSE(in) << "the cancelled fade never ran its end action";
    EXPECT_NEAR(panel->ContentGroup()->alpha, 0.5f, kEps);
}

// A length of zero or less must jump to the target value and still run the end action, rather than
// divide by the length or wait forever.
TEST_F(SceneTransition, FadesAndBarRunsOfNoLengthEndAtOnce) {
    struct Case {
        const char* what;
        const char* panel;
    };
    const Case cases[] = {{"zero times", "UI/Zero"}, {"negative times", "UI/Negative"}};
    for (const Case& c : cases) {
        // The cases share one transition. Each ends with a completed way out, so the next
        // TransitionIn makes its panel from the template set here.
        transition->SetTransitionPrefab(eng::Resources::Load<eng::ObjectTemplate>(c.panel));
        bool in = false;
        transition->TransitionIn([&] { in = true; });
        engine->RunFrames(2);
        ASSERT_TRUE(in) << c.what;
        UIFullScreenTransition* shown = transition->Transition();
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->ContentGroup()->alpha, 1) << c.what;
        EXPECT_FLOAT_EQ(shown->ProgressBar()->Progress(), 0.5f) << c.what;
        int ended = 0;
        shown->TweenContent(0.3f, 0, [&] { ++ended; });
        shown->TweenProgressBar(0.8f, -1, [&] { ++ended; });
        // No frame runs between the tween calls and this check, so both end actions must have run
        // before the calls returned.
        EXPECT_EQ(ended, 2) << c.what << ": within the call";
        EXPECT_FLOAT_EQ(shown->ContentGroup()->alpha, 0.3f) << c.what;
        EXPECT_FLOAT_EQ(shown->ProgressBar()->Progress(), 0.8f) << c.what;
        bool out = false;
        transition->TransitionOut([&] { out = true; });
        engine->RunFrames(2);
        EXPECT_TRUE(out) << c.what;
        EXPECT_EQ(transition->Transition(), nullptr) << c.what;
    }
}

}  // namespace
}  // namespace game::test

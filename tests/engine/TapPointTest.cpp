// Taps on objects of the 3-D world: the driver and the input script touch the centre of the
// collider's bounds as the front-most camera sees it, or say what is in the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/InputScript.h"
#include "engine/gfx/Camera.h"
#include "engine/phys/BoxCollider.h"
#include "engine/phys/Physics.h"
#include "engine/phys/SphereCollider.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/UiFixture.h"

namespace {

// Notes the object under each new finger, through the camera, as a game's touch code would.
class TouchProbe : public eng::Behaviour {
public:
    eng::Camera* camera = nullptr;
    std::vector<std::string> touched;
    void Tick() override {
        for (const eng::Touch& touch : eng::Input::Touches()) {
            // A finger is noted in the frame it goes down; later phases of the same touch would
            // add it again.
            if (touch.phase != eng::TouchPhase::Began) continue;
            const auto hit = eng::Physics::Raycast(
                camera->ScreenPointToRay({touch.position.x, touch.position.y, 0}));
            touched.push_back(hit ? hit->collider->Owner()->Name() : "nothing");
        }
    }
};

// A camera at the origin looking along +z, at a box 10 units ahead and off to the right.
class WorldTap : public ui_test::UiFixture {
protected:
    WorldTap() {
        camera = eng::SceneObject::Create("Camera")->AddComponent<eng::Camera>();
        box = eng::SceneObject::Create("Box");
        box->GetTransform().SetPosition({2, 1, 10});
        // Moves the collider's centre to x = 2 + 0.5 = 2.5, away from the object's own position,
        // so aiming at the one or the other makes a difference.
        box->AddComponent<eng::BoxCollider>()->center = {0.5f, 0, 0};
        probe = eng::SceneObject::Create("Probe")->AddComponent<TouchProbe>();
        probe->camera = camera;
    }

    eng::Camera* camera = nullptr;
    eng::SceneObject* box = nullptr;
    TouchProbe* probe = nullptr;
    eng::test::ConsoleCapture console;
};

TEST_F(WorldTap, TheDriverAndTheScriptTouchTheCentreOfTheCollider) {
    ASSERT_TRUE(engine.TapObject("Box"));
    const eng::InputScript::Read read =
        eng::InputScript::Parse(R"({"events": [{"frame": 0, "type": "tap", "path": "Box"}]})");
    ASSERT_TRUE(read.script) << read.error;
    // Runs the script for its whole length. The probe then has two entries, one from the driver
    // and one from the script.
    const auto replay = read.script->Run(engine.GetEngine(), read.script->Length());
    EXPECT_TRUE(replay.ok) << replay.error;
    EXPECT_EQ(probe->touched, (std::vector<std::string>{"Box", "Box"}));
}

TEST_F(WorldTap, WhatIsInTheWayIsNamedAndNothingIsTouched) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* error;
    };
    // Ball sits at half of (2.5, 1, 10), the collider's centre, and so right on the line from the
    // camera at the origin. The mask case clears bit 0, the layer the box was left on. The last
    // case puts the box at z = -10 while the camera looks along +z.
    const Case cases[] = {
        {"a collider in front",
         [] {
             eng::SceneObject* ball = eng::SceneObject::Create("Ball");
             ball->GetTransform().SetPosition({1.25f, 0.5f, 5});
             ball->AddComponent<eng::SphereCollider>();
         },
         "\"Ball\" is hit before \"Box\""},
        {"UI over it",
         [] {
             eng::Canvas* canvas = ui_test::MakeCanvas("Hud");
             ui_test::MakeElement("Cover", canvas->Owner(), {}, {4000, 4000});
         },
         "\"Cover\" is hit before \"Box\""},
        {"no camera takes its layer", [this] { camera->eventMask = ~(1 << 0); },
         "no camera sees the centre of \"Box\""},
        {"behind the camera",
         [this] {
             box->GetTransform().SetPosition({0, 0, -10});
         },
         "no camera sees the centre of \"Box\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // Drops the messages of the case before, so that they cannot satisfy this check.
        console.Clear();
        EXPECT_FALSE(engine.TapObject("Box"));
        EXPECT_TRUE(console.Contains(c.error));
        // The probe is not reset between cases, so a stray touch from an earlier case would show
        // here too.
        EXPECT_TRUE(probe->touched.empty());
        for (const char* name : {"Ball", "Hud"})
            if (eng::SceneObject* o = engine.GetWorld().FindByName(name))
                eng::SceneObject::Destroy(o);
        // -1 has all bits set, so the camera takes every layer again.
        camera->eventMask = -1;
        box->GetTransform().SetPosition({2, 1, 10});
        // Lets the destruction take effect; without this frame Ball or Hud could still be in the
        // way in the next case.
        engine.RunFrames(1);
    }
}

}  // namespace

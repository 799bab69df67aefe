// The small tools: position setters, seeded ranges, the real-time wait, the spinner, grey tints,
// the shader switch, enumeration descriptions and the grid record.
#include <gtest/gtest.h>

#include <set>

#include "engine/Behaviour.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Shader.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "kit/base/QBDark.h"
#include "kit/base/QBEnum.h"
#include "kit/base/QBEulerAngles.h"
#include "kit/base/QBGridExtensions.h"
#include "kit/base/QBPosition.h"
#include "kit/base/QBRotate.h"
#include "kit/base/QBShader.h"
#include "kit/base/QBTransformExtensions.h"
#include "kit/base/QBWait.h"
#include "kit/tools/QBRandom.h"
#include "kit/tools/QBTool.h"

namespace kit {
namespace {

// Silver has the value 1, and that number, not the name, appears in the message about missing
// descriptions.
enum class Medal { Gold, Silver, Bronze };

class SmallTools : public ::testing::Test {
protected:
    // The parent stands at world x = 10, so world and local positions differ and a setter that
    // mixed them up would give another number. Each call builds a new pair, which keeps the cases
    // apart.
    eng::Transform& At(eng::Vector3 local) {
        auto* parent = eng::SceneObject::Create("Parent");
        parent->GetTransform().SetPosition({10, 0, 0});
        auto* object = eng::SceneObject::Create("Object");
        object->GetTransform().SetParent(&parent->GetTransform(), false);
        object->GetTransform().SetLocalPosition(local);
        return object->GetTransform();
    }
    // The tolerance absorbs float rounding from the parent's offset and from turning angles into a
    // rotation and back.
    static void ExpectNear(eng::Vector3 a, eng::Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    }

    // Members are constructed in this order and destroyed in reverse, so the capture is in place
    // before the engine starts and until after it has stopped.
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
};

// Each case starts at local (1, 2, 3), which is world (11, 2, 3). Setting world x to 12 gives
// local 12 - 10 = 2, where a local setter would give 12. The additions count from the start
// values: x is 1 + 2 = 3.
TEST_F(SmallTools, BothSetterFamiliesMoveOneComponentWorldOrLocal) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*edit)(eng::Transform&);
        eng::Vector3 local;
    };
    const Case cases[] = {
        {"SetLocal_Y", [](eng::Transform& t) { QBPosition::SetLocal_Y(t, 5); }, {1, 5, 3}},
        {"Add_X", [](eng::Transform& t) { QBTransformExtensions::Add_X(t, 2); }, {3, 2, 3}},
        {"Set_X is world", [](eng::Transform& t) { QBPosition::Set_X(t, 12); }, {2, 2, 3}},
        {"AddLocal",
         [](eng::Transform& t) {
             QBTransformExtensions::AddLocal(t, {1, 1, 1});
         },
         {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Transform& t = At({1, 2, 3});
        c.edit(t);
        ExpectNear(t.LocalPosition(), c.local);
    }
    eng::Transform& t = At({0, 0, 0});
    // The parent is never rotated, so world and local angles agree here.
    QBEulerAngles::Set_Z(t, 30);
    ExpectNear(t.LocalEulerAngles(), {0, 0, 30});
}

TEST_F(SmallTools, ChildRemovalTakesInactiveChildrenOnlyInTheTransformForm) {
    for (bool transformForm : {true, false}) {
        SCOPED_TRACE(transformForm ? "QBTransformExtensions" : "QBTool");
        auto* parent = eng::SceneObject::Create("Parent");
        for (bool active : {true, false}) {
            auto* child = eng::SceneObject::Create(active ? "Active" : "Inactive");
            child->GetTransform().SetParent(&parent->GetTransform(), false);
            child->SetActive(active);
        }
        if (transformForm) {
            QBTransformExtensions::RemoveAllChildren(parent->GetTransform());
        } else {
            QBTool::RemoveAllChildren(*parent);
        }
        // The children are counted after a frame, so a removal that takes effect at the end of the
        // frame is included. Of one active and one inactive child, the transform form leaves none
        // and the QBTool form leaves the inactive one.
        engine.RunFrames(1);
        EXPECT_EQ(parent->GetTransform().Children().size(), transformForm ? 0u : 1u);
    }
}

// The integer range leaves out its upper bound: Range(0, 2) gives 0 or 1. Equal bounds give that
// bound, and the float range may reach both ends.
TEST_F(SmallTools, RangesStayInsideTheirBoundsAndRepeatFromTheEngineSeedInVirtualTime) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(QBRandom::Range(3, 3), 3);
        seen.insert(QBRandom::Range(0, 2));
        const float f = QBRandom::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
        EXPECT_GE(QBRandom::Range(), 0);
    }
    // Both values must have turned up. The chance that 200 even draws miss one of them is far too
    // small to matter.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    // The same seed before each draw must give the same number, which shows that QBRandom takes
    // its values from the engine's generator. The wide range makes a chance match very unlikely.
    eng::Random::Seed(42);
    const int first = QBRandom::Range(0, 1000000);
    eng::Random::Seed(42);
    EXPECT_EQ(QBRandom::Range(0, 1000000), first);
}

// Runs one wait and notes the real time at which it ended.
class Waiter : public eng::Behaviour {
public:
    float seconds = 0;
    // Negative while the wait is still running, as real time is never below 0.
    float endedAt = -1;
    void OnStarted() override {
        // The waiter is passed as a parameter and not captured. A coroutine keeps copies of its
        // parameters, while captures live in the lambda object, which is a temporary and is gone
        // at the end of this statement.
        StartRoutine([](Waiter* self) -> eng::Routine {
            co_yield QBWait(self->seconds);
            self->endedAt = eng::Time::RealTimeSinceStartup();
        }(this));
    }
};

TEST_F(SmallTools, ARealTimeWaitEndsWhileTheGameIsPausedAndResetEndsItAtOnce) {
    eng::Time::SetTimeScale(0);
    auto* waiter = eng::SceneObject::Create("Waiter")->AddComponent<Waiter>();
    // Setting this after AddComponent is early enough, because OnStarted reads it only once the
    // component starts.
    waiter->seconds = 1;
    engine.RunSeconds(0.5f);
    EXPECT_LT(waiter->endedAt, 0);
    engine.RunSeconds(0.6f);
    // The two runs add up to 1.1 s, just past the wait. The end is noted as time since start-up,
    // so a 1 s wait can't end before 1.
    EXPECT_GE(waiter->endedAt, 1);
    eng::Time::SetTimeScale(1);

    // These waits are asked directly, without a routine. Reset ends one that had 10 s to go, and a
    // wait of 0 s is over from the start.
    QBWait wait(10);
    EXPECT_TRUE(wait.KeepWaiting());
    wait.Reset();
    EXPECT_FALSE(wait.Current());
    EXPECT_FALSE(QBWait(0).KeepWaiting());
}

// At 90 degrees per second, one second is a quarter turn: about x it takes +z to -y, about y to
// +x, and about z it leaves +z in place. With all three on, an unmoved +z shows that x and y were
// left out.
TEST_F(SmallTools, TheSpinnerTurnsAboutItsChosenAxesAndAboutZAloneWhenAllAreOn) {
    struct Case {
        const char* what;
        bool x, y, z;
        eng::Vector3 forward;  // where the local +z axis points after one second
    };
    const Case cases[] = {
        {"x", true, false, false, {0, -1, 0}},
        {"all three: z only", true, true, true, {0, 0, 1}},
        {"y", false, true, false, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rotate = eng::SceneObject::Create("Spinner")->AddComponent<QBRotate>();
        rotate->speed = 90;
        rotate->m_Rotate_X = c.x;
        rotate->m_Rotate_Y = c.y;
        rotate->m_Rotate_Z = c.z;
        engine.RunSeconds(1);
        const eng::Vector3 forward =
            rotate->Owner()->GetTransform().LocalRotation() * eng::Vector3{0, 0, 1};
        // At 30 frames per second one frame turns 3 degrees, which moves the tip by about 0.05, so
        // the tolerance allows for a frame more or less.
        EXPECT_NEAR(forward.x, c.forward.x, 0.06f);
        EXPECT_NEAR(forward.y, c.forward.y, 0.06f);
        EXPECT_NEAR(forward.z, c.forward.z, 0.06f);
        // Removed so that a finished spinner doesn't keep turning during the next case.
        eng::SceneObject::Destroy(rotate->Owner());
    }
}

TEST_F(SmallTools, GreyTintsShaderSwitchesAndGridRecords) {
    auto* image = eng::SceneObject::Create("Image")->AddComponent<eng::Image>();
    // The alpha differs from 1 so that the check shows the tint replacing the three colours and
    // leaving the alpha alone.
    image->color = {1, 0, 0, 0.25f};
    QBDark::SetImage(image->Owner(), 128);
    EXPECT_EQ(image->color, (eng::Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 0.25f}));
    // The cast gives the null pointer a type, which settles the overload. The call has to return
    // without an object to tint.
    QBDark::SetImage(static_cast<eng::SceneObject*>(nullptr), 1);

    auto* renderer = eng::SceneObject::Create("Mesh")->AddComponent<eng::MeshRenderer>();
    auto material = std::make_shared<eng::Material>(eng::Shader::Find("Standard"));
    renderer->SetSharedMaterial(material);
    // The switch is made on the shared material itself, so it can be read back through the pointer
    // held here.
    QBShader::Set(renderer, QBShaderType::Transparent_Half);
    EXPECT_EQ(material->GetShader(), eng::Shader::Find("CUSTOM/Toon/Transparent (Queue Deferred)"));
    // Neither this value nor a null renderer may change anything, so the same shader is expected
    // again.
    QBShader::Set(renderer, QBShaderType{7});
    QBShader::Set(nullptr, QBShaderType::Transparent_All);
    EXPECT_EQ(material->GetShader(), eng::Shader::Find("CUSTOM/Toon/Transparent (Queue Deferred)"));

    auto* grid = eng::SceneObject::Create("Grid")->AddComponent<eng::GridLayout>();
    // The record lists padding, cell size and spacing in this order. The numbers differ so that a
    // swapped field would show.
    QBGridExtensions::SetInfo(*grid, {{1, 2, 3, 4}, {50, 60}, {5, 6}});
    EXPECT_EQ(grid->Padding(), (eng::UiPadding{1, 2, 3, 4}));
    EXPECT_EQ(grid->CellSize(), (eng::Vector2{50, 60}));
    EXPECT_EQ(grid->Spacing(), (eng::Vector2{5, 6}));
}

TEST_F(SmallTools, EnumDescriptionsAreFoundByMemberAndAMissIsLogged) {
    foundation::EnumDescs<Medal>::Attach(Medal::Gold, {"first", "gold"});
    EXPECT_EQ(QBEnum::Get(Medal::Gold, 1), "gold");
    struct Case {
        const char* what;
        Medal medal;
        int index;
        const char* logged;
    };
    const Case cases[] = {
        {"no descriptions", Medal::Silver, 0, "Can not found such desc for field `1`"},
        {"past the list", Medal::Gold, 2, "has no desc [2]"},
        {"negative index", Medal::Gold, -1, "has no desc [-1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message from an earlier row could satisfy the check. A miss returns
        // empty text, and the log tells the reasons apart.
        console.Clear();
        EXPECT_EQ(QBEnum::Get(c.medal, c.index), "");
        EXPECT_TRUE(console.Contains(c.logged));
    }
}

}  // namespace
}  // namespace kit

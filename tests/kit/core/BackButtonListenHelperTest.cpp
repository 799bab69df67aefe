// The back-key helper: when it starts listening, and whether it takes the key for its owner.
#include <gtest/gtest.h>

#include "kernel/CountingBackListener.h"
#include "kit/KitFixture.h"
#include "kit/core/BackButtonListenHelper.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kit::test {
namespace {

// Stands in for a window with a close button. It always counts as shown, so whether it holds the
// key is the one thing that varies, and the number of closes is the visible result.
class Owner : public eng::Behaviour, public IBackButtonOwner {
public:
    // Static, so a value set by one test would reach the next; the fixture sets it back to true
    // each time.
    static inline bool held = true;
    int closes = 0;
    bool IsShowed() override { return true; }
    bool IsBackButtonHeld() override { return held; }
    void TriggerCloseButton() override { ++closes; }
};

// Sees in its Tick, after every first-frame start, whether the helper listens.
class Probe : public eng::Behaviour {
public:
    BackButtonListenHelper* helper = nullptr;
    std::vector<bool> seen;
    void Tick() override { seen.push_back(helper->IsListening()); }
};

class ListenHelper : public KitFixture {
protected:
    ListenHelper() {
        // The component types and their bases are registered before Boot(), so they are known to
        // the registry when the tests add them to objects.
        meta::Registry::Global().Type<Owner>("test::Owner").Base<eng::Behaviour>();
        meta::Registry::Global().Type<Probe>("test::Probe").Base<eng::Behaviour>();
        meta::Registry::Global()
            .Type<kernel::test::CountingBackListener>("test::SceneListener")
            .Base<eng::Behaviour>()
            .Implements<kernel::IBackButtonListener>();
        Owner::held = true;
        Boot();
    }
    // The object is inactive while it is put together, so the helper does not come to life before
    // its start point is set. Activating it first would let the helper register with the default
    // point. The probe gets its helper pointer in the same quiet phase, as its Tick() uses it
    // unchecked.
    BackButtonListenHelper* Make(BackButtonListenHelper::ListenStartPoint point) {
        eng::SceneObject* object = eng::SceneObject::Create("Alert");
        object->SetActive(false);
        owner = object->AddComponent<Owner>();
        auto* helper = object->AddComponent<BackButtonListenHelper>();
        meta::Json fields = {{"_listenStartPoint", static_cast<int>(point)}};
        SetField(*helper, fields);
        probe = object->AddComponent<Probe>();
        probe->helper = helper;
        object->SetActive(true);
        return helper;
    }
    // Writes the field through the type's registered description, from JSON, and not through a
    // setter.
    static void SetField(BackButtonListenHelper& helper, const meta::Json& fields) {
        meta::ReadContext context;
        meta::Registry::Global().Find<BackButtonListenHelper>()->ReadFields(&helper, fields,
                                                                            context);
    }
    Owner* owner = nullptr;
    Probe* probe = nullptr;
};

// Three looks at each helper: right after activation, in the probe's Tick() during the first
// frame, and after that frame. The first two tell the start points apart; by the third the helper
// listens in every case.
TEST_F(ListenHelper, EachStartPointSubscribesAtItsMoment) {
    using Point = BackButtonListenHelper::ListenStartPoint;
    struct Case {
        const char* what;
        Point point;
        bool atRegister;
        bool duringFirstFrame;
    };
    const Case cases[] = {
        {"on register", Point::OnRegister, true, true},
        {"on start", Point::OnStart, false, true},
        {"after start: at the end of the first frame", Point::AfterStart, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackButtonListenHelper* helper = Make(c.point);
        EXPECT_EQ(helper->IsListening(), c.atRegister);
        engine.RunFrames(1);
        // Exactly one tick must have been recorded, or the entry read next might not belong to the
        // first frame.
        ASSERT_EQ(probe->seen.size(), 1u);
        EXPECT_EQ(probe->seen[0], c.duringFirstFrame);
        EXPECT_TRUE(helper->IsListening());
        // The frame after this lets the destruction take effect, so no helper or probe of this
        // case is left for the next one.
        eng::SceneObject::Destroy(helper->Owner());
        engine.RunFrames(1);
    }
}

// The scene listener is there to catch a press that the owner lets through.
TEST_F(ListenHelper, AnOwnerThatDoesNotHoldTheKeyLetsItPass) {
    auto& scene =
        *eng::SceneObject::Create("Scene")->AddComponent<kernel::test::CountingBackListener>();
    backKey->AddListener(&scene);
    Make(BackButtonListenHelper::ListenStartPoint::OnRegister);
    struct Case {
        const char* what;
        bool held;
        // Both counts are totals over the cases, as owner and scene listener are shared: the
        // second press leaves closes at 1 and raises scenePresses to 1.
        int closes;
        int scenePresses;
    };
    const Case cases[] = {{"held: the owner closes", true, 1, 0},
                          {"not held: the scene gets it", false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Owner::held = c.held;
        engine.PressBack();
        engine.RunFrames(2);
        EXPECT_EQ(owner->closes, c.closes);
        EXPECT_EQ(scene.presses, c.scenePresses);
    }
    // Undoes the AddListener() above, so the back key does not keep a pointer to a listener of a
    // finished test.
    backKey->RemoveListener(&scene);
}

}  // namespace
}  // namespace kit::test

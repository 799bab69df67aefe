// The touch switch's holds: touch is off while the switch is set off or any hold lives, and giving
// a hold back ends that hold only.
#include <gtest/gtest.h>

#include <optional>

#include "kit/KitFixture.h"
#include "kit/core/TouchOffHold.h"

namespace kit::test {
namespace {

// Checks when touch is on by taking and giving back holds in a booted kit and reading the
// controller after each step. Holds and the plain switch act independently: both must allow touch
// before it reads as on. Holds are move-only in effect, so the second test follows one through a
// move, an assignment and the loss of its controller.
class TouchHolds : public KitFixture {
protected:
    TouchHolds() { Boot(); }
};

TEST_F(TouchHolds, TouchIsOnOnlyWhenNoHoldLivesAndTheSwitchIsOn) {
    enum class Step { TakeA, TakeB, GiveA, GiveB, SwitchOn, SwitchOff };
    struct Case {
        const char* what;
        Step step;
        bool touchOn;
    };
    // The rows run in order on shared state, so moving one changes what later rows mean. The
    // repeated release of the first hold comes while the second still lives: counted twice, it
    // would turn touch on too early.
    const Case cases[] = {
        {"a first hold", Step::TakeA, false},
        {"a second hold", Step::TakeB, false},
        {"the first given back", Step::GiveA, false},
        {"the switch set on under a hold", Step::SwitchOn, false},
        {"the first given back again", Step::GiveA, false},
        {"the last hold given back", Step::GiveB, true},
        {"the switch set off", Step::SwitchOff, false},
        {"a hold taken under the switch", Step::TakeA, false},
        {"that hold given back under the switch", Step::GiveA, false},
        {"the switch set on", Step::SwitchOn, true},
    };
    // Optional, so a hold can be ended by destroying it as well as by calling Release.
    std::optional<TouchOffHold> a, b;
    for (const Case& c : cases) {
        switch (c.step) {
            case Step::TakeA:
                a = TouchOffHold::Take();
                break;
            case Step::TakeB:
                b = TouchOffHold::Take();
                break;
            case Step::GiveA:
                a->Release();
                break;
            case Step::GiveB:
                b.reset();  // by its end
                break;
            case Step::SwitchOn:
                QuibMainController::SetTouchEnable(true);
                break;
            case Step::SwitchOff:
                QuibMainController::SetTouchEnable(false);
                break;
        }
        EXPECT_EQ(QuibMainController::TouchEnable(), c.touchOn) << c.what;
    }
}

TEST_F(TouchHolds, AMovedHoldIsGivenBackOnceAndAHoldOutlivingItsControllerIsHarmless) {
    TouchOffHold first = TouchOffHold::Take();
    TouchOffHold second = std::move(first);
    EXPECT_FALSE(first.Holds());
    // The moved-from hold owns nothing, so releasing it must leave the hold now in second alive.
    first.Release();
    EXPECT_FALSE(QuibMainController::TouchEnable());
    // Take runs before the assignment, so two holds live briefly; unless the old one is given
    // back, touch would stay off after the next Release.
    second = TouchOffHold::Take();  // the moved-in hold gives its own back first
    second.Release();
    EXPECT_TRUE(QuibMainController::TouchEnable());
    TouchOffHold last = TouchOffHold::Take();
    eng::SceneObject::Destroy(Controller().Owner());
    engine.RunFrames(1);
    last.Release();
    EXPECT_FALSE(last.Holds());
}

}  // namespace
}  // namespace kit::test

/*
 * Plays animator clips on panels shown by the modality manager and checks that the modal's state
 * follows the clips' events. The test engine runs the frames; the opening and closing clips call a
 * completion method at their end, which moves the view on and, after a closing, lets the manager
 * drop the modal.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "presentation/modals/GameModalView.h"
#include "presentation/modals/ModalFixture.h"

namespace presentation::test {
namespace {

using States = AppModalView::States;

class ModalAnimationTest : public ModalFixture {
protected:
    // Reads the view on each check, so it suits a handle that keeps its view. The end of a close
    // is awaited through the manager instead, as the handle has no view after it.
    bool RunUntilState(const Handle& handle, States state) {
        return engine.RunUntil([&] { return handle->AppModalView()->State() == state; }, 30);
    }
};

TEST_F(ModalAnimationTest, AnAnimatedModalOpensAndClosesWhenItsAnimationsEnd) {
    const Handle handle = Show("Panels/Animated");
    EXPECT_EQ(handle->AppModalView()->State(), States::Opening);
    ASSERT_TRUE(RunUntilState(handle, States::Open));
    handle->Close();
    EXPECT_EQ(handle->AppModalView()->State(), States::Closing);
    EXPECT_TRUE(manager->IsModalPresent());
    EXPECT_TRUE(engine.RunUntil([&] { return !manager->IsModalPresent(); }, 30));
    EXPECT_EQ(Take().back(), "Animated: CloseCompleteEvent");
}

TEST_F(ModalAnimationTest, AModalCoveredInMidOpeningRestartsItsOpeningWhenItReturns) {
    const Handle covered = Show("Panels/Animated");
    engine.RunFrames(2);
    const Handle front = Show("Panels/Plain");
    // Ten frames are more than the six the opening clip needs: a covered panel whose animation
    // went on would be Open by now.
    engine.RunFrames(10);
    EXPECT_EQ(covered->AppModalView()->State(), States::Opening);
    front->Close();
    EXPECT_TRUE(RunUntilState(covered, States::Open));
}

TEST_F(ModalAnimationTest, AGameModalViewAnimatesAroundItsModalView) {
    const Handle handle = Show("Panels/GameModal");
    auto* panel = handle->AppModalView()->Owner();
    auto* gameModal = panel->GetComponent<GameModalView>();
    auto* animator = panel->GetComponent<eng::Animator>();
    EXPECT_EQ(gameModal->ViewContext(), &Main());
    engine.RunFrames(2);
    EXPECT_TRUE(animator->CurrentState().IsName("shown"));

    // Closed through the game modal view, which plays its clip first; closing the plain modal view
    // directly would end the modal in one step.
    gameModal->Close();
    engine.RunFrames(2);
    // The modal view stays open while the closing animation plays; its last event closes it.
    EXPECT_TRUE(animator->CurrentState().IsName("closing"));
    EXPECT_EQ(handle->AppModalView()->State(), States::Open);
    EXPECT_TRUE(engine.RunUntil([&] { return !manager->IsModalPresent(); }, 30));
    EXPECT_EQ(Take(), (Journal{"GameModal: data d", "GameModal: OpenEvent",
                               "GameModal: OpenCompleteEvent", "GameModal: CloseCompleteEvent"}));
}

}  // namespace
}  // namespace presentation::test

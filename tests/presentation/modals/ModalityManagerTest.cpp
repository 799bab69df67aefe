/*
 * Checks how the modality manager orders several modals: one in front, covered ones stacked behind
 * it, and others queued until their turn. The two flags given to Show decide between stack and
 * queue. Closing the front modal brings back a covered one or opens the next in the queue, and the
 * mask goes when none is left. Tests that loop over cases close their modals and run a frame, so
 * the next case starts with an empty manager.
 */
#include <gtest/gtest.h>

#include "presentation/modals/ModalFixture.h"

namespace presentation::test {
namespace {

using kernel::IModalMaskType;

class ModalityManagerTest : public ModalFixture {
protected:
    // False for a handle without a view, such as a queued or closed one, as well as for a covered
    // panel, which has a view but is inactive.
    static bool Visible(const Handle& handle) {
        AppModalView* view = handle->AppModalView();
        return view && view->Owner()->ActiveSelf();
    }
    // Closes through the view, as a panel closing itself would, so the manager has to learn of it
    // from the view's events. The handle must have a view, so a queued one cannot be closed this
    // way.
    static void Close(const Handle& handle) { handle->AppModalView()->Close(); }
};

TEST_F(ModalityManagerTest, TheFirstModalOpensUnderTheModalsCanvasBehindTheMask) {
    const Handle plain = Show("Panels/Plain");
    ASSERT_TRUE(Visible(plain));
    EXPECT_EQ(plain->AppModalView()->Owner()->Parent(), modalsCanvas->Owner());
    EXPECT_TRUE(manager->IsModalPresent());
    EXPECT_EQ(manager->ModalName(), "Plain");
    EXPECT_TRUE(MaskShown());
    Close(plain);
    EXPECT_FALSE(manager->IsModalPresent());
    EXPECT_EQ(manager->ModalName(), "");
    EXPECT_FALSE(MaskShown());
}

TEST_F(ModalityManagerTest, AModalAddedOverAnotherIsQueuedOrCoversIt) {
    struct Case {
        const char* what;
        bool isOverriding, isStacking;
        bool secondOpens;      // at once, rather than after the first
        bool firstStaysShown;  // while the second is in front
    };
    // With neither flag Other waits: Plain stays in front, and closing Plain opens Other. With one
    // flag, whichever it is, Other opens over a hidden Plain, and closing Other shows Plain again.
    // With both, Plain also stays visible behind Other.
    const Case cases[] = {
        {"neither: queued until the first closes", false, false, false, true},
        {"overriding: the first is hidden and stacked", true, false, true, false},
        {"stacking alone: the same", false, true, true, false},
        {"both: stacked and left visible", true, true, true, true},
    };
    for (const Case& c : cases) {
        const Handle first = Show("Panels/Plain");
        const Handle second = Show("Panels/Other", c.isOverriding, c.isStacking);
        EXPECT_EQ(Visible(second), c.secondOpens) << c.what;
        EXPECT_EQ(Visible(first), c.firstStaysShown) << c.what;
        EXPECT_EQ(manager->ModalName(), c.secondOpens ? "Other" : "Plain") << c.what;
        // Closes whichever modal is in front, so that the other one has to take its place.
        Close(c.secondOpens ? second : first);
        // The covered one comes back; the queued one opens.
        const Handle left = c.secondOpens ? first : second;
        EXPECT_TRUE(Visible(left)) << c.what;
        EXPECT_EQ(manager->ModalName(), c.secondOpens ? "Plain" : "Other") << c.what;
        // The mask stays while one modal follows another and goes with the last.
        EXPECT_TRUE(MaskShown()) << c.what;
        Close(left);
        EXPECT_FALSE(manager->IsModalPresent()) << c.what;
        EXPECT_FALSE(MaskShown()) << c.what;
        engine.RunFrames(1);
    }
}

TEST_F(ModalityManagerTest, QueuedModalsOpenOneAfterAnotherInTheOrderAdded) {
    const Handle shown = Show("Panels/Plain");
    const Handle a = Show("Panels/Other", false, false);
    const Handle b = Show("Panels/Third", false, false);
    Take();
    Close(shown);
    EXPECT_TRUE(Visible(a));
    // A queued handle makes no panel until its turn comes.
    EXPECT_FALSE(b->AppModalView());
    Close(a);
    EXPECT_TRUE(Visible(b));
    // Each panel gets its data and opens after the close of the one before, so no two of them
    // overlap.
    EXPECT_EQ(Take(), (Journal{"Plain: CloseCompleteEvent", "Other: data d", "Other: OpenEvent",
                               "Other: OpenCompleteEvent", "Other: CloseCompleteEvent",
                               "Third: data d", "Third: OpenEvent", "Third: OpenCompleteEvent"}));
}

TEST_F(ModalityManagerTest, OnlyTheFirstModalsMaskTypeDecidesTheMask) {
    struct Case {
        const char* what;
        IModalMaskType first;
        bool shown;
    };
    const Case cases[] = {
        {"masked", IModalMaskType::Masked, true},
        {"closed by a tap outside", IModalMaskType::CloseOnOutSideTap, true},
        {"not masked", IModalMaskType::NonMasked, false},
    };
    for (const Case& c : cases) {
        const Handle first = PathHandle("Panels/Plain", "d", c.first);
        manager->Add(first, true, false);
        // With nothing else present, the first modal's type alone turns the mask on or off.
        EXPECT_EQ(MaskShown(), c.shown) << c.what;
        // A later modal leaves the mask as it is, whatever its own type.
        const Handle second = PathHandle(
            "Panels/Other", "d", c.shown ? IModalMaskType::NonMasked : IModalMaskType::Masked);
        manager->Add(second, true, false);
        EXPECT_EQ(MaskShown(), c.shown) << c.what;
        Close(second);
        // Returning to the first modal does not settle the mask anew: it is still shown for Masked
        // and still hidden for NonMasked.
        EXPECT_EQ(MaskShown(), c.shown) << c.what;
        Close(first);
        EXPECT_FALSE(MaskShown()) << c.what;
        engine.RunFrames(1);
    }
}

TEST_F(ModalityManagerTest, ATapOnTheMaskClosesOnlyAModalThatAsksForIt) {
    for (const IModalMaskType type : {IModalMaskType::Masked, IModalMaskType::CloseOnOutSideTap}) {
        const Handle handle = PathHandle("Panels/Plain", "d", type);
        manager->Add(handle, true, false);
        engine.RunFrames(1);
        // The mask is shown for both types, so the tap lands in both passes and the type alone
        // decides what it does.
        ASSERT_TRUE(engine.TapObject("kernel/ModalsCanvas/Mask"));
        const bool closes = type == IModalMaskType::CloseOnOutSideTap;
        EXPECT_EQ(manager->IsModalPresent(), !closes);
        EXPECT_EQ(MaskShown(), !closes);
        // A Masked modal survives the tap and has to be closed here, or the next pass would add
        // its modal over it.
        if (!closes) Close(handle);
        engine.RunFrames(1);
    }
}

TEST_F(ModalityManagerTest, ACoveredModalThatClosesItselfLeavesTheStack) {
    const Handle covered = Show("Panels/Plain");
    const Handle front = Show("Panels/Other");
    // The covered modal leaves from behind: Other stays in front, and the later close of Other
    // must not bring Plain back.
    Close(covered);
    EXPECT_FALSE(covered->AppModalView());  // destroyed by the manager
    EXPECT_EQ(manager->ModalName(), "Other");
    // The modal that brought the mask up is gone, yet the mask stays as long as another modal is
    // present.
    EXPECT_TRUE(MaskShown());
    Close(front);
    EXPECT_FALSE(manager->IsModalPresent());
    EXPECT_FALSE(MaskShown());
}

TEST_F(ModalityManagerTest, CloseAllModalsDestroysTheCoveredOnesAndDropsTheQueued) {
    pool->AddToPool("Panels/Plain", 1);
    const Handle pooled = Show("Panels/Plain");
    // A raw pointer will do here, as the pool keeps the instance. The panel made for the next
    // handle is destroyed, so it is watched through a Ref.
    eng::SceneObject* pooledPanel = pooled->AppModalView()->Owner();
    const Handle created = Show("Panels/Animated");
    const eng::Ref<eng::SceneObject> createdPanel = created->AppModalView()->Owner();
    const Handle front = Show("Panels/Other");
    const Handle queued = Show("Panels/Third", false, false);
    // At this point Plain and Animated are covered, Other is in front and Third is queued.
    // Animated is still in its opening, and that must not hold up the closing.
    manager->CloseAllModals();

    EXPECT_FALSE(manager->IsModalPresent());
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(queued->AppModalView());
    // The pooled panel is back in the pool at once, whereas the destruction of the other is
    // checked after a frame.
    EXPECT_FALSE(pool->IsInstanceAllocated(pooledPanel));
    engine.RunFrames(1);
    EXPECT_FALSE(createdPanel);
    // The pooled panel went back closed: the next showing opens it again.
    const Handle again = Show("Panels/Plain");
    EXPECT_EQ(again->AppModalView()->Owner(), pooledPanel);
    EXPECT_EQ(again->AppModalView()->State(), AppModalView::States::Open);
}

}  // namespace
}  // namespace presentation::test

// Item buttons with the game's lock state: the per-group rewarded-video unlocks, the click on a
// locked, priced or level-locked item, and the video's unlock. A main controller with a screen
// mask and an ad-gate double stands in for the kit's, over the rules engine of the start module.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/anim/AnimClip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/ui/Graphic.h"
#include "game/RulesFixture.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/common/SimpleClickGuide.h"
#include "kernel/services/null/NullPresentationServices.h"
#include "kit/core/IQuibAdsControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"

namespace game::test {
namespace {

using State = kit::QuibLockableStateControl::LabelState;
using kit::QuibLockType;

// Stands in for the ads control and only keeps the requests. No video finishes by itself: a test
// clears `requesting` and calls OnRvReleased() on the button to play the completion.
class AdGate : public eng::Behaviour, public kit::IQuibAdsControl {
public:
    bool ready = true;
    bool requesting = false;
    std::vector<kit::IQuibLockableStateControl*> requests;

    // Finishes at once: it calls `onDone` and ends without waiting for a frame, leaving the first
    // callback uncalled.
    eng::Routine ShowInterstitial(std::function<void()>, std::function<void()> onDone) override {
        onDone();
        co_return;
    }
    bool RVReady() override { return ready; }
    bool IsRVRequesting() override { return requesting; }
    // Accepts one request at a time. After a success `requesting` stays true, so further requests
    // are refused until the test clears it.
    bool RequesetRV(kit::IQuibLockableStateControl* control) override {
        if (!ready || requesting) return false;
        requests.push_back(control);
        requesting = true;
        return true;
    }
};

// Builds the smallest main controller the buttons can work with. Make() then creates a button
// whose lock state comes from the group model and the rules, and whose video requests end up in
// `gate`.
class ItemButtonTest : public RulesFixture {
protected:
    void SetUp() override {
        // The bindings come before the rules engine and the controller are created, so both find
        // them when they start.
        Main()
            .Injection()
            .Bind<kernel::IModalityManager>()
            .ToValue(static_cast<kernel::IModalityManager*>(&modals))
            .CrossContext();
        Game().Injection().Bind<kit::UpdateRvStatusSignal>().ToSingleton();
        Game().Injection().Bind<GroupItemStateModel>().ToSingleton();
        (void)Rules();
        eng::SceneObject* root = eng::SceneObject::Create("QuibMainController");
        gate = root->AddComponent<AdGate>();
        mask = eng::SceneObject::Create("ScreenMask", root);
        mask->SetActive(false);
        auto* controller = root->AddComponent<kit::QuibMainController>();
        // The controller gets its gate and mask before its first frame, so it never runs without
        // them.
        controller->adsControl = gate.Get();
        controller->m_ScreenMask = mask.Get();
        engine.RunFrames(1);
        ASSERT_EQ(kit::QuibMainController::Instance(), controller);
    }
    void TearDown() override {
        // The mask's parent is the controller's root, so destroying it removes controller, gate
        // and mask together. The check covers a SetUp that stopped before the mask existed, and
        // the frame lets the destruction finish.
        if (mask) eng::SceneObject::Destroy(mask->GetTransform().Parent()->Owner());
        engine.RunFrames(1);
    }

    static GroupItemStateModel& Model() {
        return *kit::QuibRoot::GetInstance<GroupItemStateModel>();
    }
    static kit::QuibLockableItemData Item(const char* id, QuibLockType type, int price = 0,
                                          int level = 0) {
        kit::QuibLockableItemData data;
        data.itemId = id;
        data.lockType = type;
        data.price = price;
        data.level = level;
        return data;
    }
    ButtonStateControl* Make(const kit::QuibLockableItemData& data) {
        eng::SceneObject* button = eng::SceneObject::Create(data.itemId);
        auto* control = button->AddComponent<ButtonStateControl>();
        // The loop runs over the addresses of the label fields, so each created object is stored
        // in the control itself. Every label has a text child.
        for (auto* label : {&control->m_GetFreeLabel, &control->m_LockLabel, &control->m_PriceLabel,
                            &control->m_LevelLabel}) {
            eng::SceneObject* object = eng::SceneObject::Create("Label", button);
            eng::SceneObject::Create("Text", object)->AddComponent<eng::Text>();
            *label = object;
        }
        // The level label gets a short clip that does not loop, so a test can see the shake play
        // when a level-locked item is clicked.
        auto* animation = control->m_LevelLabel->AddComponent<eng::ClipPlayer>();
        animation->SetDefaultClip(std::make_shared<eng::AnimClip>("level_shake", 0.2f, false));
        // The state is set up last, since the control picks one of the labels to show and they
        // must all exist by then.
        control->InitState(data, &Model());
        return control;
    }
    static bool Touch() { return kit::QuibMainController::TouchEnable(); }

    kernel::NullModalityManager modals;
    eng::Ref<AdGate> gate;
    eng::Ref<eng::SceneObject> mask;
};

// Unlocks belong to the group that is current when they are made. Leaving a group keeps them,
// ClearTempUnlockFlags() empties only the current group, and ClearAllGroupTempUnlockInfos()
// empties them all.
TEST_F(ItemButtonTest, UnlocksAreKeptPerGroupUntilTheMapForgetsThem) {
    GroupItemStateModel& model = Model();
    EXPECT_EQ(model.CurrGroupId(), "default");
    model.TempUnlockItem("a");
    model.SwitchGroup("Dressup", -1);
    EXPECT_FALSE(model.IsTempUnlocked("a")) << "another group";
    model.PurchaseItem("b");
    EXPECT_TRUE(model.IsItemPurchased("b"));
    EXPECT_TRUE(model.IsTempUnlocked("b")) << "owned means unlocked here";

    // An empty group name means "default", so this returns to the group in which "a" was unlocked.
    model.SwitchGroup("", 5);
    EXPECT_EQ(model.CurrGroupId(), "default");
    EXPECT_TRUE(model.IsTempUnlocked("a"));
    model.ClearTempUnlockFlags();
    EXPECT_FALSE(model.IsTempUnlocked("a")) << "the current group's flags";
    model.SwitchGroup("Dressup", -1);
    EXPECT_TRUE(model.IsTempUnlocked("b")) << "other groups keep theirs";

    // Back on the map, then the same entrance again: locked again.
    model.ClearAllGroupTempUnlockInfos();
    // Going to the map and back shows that the clearing lasts: entering "Dressup" again does not
    // bring back the purchase of "b".
    model.SwitchGroup("map", -1);
    model.SwitchGroup("Dressup", -1);
    EXPECT_FALSE(model.IsTempUnlocked("b"));
}

// The second argument of SwitchGroup() is the number of distinct unlocks that opens the whole
// group. With 3, the items a, a, b count as two and change nothing for "z"; c is the third and
// opens every item.
TEST_F(ItemButtonTest, AGroupWithAnUnlockAllCountOpensWhollyAtItsLastUnlock) {
    int refreshes = 0;
    auto signal = kit::QuibRoot::GetInstance<kit::UpdateRvStatusSignal>();
    signal->AddListener([&] { ++refreshes; }, this);
    GroupItemStateModel& model = Model();
    model.SwitchGroup("Dressup", 3);
    for (const char* id : {"a", "a", "b"}) model.TempUnlockItem(id);
    EXPECT_EQ(refreshes, 0) << "a second unlock of one item is no unlock";
    EXPECT_FALSE(model.IsTempUnlocked("z"));
    // Only the unlock that reaches the count dispatches the refresh signal. The later "d" goes
    // past it and must stay silent, so the counter remains at 1.
    model.TempUnlockItem("c");
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(model.IsTempUnlocked("z")) << "every item of the group";
    model.TempUnlockItem("d");
    EXPECT_EQ(refreshes, 1) << "the fourth dispatches nothing";
    model.SwitchGroup("Makeup", 3);
    EXPECT_FALSE(model.IsTempUnlocked("z"));
    // The listener refers to the local counter, so it has to be removed before the test function
    // returns.
    signal->RemoveListeners(this);
}

TEST_F(ItemButtonTest, LevelLocksCompareWithTheSeasonsTopLevelAndOnlyShakeTheirLabel) {
    // The top level here is 15. An item that needs exactly 15 is open, and one that needs 16 is
    // the first locked one.
    ButtonStateControl* open = Make(Item("level_15", QuibLockType::Level, 0, 15));
    EXPECT_EQ(open->CurrentLabelState(), State::None);
    ButtonStateControl* locked = Make(Item("level_16", QuibLockType::Level, 0, 16));
    ASSERT_EQ(locked->CurrentLabelState(), State::Level);

    // The click neither unlocks the item nor asks for a video. It plays the label's clip and turns
    // touch off for 0.35 s.
    locked->Work();
    EXPECT_TRUE(locked->m_LevelLabel->GetComponent<eng::ClipPlayer>()->IsPlaying());
    EXPECT_FALSE(Touch());
    EXPECT_TRUE(gate->requests.empty());
    // Nine frames make 0.3 s, still inside the 0.35 s; three more make 0.4 s, just past it.
    engine.RunFrames(9);  // 0.3 s
    EXPECT_FALSE(Touch());
    engine.RunFrames(3);
    EXPECT_TRUE(Touch()) << "back on after 0.35 s";
    EXPECT_EQ(locked->CurrentLabelState(), State::Level);

    // A button that goes away while touch is off still gives touch back.
    locked->Work();
    // The button is destroyed while its wait is still running. Touch is shared by the whole game,
    // so it would stay off if only the end of that wait gave it back.
    eng::SceneObject::Destroy(locked->Owner());
    engine.RunFrames(1);
    EXPECT_TRUE(Touch());
}

TEST_F(ItemButtonTest, AClickAsksForOneVideoAndItsCompletionUnlocksAndAppliesTheItem) {
    Model().SwitchGroup("Dressup", -1);
    // The price of 30 plays no part for this lock type: with a video ready, the button offers it
    // for free.
    ButtonStateControl* button = Make(Item("dress_1", QuibLockType::RV, 30));
    ASSERT_EQ(button->CurrentLabelState(), State::GetFree);
    std::vector<std::string> order;
    button->OnRvReleasedAction = [&] { order.push_back("action"); };
    // The state is checked inside the callback, because the button must already be unlocked when
    // the item is applied.
    button->OnReleased = [&] {
        order.push_back("released");
        EXPECT_EQ(button->CurrentLabelState(), State::None);
    };

    button->Work();
    button->Work();  // the request is still out
    ASSERT_EQ(gate->requests.size(), 1u);
    EXPECT_EQ(gate->requests[0]->GetRVKey(), "dress_1");

    // Plays the end of the video: the gate is free again and the button is told. The extra action
    // runs before the release callback.
    gate->requesting = false;
    button->OnRvReleased();
    EXPECT_EQ(order, (std::vector<std::string>{"action", "released"}));
    EXPECT_TRUE(Model().IsItemPurchased("dress_1"));
    EXPECT_NE(button->Owner()->GetTransform().Find("particle_getfree"), nullptr)
        << "the sparkle under the button";

    // Forgetting the unlocks and leaving the group does not by itself tell the button; the signal
    // makes it look at its state again.
    Model().ClearAllGroupTempUnlockInfos();
    Model().SwitchGroup("map", -1);
    kit::QuibRoot::GetInstance<kit::UpdateRvStatusSignal>()->Dispatch();
    EXPECT_EQ(button->CurrentLabelState(), State::GetFree) << "locked again off its group";
}

TEST_F(ItemButtonTest, PricedItemsAreRecordedAndLockedOnesWithoutAVideoDoNothing) {
    ButtonStateControl* priced = Make(Item("sticker_1", QuibLockType::Gold, 20));
    ASSERT_EQ(priced->CurrentLabelState(), State::Price);
    // For a priced item the click is the purchase: it is recorded in the model and the price label
    // goes away. A second Purchase() then returns false.
    priced->Work();
    EXPECT_EQ(priced->CurrentLabelState(), State::None);
    EXPECT_TRUE(Model().IsItemPurchased("sticker_1"));
    EXPECT_FALSE(priced->Purchase()) << "no longer priced";

    // The gate is made unready before the button is created, so its first state is Lock and not
    // GetFree.
    gate->ready = false;
    ButtonStateControl* locked = Make(Item("filter_1", QuibLockType::RV));
    ASSERT_EQ(locked->CurrentLabelState(), State::Lock);
    // Clicking must have no side effect at all: no request is sent, the state does not change and
    // touch stays on.
    locked->Work();
    EXPECT_TRUE(gate->requests.empty());
    EXPECT_TRUE(Touch());
    EXPECT_EQ(locked->CurrentLabelState(), State::Lock);
}

// The hint takes x and y from the point it is shown over but keeps its own depth, so a target at
// another depth does not move it in front of or behind its panel.
TEST_F(ItemButtonTest, TheTapHintShowsOverAPointAtItsOwnDepthAfterItsDelay) {
    eng::SceneObject* parent = eng::SceneObject::Create("Panel");
    SimpleClickGuide* guide = SimpleClickGuide::Create(parent);
    ASSERT_NE(guide, nullptr);
    eng::Transform& hand = guide->_entity->Owner()->GetTransform();
    // The depth of 7 differs from the target's -20, so the later check can tell which one was
    // kept.
    hand.SetPosition({0, 0, 7});
    engine.RunFrames(1);
    EXPECT_FALSE(guide->_entity->Owner()->ActiveSelf()) << "hidden at start";

    guide->Show({3, 4, -20}, 1.5f);
    EXPECT_TRUE(guide->IsShowing());
    EXPECT_TRUE(guide->_entity->Owner()->ActiveSelf());
    EXPECT_FLOAT_EQ(guide->_entity->StartDelay(), 1.5f);
    EXPECT_FLOAT_EQ(hand.Position().x, 3);
    EXPECT_FLOAT_EQ(hand.Position().y, 4);
    EXPECT_FLOAT_EQ(hand.Position().z, 7);

    guide->Hide();
    EXPECT_FALSE(guide->IsShowing());
    EXPECT_FALSE(guide->_entity->Owner()->ActiveSelf());

    // This hint is shown before its first frame. Its start normally hides the hand, and that must
    // not undo a Show() that came earlier.
    SimpleClickGuide* early = SimpleClickGuide::Create(parent);
    early->Show(0);
    engine.RunFrames(1);
    EXPECT_TRUE(early->_entity->Owner()->ActiveSelf()) << "shown before its start";
}

}  // namespace
}  // namespace game::test

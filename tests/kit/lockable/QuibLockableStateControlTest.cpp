// Item lock labels over a lock-state model of the shipped "quibDressState" row, with the ad-gate
// double answering whether a rewarded video is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/db/GameDbFixture.h"
#include "engine/EngineJson.h"
#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kernel/interfaces/IKitPublishing.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/lockable/ButtonStateData.h"
#include "kit/lockable/QuibLockableStateControl.h"
#include "kit/lockable/QuibLockableStateModel.h"
#include "meta/TypeBuilder.h"

namespace kit::test {
namespace {

using State = QuibLockableStateControl::LabelState;

// Builds item buttons with four labels each and checks which label the control shows for an item's
// lock, ownership and unlock state. The control gets its answers from a model bound in the kit, a
// static level and the ad gate's flags, so a test sets these before it makes the control.
// Analytics lines are collected in a list to be compared as text. Later tests follow a video
// unlock from tap to expiry and read the model's saved row from the database.
class DressState : public QuibLockableStateData {
public:
    std::string GetStateName() const override { return "quibDressState"; }
    // The caller holds only the base type, so each state class must hand out a fresh object of its
    // own type here.
    std::unique_ptr<QuibLockableStateData> Create() const override {
        return std::make_unique<DressState>();
    }
};

class DressModel : public QuibLockableStateModel<DressState> {
public:
    // Needs no arguments, so that the kit can create the model itself when the test binds it by
    // type.
    DressModel() : QuibLockableStateModel("DressModel") {}
};

class LevelControl : public QuibLockableStateControl {
public:
    // Static, because AddComponent creates the control and InitState already asks for the level. A
    // test can set it before any control exists.
    static inline int reached = 1;
    int GetGameLevel() override { return reached; }
};

struct Events : kernel::IKitAnalytics {
    std::vector<std::string> lines;
    void LogEvent(const std::string& name, const std::string& key,
                  const std::string& value) override {
        // One string holds the whole event, for example "Video_Available_Impression
        // Impression=dress_1".
        lines.push_back(name + " " + key + "=" + value);
    }
};

class LockLabels : public KitFixture {
protected:
    void SetUp() override {
        // These types belong to this file, so the registration in main does not include them. They
        // are registered before the binding and AddComponent use them.
        meta::Registry::Global().Type<DressModel>("test::DressModel");
        meta::Registry::Global()
            .Type<LevelControl>("test::LevelControl")
            .Base<QuibLockableStateControl>();
        // The static outlives a test, so a level left by an earlier one is put back to 1.
        LevelControl::reached = 1;
        Boot();
        // A fatal failure in SetUp keeps the test body from running, so Model() is not
        // dereferenced without a binding.
        ASSERT_NE(QuibRoot::Bind<DressModel>(), nullptr);
        ASSERT_NE(QuibRoot::BindValue<kernel::IKitAnalytics>(&events), nullptr);
    }
    // The kit holds a pointer to the member `events`. TearDown runs before the fixture's members
    // are destroyed, so the binding goes first.
    void TearDown() override { QuibRoot::Unbind<kernel::IKitAnalytics>(); }

    DressModel& Model() { return *QuibRoot::GetInstance<DressModel>(); }
    LevelControl* Make(const QuibLockableItemData& data) {
        eng::SceneObject* button = eng::SceneObject::Create("Item");
        auto* control = button->AddComponent<LevelControl>();
        for (auto* label : {&control->m_GetFreeLabel, &control->m_LockLabel, &control->m_PriceLabel,
                            &control->m_LevelLabel}) {
            // The text sits in a child of the label object, where Text() below looks for it.
            eng::SceneObject* object = eng::SceneObject::Create("Label", button);
            eng::SceneObject::Create("Text", object)->AddComponent<eng::Text>();
            *label = object;
        }
        // Comes last because it chooses the label to show and fills in its text, which needs all
        // four labels in place.
        control->InitState(data, &Model());
        return control;
    }
    // Every item has the id "dress_1", which the expected event lines and the model calls in the
    // tests rely on.
    static QuibLockableItemData Item(QuibLockType type, int price = 0, int level = 0) {
        QuibLockableItemData data;
        data.itemId = "dress_1";
        data.lockType = type;
        data.price = price;
        data.level = level;
        return data;
    }
    // Joins the names of all active labels, so a second label left on would read "free,lock" and
    // fail the comparison with a single name.
    static std::string Shown(const QuibLockableStateControl& c) {
        std::string shown;
        const std::pair<const char*, const eng::Ref<eng::SceneObject>*> labels[] = {
            {"free", &c.m_GetFreeLabel},
            {"lock", &c.m_LockLabel},
            {"price", &c.m_PriceLabel},
            {"level", &c.m_LevelLabel}};
        for (const auto& [name, label] : labels)
            if ((*label)->ActiveSelf()) shown += std::string(shown.empty() ? "" : ",") + name;
        return shown;
    }
    static std::string Text(const eng::Ref<eng::SceneObject>& label) {
        return label->GetComponentInChildren<eng::Text>(true)->text;
    }
    Events events;
};

TEST_F(LockLabels, EachLockAndOwnershipShowsItsOneLabel) {
    struct Case {
        const char* what;
        QuibLockableItemData data;
        bool owned, tempUnlocked, videoReady, asPurchased;
        int reached;
        State state;
        const char* shown;
        const char* event;
    };
    // Ownership beats both the video lock and the price. For an item unlocked by video with price
    // 5, asPurchased decides: true waives the price, false still asks for it. A level lock opens
    // on reaching the level itself, so 4 of 5 is locked and 5 of 5 is open.
    const Case cases[] = {
        {"owned", Item(QuibLockType::RV, 5), true, false, true, true, 1, State::None, "", ""},
        {"priced", Item(QuibLockType::Gold, 5), false, false, true, true, 1, State::Price, "price",
         ""},
        {"free", Item(QuibLockType::Non), false, false, true, true, 1, State::None, "", ""},
        {"video ready", Item(QuibLockType::RV), false, false, true, true, 1, State::GetFree, "free",
         "Video_Available_Impression Impression=dress_1"},
        {"no video", Item(QuibLockType::RV), false, false, false, true, 1, State::Lock, "lock",
         "Video_NOT_Available_Impression Impression=dress_1"},
        {"unlocked, price waived", Item(QuibLockType::RV, 5), false, true, true, true, 1,
         State::None, "", ""},
        {"unlocked, price kept", Item(QuibLockType::RV, 5), false, true, true, false, 1,
         State::Price, "price", ""},
        {"level 5 at 4", Item(QuibLockType::Level, 0, 5), false, false, true, true, 4, State::Level,
         "level", ""},
        {"level 5 at 5", Item(QuibLockType::Level, 0, 5), false, false, true, true, 5, State::None,
         "", ""},
    };
    for (const Case& c : cases) {
        // All cases share one model and one item id, so what the previous case bought or unlocked
        // is undone first.
        Model().ClearTempUnlockFlags();
        Model().RemovePurchaseItem("dress_1");
        if (c.owned) Model().PurchaseItem("dress_1");
        if (c.tempUnlocked) Model().TempUnlockItem("dress_1");
        // The gate and the level must be set before Make, since InitState reads them.
        AdGate::rvReady = c.videoReady;
        LevelControl::reached = c.reached;
        events.lines.clear();
        QuibLockableItemData data = c.data;
        data.tempUnlockAsPurchased = c.asPurchased;
        LevelControl* control = Make(data);
        EXPECT_EQ(control->CurrentLabelState(), c.state) << c.what;
        EXPECT_EQ(Shown(*control), c.shown) << c.what;
        EXPECT_EQ(events.lines.empty() ? std::string() : events.lines.back(), c.event) << c.what;
        if (c.state == State::Price) {
            EXPECT_EQ(Text(control->m_PriceLabel), "5") << c.what;
        }
        if (c.state == State::Level) {
            EXPECT_EQ(Text(control->m_LevelLabel), "5") << c.what;
        }
    }
}

TEST_F(LockLabels, ATapAsksForOneVideoAndItsSuccessUnlocksUntilTheReleasesExpire) {
    AdGate::rvReady = true;
    QuibLockableItemData data = Item(QuibLockType::RV);
    // Only the click event uses this key. The ad request below still carries the item id.
    data.flurryKey = "dress_blue";
    LevelControl* control = Make(data);
    int unlocked = 0;
    control->onTempUnlocked = [&] { ++unlocked; };
    // A video lock cannot be opened by buying.
    EXPECT_FALSE(control->Purchase());

    control->TryUnlock();
    control->TryUnlock();  // the first request is still pending
    ASSERT_EQ(AdGate::rvRequests.size(), 1u);
    EXPECT_EQ(AdGate::rvRequests[0]->GetRVKey(), "dress_1");
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(),
                         "Video_Available_Clicked Clicks=dress_blue"),
              1);

    // Plays the end of the ad by hand: the gate's pending flag is dropped, then the control is
    // told that the reward was given.
    AdGate::rvRequesting = false;
    control->OnRvReleased();
    EXPECT_EQ(control->CurrentLabelState(), State::None);
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(Model().IsItemPurchased("dress_1"));

    // The releases expire: every control hears of it and shows its lock again.
    Model().ClearTempUnlockFlags();
    // With no video ready the label becomes Lock instead of the GetFree it could show at the
    // start, so the control must have worked out its state afresh on the signal.
    AdGate::rvReady = false;
    QuibRoot::GetInstance<UpdateRvStatusSignal>()->Dispatch();
    EXPECT_EQ(control->CurrentLabelState(), State::Lock);
}

TEST_F(LockLabels, OwnedItemsAreSavedOnceAndSurviveAReload) {
    Model().PurchaseItem("a");
    Model().PurchaseItem("a");
    Model().PurchaseItems({"b", "b", "c"}, true);
    Model().TempUnlockItem("t");
    // Reads the row directly: each id appears once, and the unlocked "t" is not in it.
    EXPECT_EQ(dbtest::SqlText(files.Local(),
                              "SELECT state_data FROM state WHERE state_id = 'quibDressState'"),
              R"({"purchasedItemIds":["a","b","c"]})");
    // A second model, filled by injection from the saved row, stands for a restart.
    DressModel again;
    QuibRoot::Context()->Injection().Inject(again);
    EXPECT_TRUE(again.IsItemPurchased("c"));
    EXPECT_FALSE(again.IsTempUnlocked("t"));
    again.RemovePurchaseItem("b");
    again.RemovePurchaseItem("missing");
    EXPECT_EQ(again.GetState().purchasedItemIds, (std::vector<std::string>{"a", "c"}));

    // This is a process-wide instance, so it is emptied before use and again at the end for later
    // tests.
    ButtonStateData::Instance().Clear();
    ButtonStateData::Instance().AddRelease("k");
    ButtonStateData::Instance().AddRelease("k");
    EXPECT_EQ(ButtonStateData::Instance().m_ReleaseItemList.size(), 1u);
    ButtonStateData::Instance().Clear();
}

}  // namespace
}  // namespace kit::test

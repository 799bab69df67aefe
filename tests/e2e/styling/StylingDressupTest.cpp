// A dress-up visit end to end, past the first-time steps: the player puts on four items she
// does not wear, collects the stars (one tap, one drag across the rest), the bar fills and the
// rules state records the final star in one save, the final star flies in and the complete button
// leads back to the map with the items on. A second visit leaves by the back button with no star.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "e2e/support/StylingFixture.h"
#include "engine/ColorConversions.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "game/core/GameRoleModule.h"
#include "game/core/MakeupRoleData.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/rules/GLDStylingUnit.h"
#include "game/styling/dressup/DressupDressUnit.h"
#include "game/styling/scene/StylingFinalStar.h"
#include "game/styling/scene/StylingProgressControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibDressItemModelSet.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/tools/QBCharacterAnimation.h"

namespace game::test {
namespace {

using kit::QuibSceneID;

class StylingDressup : public StylingFixture {
protected:
    // The test dress scene "common": the shipped one with every item free, so that the
    // player can tap any of them.
    StylingDressup() {
        std::ifstream file(content.Path() / "Resources/asset_config/role_dress_common.json");
        nlohmann::json dress = nlohmann::json::parse(file);
        for (auto& scene : dress["sceneHolders"]) {
            for (auto& item : scene["itemHolders"]) {
                item.erase("lockType");
                item.erase("price");
            }
        }
        content.Write("Resources/asset_config/role_dress_common.json", dress.dump());
    }

    DressupDressUnit* Panel() const {
        return eng::World::Current().FindObjectOfType<DressupDressUnit>();
    }
    StylingProgressControl* Progress() const {
        return eng::World::Current().FindObjectOfType<StylingProgressControl>();
    }
    DressupUIItem* Item(const std::string& id) const {
        DressupDressUnit* panel = Panel();
        const auto found =
            panel ? panel->currItems.find(id) : decltype(panel->currItems)::iterator{};
        return panel && found != panel->currItems.end() ? found->second.Get() : nullptr;
    }
    DressupUICategory* Category(const std::string& id) const {
        for (auto* category : eng::World::Current().FindObjectsOfType<DressupUICategory>())
            if (category->CategoryData && category->CategoryData->Id == id) return category;
        return nullptr;
    }
    // Runs until the item can be tapped, taps it and runs until it is on (or off).
    void Wear(const std::string& id, bool on) {
        std::string error;
        ASSERT_TRUE(engine->RunUntil(
            [&] { return Item(id) && eng::FindTapPoint(eng::PathOf(*Item(id)->Owner()), error); },
            120))
            << id << ": " << error;
        engine->RunSeconds(0.5f);  // the grid has slid in
        ASSERT_EQ(Gymnast()->Dress()->ItemIsDressed(id), !on) << id;
        ASSERT_TRUE(Tap(Item(id)->Owner())) << id;
        ASSERT_TRUE(
            engine->RunUntil([&] { return Gymnast()->Dress()->ItemIsDressed(id) == on; }, 60))
            << id;
    }
    void PutOn(const std::string& id) { Wear(id, true); }
    void TakeOff(const std::string& id) { Wear(id, false); }
    // Taps the category button; the buttons share their template's name.
    void Choose(const std::string& id) {
        ASSERT_NE(Category(id), nullptr) << id;
        Category(id)->Owner()->SetName(id);
        // The debug overlay's toggle sits over the right end of the bar.
        if (auto* debug = eng::World::Current().FindByName("DebugCanvas")) debug->SetActive(false);
        ASSERT_TRUE(Tap(Category(id)->Owner())) << id;
        engine->RunSeconds(0.5f);  // the old items have slid out, the new ones in
    }
    int ButtonsOf(const std::string& id) const {
        int count = 0;
        for (auto* item : eng::World::Current().FindObjectsOfType<DressupUIItem>())
            if (item->ItemData && item->ItemData->id == id) ++count;
        return count;
    }
};

TEST_F(StylingDressup, FourNewItemsFillTheBarSaveOneStarAndTheCompleteButtonLeadsToTheMap) {
    Boot();
    const int finalStarsBefore = Rules().StylingUnit().FinalStarCount();
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(InScene("StylingScene"));
    ASSERT_NE(Manager(), nullptr);
    ASSERT_NE(Steps(), nullptr);
    EXPECT_EQ(Steps()->barFullValue, 100);

    // The first category (hair) slides in on its own; two hair styles, then two leotards.
    PutOn("hair_005");
    PutOn("hair_009");
    Choose("leotards");
    PutOn("leotards_001_003");
    PutOn("leotards_003_002");
    EXPECT_EQ(Steps()->starTotalProgress, 100);

    // Four batches of four stars: one tap, then a drag across another collects the rest.
    ASSERT_TRUE(engine->RunUntil([this] { return Steps()->stars.size() == 16; }, 150));
    const int savesBefore = RulesSaves();
    // The last star lies on top; once it has flown, the next one does.
    ASSERT_TRUE(Tap(Steps()->stars.back()->Owner()));
    engine->RunSeconds(1);
    ASSERT_EQ(Steps()->stars.size(), 15u);
    ASSERT_TRUE(engine->Drag(eng::PathOf(*Steps()->stars.back()->Owner()), {120, 0}));
    for (const auto& star : Steps()->stars) EXPECT_EQ(star->status, StylingStepStar::Status::Fly);
    ASSERT_TRUE(engine->RunUntil([this] { return Steps()->bar->isFull; }, 90));
    EXPECT_EQ(Steps()->bar->valueText->text, "100/100");
    EXPECT_EQ(Steps()->barProgress, 100);

    // One save for the whole completion: a final star and the Dressup bit.
    EXPECT_EQ(RulesSaves() - savesBefore, 1);
    const nlohmann::json saved = nlohmann::json::parse(SavedRules());
    EXPECT_TRUE(saved.dump().find("\"ProgressCompletedFlags\":2") != std::string::npos)
        << saved.dump();
    EXPECT_EQ(Rules().StylingUnit().FinalStarCount(), finalStarsBefore + 1);

    // The final star flies in; the complete button shows once the final bar has hidden.
    ASSERT_TRUE(engine->RunUntil(
        [] { return eng::World::Current().FindObjectOfType<StylingFinalStar>() != nullptr; }, 30));
    ASSERT_TRUE(
        engine->RunUntil([this] { return Manager()->completeButton->_entity->IsShowed(); }, 200));
    EXPECT_EQ(eng::World::Current().FindObjectOfType<StylingFinalStar>(), nullptr);
    EXPECT_EQ(RulesSaves() - savesBefore, 1);

    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CompleteButton/Entity/Button")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    for (const char* id : {"hair_009", "leotards_003_002"})
        EXPECT_TRUE(Gymnast()->Dress()->ItemIsDressed(id)) << id;
    EXPECT_FALSE(Gymnast()->Owner()->ActiveSelf());
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
    EXPECT_FALSE(console.Contains("can NOT"));
}

// The start puts the role record's hair on (the make-up station's choice), so a hair chosen here
// must reach the record too, or the next start undoes it.
TEST_F(StylingDressup, AHairChosenHereIsTheRoleRecordsHairChoiceAndIsSaved) {
    Boot();
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(InScene("StylingScene"));
    for (const int hair : {5, 9}) {
        PutOn(MakeupRoleData::HairItemId(hair));
        const MakeupRoleItemData* stored =
            kit::QuibRoot::GetInstance<GameRoleModule>()->MakeUpData().GetItemData(
                GameMakeupCategory::Hair);
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->index, hair);
        const nlohmann::json saved = nlohmann::json::parse(SavedState("GameRoleData"));
        bool found = false;
        for (const auto& entry : saved["makeUpData"]["makeupDataList"])
            if (entry["category"] == static_cast<int>(GameMakeupCategory::Hair))
                found = entry["index"] == hair;
        EXPECT_TRUE(found) << saved["makeUpData"].dump();
    }
}

// A hair put on here comes with a fresh material: it wears the role record's hair colour, as the
// next start, the hair station and a replay of a show dress her, not the hair's own colour.
TEST_F(StylingDressup, AHairPutOnHereWearsTheRoleRecordsHairColour) {
    Boot();
    kit::QuibRoot::GetInstance<GameRoleModule>()->MakeUpData().hairColorIndex = 9;
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(InScene("StylingScene"));
    eng::Color tint = eng::HsvToRgb(192 / 359.0f, 0.5f, 0.5f);
    tint.a = 1;
    for (const int hair : {5, 9}) {
        const std::string id = MakeupRoleData::HairItemId(hair);
        PutOn(id);
        engine->RunFrames(1);
        role::QuibDressItemModelSet* worn = Gymnast()->Dress()->GetDressItem(id);
        ASSERT_TRUE(worn && worn->ItemRenderers() && !worn->ItemRenderers()->empty()) << id;
        EXPECT_EQ(worn->ItemRenderers()->front()->GetMaterial()->GetColor("_Hue"), tint) << id;
    }
}

// Every category button is named after its category and lies where a tap reaches it, the debug
// overlay shown: a player (or an input script) opens each one by its path.
TEST_F(StylingDressup, EveryCategoryButtonHasAPathOfItsOwnThatATapReaches) {
    Boot();
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(engine->RunUntil([this] { return Item("hair_005") != nullptr; }, 120));
    engine->RunSeconds(0.5f);
    const std::string categories = eng::PathOf(*Panel()->categoryParent.Get()) + "/";
    // The first one is open, its selected mark over it; the others wait for a tap.
    for (const char* id : {"leotards", "accessories", "tights"}) {
        std::string error;
        EXPECT_TRUE(eng::FindTapPoint(categories + id, error)) << id << ": " << error;
    }
    ASSERT_TRUE(engine->TapObject(categories + "tights"));
    ASSERT_TRUE(engine->RunUntil([this] { return Item("tights_001") != nullptr; }, 60));
    EXPECT_EQ(Panel()->currCategory.Get(), Category("tights"));
    std::string error;
    EXPECT_TRUE(eng::FindTapPoint(categories + "hair", error)) << error;
}

TEST_F(StylingDressup, ASecondVisitLeavesByTheBackButtonWithNoStar) {
    Boot();
    Enter(QuibSceneID::Dressup);
    PutOn("hair_005");
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));

    const int saves = RulesSaves();
    const int finalStars = Rules().StylingUnit().FinalStarCount();
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(InScene("StylingScene"));
    EXPECT_FALSE(Manager()->completeButton->_entity->IsShowed());
    // Worn on entry now, so putting it on again is no first use.
    EXPECT_EQ(Steps()->starTotalProgress, 0);
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_EQ(RulesSaves(), saves);
    EXPECT_EQ(Rules().StylingUnit().FinalStarCount(), finalStars);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

// The gymnast stays under the role view through the visit; leaving must not take her, or any
// part of her, along with it: the next scene could not play her animations.
TEST_F(StylingDressup, TheGymnastOutlivesTheVisitWithEveryPartOfHer) {
    Boot();
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    engine->RunFrames(1);

    role::QuibRoleEntity* gymnast = Gymnast();
    ASSERT_NE(gymnast, nullptr);
    gymnast->Owner()->VisitSubtree(true, [](const eng::SceneObject& part) {
        EXPECT_FALSE(part.IsDestroyPending()) << part.Name();
        return true;
    });
    gymnast->Owner()->SetActive(true);
    ASSERT_NE(gymnast->Animation(), nullptr);
    kit::QBCharacterAnimation* animation = gymnast->Animation();
    EXPECT_FALSE(animation->StartRoutine(animation->StartPlay("standby")).IsEmpty());
}

TEST_F(StylingDressup, AMissingConfigurationIsReportedAndShowsNoCategories) {
    std::filesystem::remove(content.Path() / "Resources/dressup/dressup_config_data.json");
    Boot();
    Enter(QuibSceneID::Dressup);
    EXPECT_EQ(console.Count("DressupConfigData->Load: can NOT read the dress-up configuration "
                            "[dressup/dressup_config_data], no categories are shown"),
              1);
    EXPECT_TRUE(eng::World::Current().FindObjectsOfType<DressupUICategory>().empty());
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
}

TEST_F(StylingDressup, AConfigurationWithoutItsKeysIsReportedNamingTheFirst) {
    content.Write("Resources/dressup/dressup_config_data.json", "{}");
    Boot();
    Enter(QuibSceneID::Dressup);
    EXPECT_EQ(console.Count("DressupConfigData->Load: the dress-up configuration "
                            "[dressup/dressup_config_data] lacks [CategoryConfigDatas] or holds "
                            "it empty"),
              1);
    EXPECT_TRUE(eng::World::Current().FindObjectsOfType<DressupUICategory>().empty());
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
}

TEST_F(StylingDressup, AnItemCountsOnceAVisitAndAnItemWornOnEntryNotAtAll) {
    Boot();
    Enter(QuibSceneID::Dressup);
    PutOn("hair_005");
    const int oneStep = Steps()->starTotalProgress;
    EXPECT_EQ(oneStep, 25);  // a free item's step
    // Off and on again: no second first use.
    TakeOff("hair_005");
    PutOn("hair_005");
    EXPECT_EQ(Steps()->starTotalProgress, oneStep);
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));

    // Worn on entry: off and on again reports nothing.
    Enter(QuibSceneID::Dressup);
    TakeOff("hair_005");
    PutOn("hair_005");
    EXPECT_EQ(Steps()->starTotalProgress, 0);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(StylingDressup, AnItemHolderListedTwiceGetsOneButton) {
    std::ifstream file(content.Path() / "Resources/asset_config/role_dress_common.json");
    nlohmann::json dress = nlohmann::json::parse(file);
    nlohmann::json& items = dress["sceneHolders"][0]["itemHolders"];
    items.push_back(items[0]);
    content.Write("Resources/asset_config/role_dress_common.json", dress.dump());
    Boot();
    Enter(QuibSceneID::Dressup);
    const std::string twice = items[0]["id"];
    ASSERT_TRUE(engine->RunUntil([&] { return Item(twice) != nullptr; }, 120));
    const auto* holders = Panel()->GetCategoryItemHolders("hair");
    ASSERT_NE(holders, nullptr);
    ASSERT_EQ(std::ranges::count_if(*holders, [&](auto* holder) { return holder->id == twice; }),
              2);
    EXPECT_EQ(ButtonsOf(twice), 1);
    EXPECT_EQ(eng::World::Current().FindObjectsOfType<DressupUIItem>().size(), holders->size() - 1);
}

TEST_F(StylingDressup, ALockedCategoryOpensItsLockAndCountsItsVideoBonusOnceAVisit) {
    Boot();
    Enter(QuibSceneID::Dressup);
    ASSERT_TRUE(engine->RunUntil([this] { return Item("hair_005") != nullptr; }, 120));
    // The shipped accessories category is behind a rewarded video: its lock works, no items.
    Choose("accessories");
    EXPECT_EQ(Panel()->currCategory.Get(), Category("hair"));
    EXPECT_NE(Item("hair_005"), nullptr);
    EXPECT_EQ(Item("accessories_001"), nullptr);

    // The video has been watched: the button clicks through to its items.
    auto* lock = Category("accessories")->Owner()->GetComponentInChildren<ButtonStateControl>(true);
    ASSERT_NE(lock, nullptr);
    lock->OnRvReleased();
    ASSERT_TRUE(engine->RunUntil([this] { return Item("accessories_001") != nullptr; }, 120));
    EXPECT_EQ(Panel()->currCategory.Get(), Category("accessories"));
    // The items themselves are free: the category's lock makes each a video step (50 points).
    ASSERT_EQ(Steps()->starTotalProgress, 0);
    PutOn("accessories_001");
    PutOn("accessories_002");
    EXPECT_EQ(Steps()->starTotalProgress, 100);
    EXPECT_EQ(console.Count("ReachBonusFlag : UseRV"), 1);
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

}  // namespace
}  // namespace game::test

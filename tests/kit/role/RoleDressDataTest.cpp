#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "kit/role/QuibDressCategoryHolder.h"
#include "kit/role/QuibHolderJson.h"
#include "kit/role/QuibRoleDressData.h"
#include "kit/role/RoleFixture.h"

namespace role::test {
namespace {

using Ids = std::vector<std::string>;

// A catalogue of main tops (shirt 256, sleeves 512, leotard 768), main charms that cover nothing,
// the main "body" (256), and the non-main hair (8) and "head" (1); the basic items are "head" and
// "body", so only "body" ever refills.
constexpr const char* kCategories[] = {
    R"({"id": "top", "isMain": true, "itemHolders": [
        {"id": "shirt", "coverLayerId": "Top_Skin_Body"},
        {"id": "sleeves", "coverLayerId": "Top_Skin_Arm"},
        {"id": "leotard", "coverLayerId": "Top_Leotards"}]})",
    R"({"id": "charm", "isMain": true, "itemHolders": [{"id": "charm_a"}, {"id": "charm_b"}]})",
    R"({"id": "base", "isMain": true, "coverLayerId": "Top_Skin_Body",
        "itemHolders": [{"id": "body"}]})",
    R"({"id": "hair", "coverLayerId": "Head_Hair",
        "itemHolders": [{"id": "hair_a"}, {"id": "hair_b"}]})",
    R"({"id": "face", "itemHolders": [{"id": "head", "coverLayerId": "Head_Skin"}]})",
};

class RoleDressDataTest : public RoleFixture {
protected:
    RoleDressDataTest() {
        for (const char* text : kCategories) {
            categories_.push_back(MapHolder<QuibDressCategoryHolder>(text));
            categories_.back()->LinkParent(nullptr);
            for (const auto& [id, item] : categories_.back()->ItemHolderDic())
                catalogue_.Set(id, item);
        }
        data.InitBasicCoverItemDic("player", basicIds_);
    }

    // Puts the items on as the dress unit would, each with renderers of the given names.
    void Wear(const Ids& ids, const Ids& rendererNames = {}) {
        for (const std::string& id : ids) {
            auto modelSet = std::make_unique<QuibDressItemModelSet>(*catalogue_.Find(id));
            QuibDressItemModelSet::Renderers renderers;
            for (const std::string& name : rendererNames)
                renderers.emplace_back(
                    eng::SceneObject::Create(name)->AddComponent<eng::SkinnedMeshRenderer>());
            modelSet->SetItemRenderers(std::move(renderers));
            data.AddDress(std::move(modelSet));
        }
    }
    // Takes the conflicts off and puts the chosen items on.
    void Apply(const Ids& chosen, const QuibRoleDressData::ConflictDatas& conflicts) {
        for (const auto& conflict : conflicts) data.RemoveDress(conflict.itemHolder->id);
        Wear(chosen);
    }
    Ids Prepare(const Ids& ids) const {
        QuibRoleDressData::ConflictDatas conflicts;
        return data.PrepareAddDressItems(ids, conflicts);
    }
    // Prepares and applies a put-on; the ids chosen and the ids taken off.
    std::pair<Ids, Ids> PutOn(const Ids& ids) {
        QuibRoleDressData::ConflictDatas conflicts;
        Ids chosen = data.PrepareAddDressItems(ids, conflicts);
        Apply(chosen, conflicts);
        return {chosen, IdsOf(conflicts)};
    }
    std::pair<Ids, Ids> TakeOff(const Ids& ids) {
        QuibRoleDressData::ConflictDatas conflicts;
        Ids chosen = data.PrepareRemoveDressItems(ids, conflicts);
        Apply(chosen, conflicts);
        return {chosen, IdsOf(conflicts)};
    }
    static Ids IdsOf(const QuibRoleDressData::ConflictDatas& conflicts) {
        Ids ids;
        for (const auto& conflict : conflicts) ids.push_back(conflict.itemHolder->id);
        return ids;
    }

    std::vector<std::unique_ptr<QuibDressCategoryHolder>> categories_;
    QuibRoleDressData::ItemHolderDic catalogue_;
    Ids basicIds_{"head", "body"};
    QuibRoleDressData data{catalogue_};
};

TEST_F(RoleDressDataTest, ALeotardReplacesTopAndSleevesWhichComeBackWhenItComesOff) {
    Wear({"shirt", "sleeves"});
    EXPECT_EQ(PutOn({"leotard"}), std::make_pair(Ids{"leotard"}, Ids{"shirt", "sleeves"}));
    EXPECT_EQ(data.GetAllDressIds(), Ids{"leotard"});
    // The most recently removed first; the two fit beside each other.
    EXPECT_EQ(TakeOff({"leotard"}), std::make_pair(Ids{"sleeves", "shirt"}, Ids{"leotard"}));
    EXPECT_TRUE(data.ItemIsDressed("shirt"));
    EXPECT_TRUE(data.ItemIsDressed("sleeves"));
    EXPECT_FALSE(data.ItemIsDressed("leotard"));
}

TEST_F(RoleDressDataTest, TheLaterOfTwoOverlappingRequestsWinsAndBothPushOffWhatTheyOverlap) {
    Wear({"shirt", "hair_a"});
    // The leotard loses to the sleeves but still takes the shirt off; the bare body is refilled
    // by the main basic item, never by the non-main "head".
    EXPECT_EQ(PutOn({"leotard", "sleeves"}), std::make_pair(Ids{"sleeves", "body"}, Ids{"shirt"}));
    // The sleeves take the shirt's freed place.
    EXPECT_EQ(data.GetAllDressIds(), (Ids{"sleeves", "hair_a", "body"}));
}

TEST_F(RoleDressDataTest, ItemsCoveringNothingClashOnlyWithThemselvesAndShareOneLastCover) {
    Wear({"leotard", "charm_a"});
    const QuibDressItemHolder* charmA = *catalogue_.Find("charm_a");
    EXPECT_EQ(IdsOf(data.GetDressConflictDatas(charmA)), Ids{"charm_a"});
    EXPECT_EQ(IdsOf(data.GetDressConflictDatas(charmA, {"charm_b", "leotard", "x", "charm_a"})),
              Ids{"charm_a"});
    EXPECT_TRUE(data.GetDressConflictDatas(nullptr).empty());
    EXPECT_EQ(PutOn({"charm_b"}), std::make_pair(Ids{"charm_b"}, Ids{}));
    data.RemoveDress("charm_a");
    data.RemoveDress("charm_b");
    // Only the last one taken off is remembered for the value None.
    EXPECT_EQ(PutOn({"hair_a"}), std::make_pair(Ids{"hair_a", "charm_b"}, Ids{}));
}

TEST_F(RoleDressDataTest, ABasicItemStaysOnUnlessARemovedItemFitsInItsPlace) {
    Wear({"body"});
    EXPECT_EQ(TakeOff({"body"}), std::make_pair(Ids{}, Ids{}));
    EXPECT_TRUE(data.ItemIsDressed("body"));

    EXPECT_EQ(PutOn({"leotard"}), std::make_pair(Ids{"leotard"}, Ids{"body"}));
    // The leotard itself is not brought back; the remembered body is.
    EXPECT_EQ(TakeOff({"leotard"}), std::make_pair(Ids{"body"}, Ids{"leotard"}));
    EXPECT_EQ(TakeOff({"body"}), std::make_pair(Ids{"leotard"}, Ids{"body"}));
    EXPECT_EQ(data.GetAllDressIds(), Ids{"leotard"});
}

TEST_F(RoleDressDataTest, ARemovedItemThatNoLongerFitsGivesWayToTheBasicItems) {
    Wear({"shirt"});
    EXPECT_EQ(PutOn({"leotard"}), std::make_pair(Ids{"leotard"}, Ids{"shirt"}));
    Wear({"hair_a"});
    EXPECT_EQ(TakeOff({"leotard"}), std::make_pair(Ids{"shirt"}, Ids{"leotard"}));
    // With the sleeves on, the remembered leotard no longer fits, so the basic body takes the
    // shirt's place.
    EXPECT_EQ(PutOn({"sleeves"}), std::make_pair(Ids{"sleeves"}, Ids{}));
    EXPECT_EQ(TakeOff({"shirt"}), std::make_pair(Ids{"body"}, Ids{"shirt"}));
}

TEST_F(RoleDressDataTest, EachCoverLayerValueIsRememberedOnceAndMovesToTheEndWhenReused) {
    Wear({"leotard", "hair_a"});
    data.RemoveDress("leotard");
    data.RemoveDress("hair_a");  // not main: never remembered
    data.RemoveDress("body");    // not worn: nothing changes
    Wear({"shirt"});
    data.RemoveDress("shirt");
    // The most recent of two clashing memories wins.
    EXPECT_EQ(Prepare({}), Ids{"shirt"});
    Wear({"leotard"});
    data.RemoveDress("leotard");
    EXPECT_EQ(Prepare({}), Ids{"leotard"});
    EXPECT_TRUE(data.GetAllDressIds().empty());
}

TEST_F(RoleDressDataTest, UnknownIdsAreLoggedAndTheRestOfTheRequestGoesOn) {
    Wear({"shirt"});
    EXPECT_EQ(PutOn({"nothing", "hair_b"}), std::make_pair(Ids{"hair_b"}, Ids{}));
    EXPECT_TRUE(console_.Contains(
        "QuibRoleDressData->PrepareAddDressItems: item [nothing] NOT exists in asset config !"));
    EXPECT_EQ(TakeOff({"nowhere", "shirt", "shirt"}), std::make_pair(Ids{"body"}, Ids{"shirt"}));
    EXPECT_TRUE(console_.Contains("QuibRoleDressData->PrepareRemoveDressItems: item [nowhere]"));
}

TEST_F(RoleDressDataTest, QueriesByCategoryAndMainness) {
    Wear({"hair_a", "shirt", "head", "charm_a"});
    EXPECT_EQ(data.GetDressIdsByCategory("top"), Ids{"shirt"});
    ASSERT_EQ(data.GetDressItemsByCategory("hair").size(), 1u);
    EXPECT_EQ(data.GetDressItemsByCategory("hair")[0], data.GetDress("hair_a"));
    EXPECT_TRUE(data.GetDressIdsByCategory("Top").empty());
    EXPECT_EQ(data.GetAllNonMainItemIds(), (Ids{"hair_a", "head"}));
    EXPECT_EQ(data.GetAllDressItems().size(), 4u);
    EXPECT_EQ(data.GetDress("leotard"), nullptr);
    EXPECT_EQ(data.BoneItemId(), "player");
    EXPECT_EQ(&data.BasicItemIds(), &basicIds_);
}

TEST_F(RoleDressDataTest, RenderersAreKeptByObjectName) {
    Wear({"shirt"}, {"Top", "Skin"});
    eng::SkinnedMeshRenderer* shirtTop = data.GetRenderer("Top");
    ASSERT_NE(shirtTop, nullptr);
    Wear({"hair_a"}, {"Top"});  // a later item replaces the name
    EXPECT_NE(data.GetRenderer("Top"), shirtTop);
    // A rebuild keeps the first of a name.
    data.InitRendererDic(data.GetAllDressItems());
    EXPECT_EQ(data.GetRenderer("Top"), shirtTop);
    // Removing an item whose renderer the name does not map leaves the name as it is.
    data.RemoveDress("hair_a");
    EXPECT_EQ(data.GetRenderer("Top"), shirtTop);
    // Removing the item it maps hands the name to another worn item that carries it.
    Wear({"hair_a"}, {"Top"});
    eng::SkinnedMeshRenderer* hairTop = data.GetRenderer("Top");
    ASSERT_NE(hairTop, shirtTop);
    data.RemoveDress("shirt");
    EXPECT_EQ(data.GetRenderer("Top"), hairTop);
    EXPECT_EQ(data.GetRenderer("Skin"), nullptr);
    data.RemoveDress("hair_a");
    EXPECT_EQ(data.GetRenderer("Top"), nullptr);
}

}  // namespace
}  // namespace role::test

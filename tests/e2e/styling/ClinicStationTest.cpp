// The clinic's set-up and its safe forms: the seeded draw in pool order from the visit's own
// stream, the wounds the spots follow, the head layers, the multi-touch switch, and what a broken
// configuration or template gives (logged, never a stuck or crashing visit).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "e2e/support/ClinicFixture.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "game/styling/clinic/BoneGamePopup.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/PerspectiveDragControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibRoleBody.h"

namespace game::test {
namespace {

using clinic::ClinicItemId;

// Each test prepares the game, enters the clinic through the shared fixture and then reads the
// live scene objects and the console log. Changes to the shipped JSON and the choice of offered
// treatments come before the visit, because the set-up reads them while the scene opens. The draw
// tests compare whole visits: VisitAfter collects a Draw by entering, playing the x-ray up to its
// puzzle and returning to the map. The tests with a broken configuration also leave through the
// back button, to show that an empty clinic can still be left.
class ClinicStation : public ClinicFixture {
protected:
    // Keeps the order in which Tools() lists the tools, so that callers can check the order of the
    // offer as well as its content.
    std::vector<ClinicItemId> OfferedIds() const {
        std::vector<ClinicItemId> ids;
        for (const auto* tool : Tools()) ids.push_back(tool->itemID);
        return ids;
    }
    clinic::ClinicData* Data() const { return kit::QuibRoot::GetInstance<clinic::ClinicData>(); }

    // What a visit drew: its treatments and, with the x-ray among them, the fracture the machine
    // shows when first picked up and where the puzzle's pieces start.
    struct Draw {
        std::vector<ClinicItemId> tools;
        // Stays -1, with no pieces, when the visit does not offer the x-ray.
        int fracture = -1;
        // Kept in the order of the puzzle's piece list and not sorted, so two draws are equal only
        // if each piece starts at the same place.
        std::vector<eng::Vector3> pieces;
        bool operator==(const Draw&) const = default;
    };
    // Enters the clinic after `sharedDraws` draws of the shared generator, takes the x-ray to its
    // fracture when offered, and goes back to the map.
    Draw VisitAfter(int sharedDraws) {
        // Only the advance of the shared generator matters, so the drawn values are thrown away.
        for (int i = 0; i < sharedDraws; ++i) (void)eng::Random::Range(0, 100);
        Enter(kit::QuibSceneID::Clinic);
        engine->RunFrames(2);
        Draw draw;
        draw.tools = OfferedIds();
        if (clinic::ClinicItemView* xray = Tool(ClinicItemId::Perspective)) {
            PickUp(*xray);
            // Read while the tool is held, since the machine chooses its fracture when it is
            // picked up.
            draw.fracture = eng::World::Current()
                                .FindObjectOfType<clinic::PerspectiveDragControl>()
                                ->randomIndex;
            DragOnto(*xray, *Spots(ClinicItemId::Perspective).front()->Owner());
            Lift();
            // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
            // method returns a Draw. If the puzzle never opens, the check below leaves the pieces
            // empty and the test goes on.
            EXPECT_TRUE(engine->RunUntil(
                [] { return eng::World::Current().FindObjectOfType<clinic::BoneGamePopup>(); },
                90));
            if (auto* popup = eng::World::Current().FindObjectOfType<clinic::BoneGamePopup>())
                for (const auto& piece : popup->boneControl->m_PieceDragItem)
                    draw.pieces.push_back(piece->GetTransform().LocalPosition());
        }
        // Leaves with the puzzle still open, so the next call enters the clinic afresh from the
        // map.
        Enter(kit::QuibSceneID::Map);
        return draw;
    }
};

// The parameter is the seed handed to Visit.
class ClinicDraw : public ClinicStation, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(ClinicDraw, OffersFourDistinctTreatmentsInPoolOrder) {
    Visit(GetParam());
    const std::vector<ClinicItemId> ids = OfferedIds();
    ASSERT_EQ(ids.size(), 4u);
    // The shipped pool lists the treatments by id.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    // Sorting alone lets equal neighbours through: 1, 3, 3, 6 is sorted, and only this search
    // finds the repeated 3. In a sorted list equal ids stand side by side, so both checks together
    // mean strictly rising ids.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    // A count of 0 draws nothing.
    EXPECT_EQ(Control()->GetRandomItemDatas(0).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClinicDraw, ::testing::Values(3u, 5u));

// The treatments, the fracture and the puzzle come from the visit's own stream: however much the
// rest of the session drew before, a seed gives the same visit; the next visit draws anew.
TEST_F(ClinicStation, AVisitsDrawsHoldWhateverTheSessionDrewAndTheNextVisitDrawsAnew) {
    Boot();
    // Seeded after Boot, so that nothing start-up draws can shift the visits compared below.
    eng::Random::SeedStreams(13);
    const Draw first = VisitAfter(0);
    // Without the x-ray the fracture would be -1 and the pieces empty in both visits, and the
    // comparison would say nothing about those two draws.
    ASSERT_GE(first.fracture, 0) << "seed 13 offers the x-ray";
    ASSERT_FALSE(first.pieces.empty());
    // No new seed here: this visit carries on from where the first one left the streams.
    const Draw next = VisitAfter(0);
    eng::Random::SeedStreams(13);
    // The same seed as for the first visit, but with 250 shared draws before entering; tools,
    // fracture and piece places must all match.
    EXPECT_EQ(VisitAfter(250), first);
    EXPECT_NE(next.tools, first.tools);
}

// The pool becomes ice bag, thermometer, thermometer: three entries where a visit otherwise offers
// four. All are taken, and the repeated one adds no second button, which leaves two tools.
TEST_F(ClinicStation, APoolSmallerThanTheCountOffersEveryEntryAndDuplicatesGiveOneButton) {
    EditJson("clinic/clinic_config_data", [](nlohmann::json& config) {
        nlohmann::json pool = nlohmann::json::array();
        pool.push_back(config["ItemDatas"][6]);  // the ice bag first: configuration order holds
        pool.push_back(config["ItemDatas"][1]);
        pool.push_back(config["ItemDatas"][1]);
        config["ItemDatas"] = pool;
    });
    Visit();
    EXPECT_EQ(OfferedIds(), (std::vector{ClinicItemId::IceBag, ClinicItemId::Thermometer}));
}

TEST_F(ClinicStation, TheFirstWoundOfAnIdWinsAndSpotsFollowTheirWoundOnItsBone) {
    EditJson("clinic/scene/clinic_scene_wounds.tmpl", [](nlohmann::json& scene) {
        // A copy by value, so the renaming and the other bone leave the original wound as it was.
        // The wound id is not touched and is therefore shared by both.
        nlohmann::json twin = scene["children"][0];
        twin["name"] = "Twin";
        twin["components"][0]["fields"]["BoneName"] = "Bip001 Head";
        scene["children"].push_back(twin);
    });
    OfferOnly({ClinicItemId::Spray});
    Visit();
    eng::Transform* twin =
        Control()->FindEntity(ClinicItemId::Spray)->SceneContent->GetTransform().Find("Twin");
    ASSERT_NE(twin, nullptr);
    // The losing wound stays in the scene but is switched off.
    EXPECT_FALSE(twin->Owner()->ActiveSelf());
    const auto spots = Spots(ClinicItemId::Spray);
    // Still the spray's own two spots; the twin brings no third.
    ASSERT_EQ(spots.size(), 2u);
    ASSERT_NE(spots[0]->Wound.Get(), nullptr);
    EXPECT_EQ(spots[0]->Wound->Owner()->Name(), "Wound01");
    // The forearm is the first wound's bone. Had the twin won, this would be the head.
    EXPECT_EQ(spots[0]->Wound->ObjParent->Name(), "Bip001 L Forearm");
    // The spot sits where the main camera shows the wound.
    engine->RunFrames(1);
    // The spot's own position is compared directly with the projected screen point, within half a
    // unit on each axis; depth is left out.
    const eng::Vector3 wound =
        eng::Camera::Main()->WorldToScreenPoint(spots[0]->Wound->GetTransform().Position());
    EXPECT_NEAR(spots[0]->GetTransform().Position().x, wound.x, 0.5);
    EXPECT_NEAR(spots[0]->GetTransform().Position().y, wound.y, 0.5);
}

TEST_F(ClinicStation, HeadMaterialsAreAppendedAsLayersOverTheHead) {
    OfferOnly({ClinicItemId::Pill, ClinicItemId::IceBag});
    Visit();
    auto* head = Control()->RoleUnit->Role->Body()->GetRenderer(role::QuibRoleRendererID::Head);
    ASSERT_NE(head, nullptr);
    const auto& materials = head->GetMaterials();
    // At least one material of the head's own below the two appended layers.
    ASSERT_GE(materials.size(), 3u);
    // With three materials the pill's is at index 1 and the ice bag's at index 2, so the ice bag
    // is drawn as the later layer.
    EXPECT_EQ(materials[materials.size() - 2],
              Control()->FindEntity(ClinicItemId::Pill)->HeadMaterial);
    EXPECT_EQ(materials.back(), Control()->FindEntity(ClinicItemId::IceBag)->HeadMaterial);
}

TEST_F(ClinicStation, MultiTouchIsOffDuringTheVisitAndRestoredAfter) {
    Boot();
    // Switched on first, because a switch that was off before the visit would look the same
    // whether restored or not.
    eng::Input::SetMultiTouchEnabled(true);
    Enter(kit::QuibSceneID::Clinic);
    EXPECT_FALSE(eng::Input::MultiTouchEnabled());
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_TRUE(eng::Input::MultiTouchEnabled());
}

TEST_F(ClinicStation, AMissingConfigurationOffersNothingAndNamesThePath) {
    // The file is removed before the visit; the message names it as a resource path, without the
    // folder and the extension.
    std::filesystem::remove(content.Path() / "Resources/clinic/clinic_config_data.json");
    Visit();
    EXPECT_TRUE(Tools().empty());
    EXPECT_EQ(console.Count("can NOT read the clinic configuration [clinic/clinic_config_data]"),
              1);
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    EXPECT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
}

TEST_F(ClinicStation, AConfigurationWithAnEmptyListIsReportedNamingIt) {
    // The key stays and only its list is emptied, which is the second case the message speaks of.
    EditJson("clinic/clinic_config_data",
             [](nlohmann::json& config) { config["ItemDatas"] = nlohmann::json::array(); });
    Visit();
    EXPECT_TRUE(Tools().empty());
    EXPECT_EQ(console.Count("ClinicConfigData->Load: the clinic configuration "
                            "[clinic/clinic_config_data] lacks [ItemDatas] or holds it empty"),
              1);
    ASSERT_TRUE(Tap(eng::World::Current().FindByName("UICanvas/CommonPanel/BackButton")));
    EXPECT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
}

TEST_F(ClinicStation, BrokenToolTemplatesAreSkippedWithAWarning) {
    EditJson("clinic/clinic_config_data", [](nlohmann::json& config) {
        // The first entry is the injector's; its path now leads to no template.
        config["ItemDatas"][0]["ItemAssetPath"] = "clinic/tools/missing";
    });
    // The cotton has no content animation: its drag target is the template's own.
    EditJson("clinic/tools/clinic_tool_cotton.tmpl",
             [](nlohmann::json& tool) { tool["children"][3].erase("children"); });
    // Two of the three tools are broken in different ways, and the sound pill beside them must
    // still be offered.
    OfferOnly({ClinicItemId::Injector, ClinicItemId::Cotton, ClinicItemId::Pill});
    Visit();
    EXPECT_EQ(OfferedIds(), (std::vector{ClinicItemId::Pill}));
    EXPECT_TRUE(console.Contains("no tool template [clinic/tools/missing]"));
    EXPECT_TRUE(console.Contains("[clinic/tools/clinic_tool_cotton] has no \"target\" child"));
    EXPECT_EQ(console.Count(eng::LogKind::Exception), 0);
}

TEST_F(ClinicStation, XrayArraysOfUnequalLengthDrawFromTheShortestWithAnError) {
    EditJson("clinic/contents/clinic_content_xray.tmpl", [](nlohmann::json& content) {
        for (auto& child : content["children"]) {
            if (child["name"] != "Xray") continue;
            for (auto& component : child["components"]) {
                if (component["type"] != "game::clinic::PerspectiveDragControl") continue;
                auto& popups = component["fields"]["popups"];
                // Leaves two fractures, two hit areas and one puzzle. Only an index below the
                // shortest length, 1, has all three parts, so 0 is the one index that may be
                // drawn.
                popups.erase(popups.begin() + 1);
            }
        }
    });
    OfferOnly({ClinicItemId::Perspective});
    Visit();
    auto* machine = eng::World::Current().FindObjectOfType<clinic::PerspectiveDragControl>(true);
    ASSERT_NE(machine, nullptr);
    clinic::ClinicItemView* xray = Tool(ClinicItemId::Perspective);
    // Repeated because a single 0 could be luck: with two indices still in the draw, four even
    // draws would all give 0 once in 16 times.
    for (int pickUp = 0; pickUp < 4; ++pickUp) {
        PickUp(*xray);
        EXPECT_EQ(machine->randomIndex, 0);
        EXPECT_TRUE(machine->fractures[0]->ActiveSelf());
        EXPECT_FALSE(machine->fractures[1]->ActiveSelf());
        Lift();
        ASSERT_TRUE(Rested(*xray));
    }
    // One report in spite of four pick-ups.
    EXPECT_EQ(console.Count("2 fractures, 2 hit areas and 1 puzzles"), 1);
}

}  // namespace
}  // namespace game::test

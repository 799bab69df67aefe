// The photo entrance's stage popup on the shipped map: its bubble by contest mode, the stages,
// the back button and the back key, and the first-time tap hint.
#include <gtest/gtest.h>

#include "e2e/support/CoverShootFixture.h"
#include "engine/World.h"
#include "game/core/GameGlobalData.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/main/QuibMainController.h"

namespace game::test {
namespace {

// Opens the stage popup from the map's photo entrance, taps its buttons and checks what is left
// behind: the stored shoot type, the marks, the exit signal and who controls the map. StagePopup()
// must be asked for again after each step that can close the panel, since the entrance destroys it
// and the result is then null. Tests that go back wait for MapHasControl before they open the
// popup again or check that it is gone.
class CoverShootStagePopup : public CoverShootFixture {
protected:
    static GameGlobalData& Global() { return *kit::QuibRoot::GetInstance<GameGlobalData>(); }
    // The popup's own tap hint (the map's first-time prompts have another).
    static SimpleClickGuide* Hint() {
        // Searches only below the popup's own object, and gives null when no popup exists.
        SelectStagePopup* popup = StagePopup();
        return popup ? popup->Owner()->GetComponentInChildren<SimpleClickGuide>() : nullptr;
    }
    // The camera being free to move is taken as the sign that the map is in charge again. False
    // when that does not happen within the limit.
    bool MapHasControl() {
        return engine->RunUntil(
            [] {
                auto* map = eng::World::Current().FindObjectOfType<MapSceneManager>();
                return map && map->IsCameraMoveEnabled();
            },
            200);
    }
};

TEST_F(CoverShootStagePopup, TheBubbleOffersTheResolveOnlyInPhotoContestMode) {
    struct Case {
        const char* what;
        ContestMode mode;
        const char* key;
    };
    const Case cases[] = {
        {"after a regular show", ContestMode::Contest, "txt_npc_pr_text_01"},
        {"owing the photo contest", ContestMode::Photo, "txt_npc_pr_text_resolve"},
    };
    Boot();
    EnterMap();
    for (const Case& c : cases) {
        // Set before the popup opens, so that the opening already finds the mode of this row.
        RoleModule().ContestSaveData().contestMode = c.mode;
        OpenStagePopup();
        ASSERT_NE(StagePopup()->_dialogNpc.Get(), nullptr);
        EXPECT_EQ(StagePopup()->_dialogNpc->text, kit::QuibLocalization::Get(c.key)) << c.what;
        // Two empty texts would also be equal, so the comparison above needs this check.
        EXPECT_FALSE(StagePopup()->_dialogNpc->text.empty()) << c.what;
        ASSERT_TRUE(TapStage("photoBack"));
        // The next row opens a new popup, which needs the map back in control first.
        ASSERT_TRUE(MapHasControl()) << c.what;
    }
}

// Each parameter pairs the button's name with the shoot type that it must store.
class CoverShootStageChoice
    : public CoverShootStagePopup,
      public testing::WithParamInterface<std::pair<const char*, CoverShootType>> {};

TEST_P(CoverShootStageChoice, AStageStoresTheShootTypeShowsItsMarkAndEntersTheCoverShoot) {
    const auto [key, type] = GetParam();
    Boot();
    EnterMap();
    // Starts from a type other than the expected one, or a tap that stores nothing could pass. For
    // fans it starts at judges, for the other two at fans.
    Global().CurShootType =
        type == CoverShootType::Fans ? CoverShootType::Judges : CoverShootType::Fans;
    OpenStagePopup();
    SelectStagePopup* popup = StagePopup();
    ASSERT_TRUE(TapStage(key));
    EXPECT_EQ(Global().CurShootType, type);
    // Listed in the order of the enum's values, because the loop compares the index with the
    // type's number. For training, value 1, only the middle mark may be on.
    const eng::SceneObject* marks[] = {popup->_fansSelect.Get(), popup->_trainingSelect.Get(),
                                       popup->_judgesSelect.Get()};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(marks[i]->ActiveSelf(), i == static_cast<int>(type)) << key << " mark " << i;
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("CoverShoot"); }, 600));
}

// The last argument names each run after its button, so a failure shows the stage in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Stages, CoverShootStageChoice,
                         testing::Values(std::pair{"fans", CoverShootType::Fans},
                                         std::pair{"training", CoverShootType::Training},
                                         std::pair{"judges", CoverShootType::Judges}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(CoverShootStagePopup, TheBackButtonHidesThePanelOnceAndTheMapTakesOver) {
    Boot();
    EnterMap();
    // Taps the figure directly and waits only until the panel counts as shown, so that the back
    // button can be pressed during the opening show.
    ASSERT_TRUE(engine->TapObject("Entrances/Photo/NPC"));
    ASSERT_TRUE(engine->RunUntil([] { return StagePopup() && StagePopup()->IsShowed(); }, 100));
    int exits = 0;
    // Listens before the back button is pressed, so that no exit can go uncounted.
    kit::QuibRoot::GetInstance<MapStylingModuleExitedSignal>()->AddListener(
        [&exits](GLDStylingType type) {
            EXPECT_EQ(type, GLDStylingType::None);
            ++exits;
        });
    // Pressed while the buttons still pop in: the show stops and the panel hides from there.
    engine->RunSeconds(0.7f);
    ASSERT_TRUE(TapStage("photoBack"));
    EXPECT_FALSE(StagePopup()->IsShowed());
    EXPECT_FALSE(TapStage("photoBack") && exits > 0) << "clicks after the back are ignored";
    ASSERT_TRUE(MapHasControl());
    // Counted after the map has taken over, so a second signal sent on the way would show up here.
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(StagePopup(), nullptr) << "the entrance destroys the panel";
    // Going back chooses no stage, so the type is still fans.
    EXPECT_EQ(Global().CurShootType, CoverShootType::Fans);
}

TEST_F(CoverShootStagePopup, TheBackKeyClicksTheBackButtonWhileThePanelIsShown) {
    Boot();
    EnterMap();
    OpenStagePopup();
    engine->PressBack();
    engine->RunFrames(2);
    // The key has the same effect as the button: the panel is hidden first and destroyed by the
    // time the map has control.
    EXPECT_FALSE(StagePopup()->IsShowed());
    ASSERT_TRUE(MapHasControl());
    EXPECT_EQ(StagePopup(), nullptr);
}

TEST_F(CoverShootStagePopup, TheTapHintShowsUntilTheCoverShootWasEntered) {
    struct Case {
        const char* what;
        bool photoStepDone;
        bool hint;
    };
    const Case cases[] = {
        {"never entered", false, true},
        {"entered before", true, false},
    };
    Boot(false);
    // The steps are bit flags, and this completes all of them but the photo step. If All were 1111
    // and Photo 0100, the value passed would be 1011.
    Rules().FTUEUnit().CompleteStep(static_cast<GLDFTUEStepId>(
        static_cast<int>(GLDFTUEStepId::All) & ~static_cast<int>(GLDFTUEStepId::Photo)));
    // The order of the rows matters: the second completes the photo step, and the test never opens
    // it again.
    for (const Case& c : cases) {
        if (c.photoStepDone) {
            Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Photo);
            EnterMap();
        } else {
            // With its step open the map first prompts the photo figure, keeping the camera.
            Enter(kit::QuibSceneID::Map);
            engine->RunSeconds(2);
        }
        OpenStagePopup();
        // A hint that does not exist counts as not showing, so the second row accepts either a
        // missing or a hidden one.
        EXPECT_EQ(Hint() && Hint()->IsShowing(), c.hint) << c.what;
        ASSERT_TRUE(TapStage("photoBack"));
        if (c.hint) {
            EXPECT_FALSE(Hint()->IsShowing()) << "a click hides the hint";
        } else {
            // Only checked in this row, since in the first one the map's own prompt still keeps
            // the camera.
            EXPECT_TRUE(MapHasControl()) << c.what;
        }
    }
}

}  // namespace
}  // namespace game::test

// The map's entrances: registration, the road from a tap to Enter and back, the guards around a
// start, the temporary unlock groups, a failed camera switch, and the styling and photo entrances.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Instantiate.h"
#include "engine/phys/BoxCollider.h"
#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/map/MapContestEntrance.h"
#include "game/core/map/MapEntranceNPCAudioConfigData.h"
#include "game/core/map/MapFixture.h"
#include "game/core/map/MapSceneSignals.h"
#include "game/core/map/MapStylingControl.h"
#include "game/core/map/MapStylingPhotoEntrance.h"
#include "game/core/rules/GLDMapUnit.h"

namespace game::test {
namespace {

using Id = MapEntranceId;

// Takes the small map's four entrances through their signals and checks the way in and the way
// back. A start signal makes an entrance current and begins a camera blend, the end of the blend
// enters it, and a map-entered or module-exited signal starts the blend home, after which the exit
// is reported. Blends take frames, so tests call RunUntilSwitched between these stages. The
// listeners keep the ids in order of arrival, so a signal sent twice shows up as a second entry.
class MapEntrances : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Signal<MapEntranceWillEnterSignal>().AddListener([this](Id id) { willEnter.push_back(id); },
                                                         this);
        Signal<MapEntranceExitedSignal>().AddListener([this](Id id) { exited.push_back(id); },
                                                      this);
        Signal<MapEntranceHittedSignal>().AddListener([this](Id id) { hits.push_back(id); }, this);
        // The lambda runs only when the assertion fails. It adds the console's lines to the
        // message, so the reason the map did not build can be read in the test output.
        ASSERT_NE(MakeMap(), nullptr) << [this] {
            std::string all;
            for (const auto& e : console.Entries()) all += e.text + "\n";
            return all;
        }();
    }
    void TearDown() override {
        Signal<MapEntranceWillEnterSignal>().RemoveListeners(this);
        Signal<MapEntranceExitedSignal>().RemoveListeners(this);
        Signal<MapEntranceHittedSignal>().RemoveListeners(this);
        MapFixture::TearDown();
    }
    eng::Collider* Trigger(const char* entrance) const {
        // The trigger box sits on the NPC child, not on the entrance object, so the path goes one
        // level further down.
        return Find<eng::BoxCollider>(std::string("Entrances/") + entrance + "/NPC");
    }
    void Start(Id id) { Signal<MapEntranceStartupSignal>().Dispatch(id); }
    GLDMapUnit& MapUnit() { return Rules().MapUnit(); }

    std::vector<Id> willEnter, exited, hits;
};

TEST_F(MapEntrances, ATapOnAFigureIsReportedWithItsIdAndOtherCollidersAreIgnored) {
    // The signal takes the collider that was hit, so no camera or ray is needed here. The control
    // finds the entrance from the collider.
    Signal<MapHitSceneElementSignal>().Dispatch(Trigger("Makeup"));
    EXPECT_TRUE(Playing("button_click_02"));
    eng::SceneObject* stray = eng::SceneObject::Create("Stray");
    Signal<MapHitSceneElementSignal>().Dispatch(stray->AddComponent<eng::BoxCollider>());
    // One comparison checks both signals: the figure's id arrived, and the stray collider added
    // nothing.
    EXPECT_EQ(hits, std::vector<Id>{Id::Makeup});
}

TEST_F(MapEntrances, AStartBlendsToTheFigureThenEntersAndTheMapEntryBlendsBackAndExits) {
    MapEntranceControl* control = Control();
    Start(Id::Contest);
    // Read straight after the dispatch: the will-enter signal, the id in the rules and the hold on
    // the back key are all set before the blend has run a frame.
    EXPECT_EQ(willEnter, std::vector<Id>{Id::Contest});
    EXPECT_EQ(MapUnit().InProgressEntranceId(), Id::Contest);
    EXPECT_TRUE(control->IsBackButtonHolded()) << "the back key is held during the blend";
    Start(Id::Dressup);
    EXPECT_EQ(willEnter.size(), 1u) << "a second start while one is current is ignored";
    ASSERT_TRUE(RunUntilSwitched());
    EXPECT_EQ(Brain()->ActiveVirtualCamera(), control->CurrEntrance()->CameraPoint());
    EXPECT_TRUE(console.Contains("EnterScene")) << "the contest entrance asks for its scene";
    EXPECT_EQ(kit::QuibRoot::GetInstance<GroupItemStateModel>()->CurrGroupId(), "Contest");

    Signal<MapSceneEnteredSignal>().Dispatch();
    // The group changes back as soon as the map is entered, before the blend home has run. The
    // exit and the release of the back key are checked after the blend.
    EXPECT_EQ(kit::QuibRoot::GetInstance<GroupItemStateModel>()->CurrGroupId(), "map");
    ASSERT_TRUE(RunUntilSwitched());
    EXPECT_EQ(exited, std::vector<Id>{Id::Contest});
    EXPECT_EQ(control->CurrEntrance(), nullptr);
    EXPECT_EQ(MapUnit().InProgressEntranceId(), Id::None);
    EXPECT_FALSE(control->IsBackButtonHolded());
}

TEST_F(MapEntrances, TheMapEnteredWithNoEntranceInProgressStillBlendsAndExitsNone) {
    // With no entrance in progress there is nothing to leave, yet the blend still ends in an exit
    // signal. Idle bubbles start from that signal, so a first visit needs it as well.
    Signal<MapSceneEnteredSignal>().Dispatch();
    ASSERT_TRUE(RunUntilSwitched());
    EXPECT_EQ(exited, std::vector<Id>{Id::None});
    EXPECT_EQ(MapUnit().InProgressEntranceId(), Id::None);
}

TEST_F(MapEntrances, AnEntranceInProgressOpensTheNextMapFramedOnIt) {
    // The id is kept in the rules and not in the map, so it outlasts the map destroyed on the next
    // line.
    MapUnit().RegisterInProgressEntrance(Id::Makeup);
    eng::SceneObject::Destroy(map.Get());
    engine.RunFrames(1);
    ASSERT_NE(MakeMap(), nullptr);
    MapEntranceControl* control = Control();
    ASSERT_EQ(control->CurrEntrance(), control->GetEntrance(Id::Makeup));
    // The small map gives the main camera priority 20 and the entrance cameras 1. Here the
    // entrance's camera has 20 and the main one 0, so the new map opens on the figure.
    EXPECT_EQ(control->CurrEntrance()->CameraPoint()->priority, 20);
    EXPECT_EQ(control->MainVirtualCamera()->priority, 0);
}

TEST_F(MapEntrances, TheFirstRegisteredWinsItsIdItsCollidersAndItsStylingType) {
    MapEntranceControl* control = Control();
    EXPECT_EQ(control->GetEntrance(Trigger("Dressup"))->EntranceId(), Id::Dressup);
    EXPECT_EQ(control->GetStylingEntrance(GLDStylingType::Makeup),
              control->GetEntrance(Id::Makeup));
    // The small map has no Clinic station and no Hair entrance, so both lookups give null.
    EXPECT_EQ(control->GetStylingEntrance(GLDStylingType::Clinic), nullptr);
    EXPECT_EQ(control->GetEntrance(Id::Hair), nullptr);

    // A second control over a copy of the same entrances, the copy of Dressup listed first.
    eng::SceneObject* copies = eng::SceneObject::Create("Copies");
    eng::Transform& entrances = control->GetTransform();
    eng::SceneObject* dressup = entrances.Find("Dressup")->Owner();
    eng::SceneObject* second = eng::Instantiate(*dressup, copies);
    // This copy is made after the other but moved to the front of the siblings. Creation order and
    // sibling order then disagree, and the test shows that sibling order decides.
    eng::SceneObject* first = eng::Instantiate(*dressup, copies);
    first->GetTransform().SetSiblingIndex(0);
    // Added once the copies are in place, so the new control finds them when it starts in the next
    // frame.
    auto* other = copies->AddComponent<MapEntranceControl>();
    engine.RunFrames(1);
    EXPECT_EQ(other->GetEntrance(Id::Dressup)->Owner(), first);
    EXPECT_NE(other->GetEntrance(Id::Dressup)->Owner(), second);
}

TEST_F(MapEntrances, AFailedSwitchOfTheCurrentEntranceStillEntersItAndAnInterruptedOneWaits) {
    auto* switcher = kit::QuibRoot::GetInstance<CinemaSwitchControl>();
    // Without a brain no blend can run, so the switch fails at once. The checks below run no
    // frames, because both the way in and the way back end inside their dispatches.
    switcher->SetCameraEntiry(nullptr);
    Start(Id::Contest);
    EXPECT_TRUE(console.Contains("MapEntranceControl->OnSwitchCameraEnded"));
    EXPECT_TRUE(console.Contains("EnterScene")) << "a switch without brain ends as entered";

    Signal<MapSceneEnteredSignal>().Dispatch();
    EXPECT_EQ(exited, std::vector<Id>{Id::Contest}) << "control is never kept off";

    switcher->SetCameraEntiry(Brain());
    Start(Id::Makeup);
    // The end is sent by hand, with the current entrance's own camera, while the real blend is
    // still under way. The status alone must keep the entrance from being entered, which is why no
    // styling provider is set.
    Signal<CinemaSwitchCameraEndedSignal>().Dispatch(Control()->CurrEntrance()->CameraPoint(),
                                                     CinemaSwitchEndStatus::Interrupted);
    EXPECT_EQ(Find<MapStylingControl>("Styling")->CurrInfoProvider(), nullptr);
    EXPECT_NE(Control()->CurrEntrance(), nullptr) << "an interrupted switch is not an end";
}

TEST_F(MapEntrances, TheSoundTableGivesPoseIdleAndInvitationSounds) {
    const MapEntranceNPCAudioConfigData table;
    struct Case {
        const char* figure;
        int style;
        bool pose;
        const char* sound;
    };
    // The muartist pair differs only in the pose flag: style 1 has a sound for the pose and an
    // empty name for idle. Photo has a sound for style 2 and an empty name for style 0. A figure
    // without an entry gives null instead, as checked after the loop.
    for (const Case& c :
         {Case{"muartist", 1, true, "contest/tap_mu_02"}, Case{"muartist", 1, false, ""},
          Case{"photo", 2, true, "contest/tap_mu_01"}, Case{"photo", 0, true, ""},
          Case{"dustylist", 0, true, "contest/npc_dustylist_pose"}}) {
        ASSERT_NE(table.GetAudioData(c.figure), nullptr) << c.figure;
        EXPECT_EQ(table.GetAudioData(c.figure)->GetAudioName(c.style, c.pose), c.sound)
            << c.figure << " " << c.style;
    }
    EXPECT_EQ(table.GetAudioData("nobody"), nullptr);
    const std::string invitation = table.GetAudioData("floormanager")->GetInvitationAudioName();
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // name begins with this text. The last digit is left open because there are several invitation
    // sounds.
    EXPECT_EQ(invitation.rfind("contest/npc_floormanager_0", 0), 0u) << invitation;
    EXPECT_EQ(MapEntranceNPCAudioData().GetInvitationAudioName(), "");
}

TEST_F(MapEntrances, AnInvitationWithoutSwitcherPlaysTheFirstGestureAndHighlightFollowsOutlines) {
    MapEntranceBase* contest = Control()->GetEntrance(Id::Contest);
    MapEntranceNPC* npc = contest->NPC();
    EXPECT_EQ(npc->AnimSwitcher(), nullptr);
    EXPECT_FALSE(npc->MainAnimator()->Owner()->GetComponent<eng::Outline>()->Enabled())
        << "highlight off after set-up";
    contest->PlayInvitationPose();
    // The sound is looked for after two frames. The gesture can be one of three, so each of the
    // three names is accepted.
    engine.RunFrames(2);
    EXPECT_TRUE(Playing("contest/npc_floormanager_01") || Playing("contest/npc_floormanager_02") ||
                Playing("contest/npc_floormanager_03"));
    EXPECT_TRUE(npc->IsInvitationPlaying());
    // Enter is called directly, without a start or a blend, to show that entering by itself ends
    // the invitation.
    contest->Enter();
    EXPECT_FALSE(npc->IsInvitationPlaying());
    npc->EnableHighlight(true);
    EXPECT_TRUE(npc->MainAnimator()->Owner()->GetComponent<eng::Outline>()->Enabled());
}

TEST_F(MapEntrances, AStylingStationWhoseSceneIsRefusedIsLeftAgain) {
    Start(Id::Dressup);
    // The limit is 5 * 30 + 2 = 152 frames, enough for both blends. The refused scene starts the
    // way back as the first blend ends, so the wait sees no gap between them and stops after the
    // second.
    ASSERT_TRUE(RunUntilSwitched(5)) << "the blend in, then the blend back";
    EXPECT_TRUE(console.Contains("MapStylingControl->LoadCurrModule"));
    EXPECT_EQ(exited, std::vector<Id>{Id::Dressup}) << "the camera came back and the map is free";
}

TEST_F(MapEntrances, ThePhotoPopupOpensOnceAndItsBackButtonBlendsHome) {
    Start(Id::Photo);
    ASSERT_TRUE(RunUntilSwitched());
    // The cast is unchecked. It holds because the small map gives the id Photo to an entrance of
    // this type.
    auto* photo = static_cast<MapStylingPhotoEntrance*>(Control()->GetEntrance(Id::Photo));
    eng::SceneObject* popup = photo->SelectStagePopup();
    ASSERT_NE(popup, nullptr);
    photo->Enter();
    EXPECT_EQ(photo->SelectStagePopup(), popup) << "a second Enter does nothing";

    Signal<MapStylingModuleExitedSignal>().Dispatch(GLDStylingType::None);
    // The popup is let go within the dispatch, before the blend home starts to run frames.
    EXPECT_EQ(photo->SelectStagePopup(), nullptr);
    ASSERT_TRUE(RunUntilSwitched());
    EXPECT_EQ(exited, std::vector<Id>{Id::Photo});

    // The entrance is no longer current, so this second exit must not start another blend or
    // report another exit.
    Signal<MapStylingModuleExitedSignal>().Dispatch(GLDStylingType::None);
    engine.RunFrames(2);
    EXPECT_EQ(exited.size(), 1u) << "an exit of no current entrance is ignored";
}

}  // namespace
}  // namespace game::test

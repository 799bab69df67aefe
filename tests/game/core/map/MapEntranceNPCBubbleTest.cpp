// The bubble over the figures: requested bubbles and what they outline and follow, idle bubbles
// and their clock, a click on the bubble, and an entrance start.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineJson.h"
#include "engine/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/core/map/MapEntranceNPCBubble.h"
#include "game/core/map/MapFixture.h"
#include "kit/core/QuibMainHolder.h"

namespace game::test {
namespace {

using Id = MapEntranceId;

// Puts the bubble through requests, clicks, the idle clock and entrance starts, and checks which
// figure it stands over. A request signal picks the figure, an exit signal starts the idle clock,
// and an entrance start hides the bubble and stops the clock. Requested and idle bubbles share one
// current entrance, and a request holds idle ones off, so the tests read the showing flags as well
// as the entrance.
class Bubble : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        Signal<MapEntranceHittedSignal>().AddListener([this](Id id) { hits.push_back(id); }, this);
        ASSERT_NE(MakeMap(), nullptr);
        bubble = Find<MapEntranceNPCBubble>("UI/Bubble");
        ASSERT_NE(bubble, nullptr);
    }
    void TearDown() override {
        Signal<MapEntranceHittedSignal>().RemoveListeners(this);
        MapFixture::TearDown();
    }
    // The outline is on the animator's object, a child of the figure. The chain checks nothing on
    // its way, so the id must be one of the map's four entrances; Hair, for example, has none.
    bool Outlined(Id id) const {
        return Control()
            ->GetEntrance(id)
            ->NPC()
            ->MainAnimator()
            ->Owner()
            ->GetComponent<eng::Outline>()
            ->Enabled();
    }
    void Request(Id id) { Signal<MapEntranceShowNPCBubbleSignal>().Dispatch(id); }

    MapEntranceNPCBubble* bubble = nullptr;
    std::vector<Id> hits;
};

TEST_F(Bubble, ARequestOutlinesOnlyItsFigureAndFollowsItsHeadOrItsTop) {
    Request(Id::Makeup);
    EXPECT_TRUE(Outlined(Id::Makeup));
    EXPECT_TRUE(Playing("button_click_14"));
    // The trigger box has its centre at height 1 and is 2 high, so its top is at 1 + 2 / 2 = 2
    // above the figure.
    MapEntranceNPC* makeup = Control()->GetEntrance(Id::Makeup)->NPC();
    EXPECT_EQ(bubble->ShowFollowTrans(), makeup->Owner()) << "no head bone: the figure itself";
    // The trigger's top centre (x moved by 0.15) in the figure's space.
    EXPECT_NEAR(bubble->ShowFollowOffset().y, 2, 1e-4);
    EXPECT_NEAR(bubble->ShowFollowOffset().x, 0.15f, 1e-4);

    Request(Id::Dressup);
    EXPECT_FALSE(Outlined(Id::Makeup));
    EXPECT_TRUE(Outlined(Id::Dressup));
    // Dress-up is the one figure in the small map with a head bone, so the bubble follows that
    // bone instead of the figure.
    EXPECT_EQ(bubble->ShowFollowTrans()->Name(), "Bip001 Head");
    EXPECT_FLOAT_EQ(bubble->ShowFollowOffset().x, 0.15f);

    Request(Id::Hair);
    EXPECT_TRUE(bubble->IsSpecialShowing())
        << "an id without entrance still holds off idle bubbles";
    // The request for Hair finds no entrance and leaves the earlier one in place, so the bubble
    // still stands over the dress-up figure.
    EXPECT_EQ(bubble->CurrEntrance(), Control()->GetEntrance(Id::Dressup));
    Signal<MapEntranceHideNPCBubbleSignal>().Dispatch();
    EXPECT_EQ(bubble->CurrEntrance(), nullptr);
    EXPECT_FALSE(Outlined(Id::Dressup));
}

// An overlay canvas has no UI camera: its units are the screen's pixels, so the bubble stands
// where the map's camera shows the figure's top.
TEST_F(Bubble, OnAnOverlayCanvasTheBubbleStandsWhereTheScreenShowsItsFigure) {
    eng::SceneObject* overlay = eng::SceneObject::Create("Overlay");
    overlay->AddComponent<eng::UiRect>();
    overlay->AddComponent<eng::Canvas>();
    // The bubble is moved to the overlay canvas before the request, so its first placement is
    // already worked out for that canvas.
    bubble->GetTransform().SetParent(&overlay->GetTransform(), false);
    Request(Id::Makeup);
    engine.RunFrames(1);
    const eng::Camera* camera = kit::QuibMainHolder::MainCamera();
    ASSERT_NE(camera, nullptr);
    const eng::Transform& figure = bubble->ShowFollowTrans()->GetTransform();
    // The offset is turned by the camera's rotation and not the figure's, so 0.15 along x is to
    // the right on the screen whichever way the figure faces.
    const eng::Vector3 top =
        figure.Position() + camera->GetTransform().Rotation() * bubble->ShowFollowOffset();
    const eng::Vector3 screen = camera->WorldToScreenPoint(top);
    EXPECT_NEAR(bubble->GetTransform().Position().x, screen.x, 0.5f);
    EXPECT_NEAR(bubble->GetTransform().Position().y, screen.y, 0.5f);
}

TEST_F(Bubble, AClickCountsAsATapOnItsFigure) {
    bubble->OnPointerClick({});
    EXPECT_TRUE(hits.empty()) << "no figure: nothing";
    Request(Id::Photo);
    bubble->OnPointerClick({});
    EXPECT_EQ(hits, std::vector<Id>{Id::Photo});
}

TEST_F(Bubble, IdleBubblesShowFiveSecondsThenHideFourToSixAfterEachExit) {
    // The longest wait before an idle bubble is 6 seconds, so 8 seconds without one shows that the
    // clock is off and not just slow.
    engine.RunSeconds(8);
    EXPECT_EQ(bubble->CurrEntrance(), nullptr) << "off until an exit";
    Signal<MapEntranceExitedSignal>().Dispatch(Id::None);
    EXPECT_GE(bubble->IdleRemainingTime(), 4);
    EXPECT_LE(bubble->IdleRemainingTime(), 6);
    // Six seconds are 6 * 30 = 180 frames; the two extra frames allow for rounding at the end of
    // the wait.
    ASSERT_TRUE(engine.RunUntil([this] { return bubble->CurrEntrance(); }, 6 * 30 + 2));
    const Id first = bubble->CurrEntrance()->EntranceId();
    EXPECT_NE(first, Id::Contest);
    const double shownAt = eng::Time::GameTime();
    ASSERT_TRUE(engine.RunUntil([this] { return !bubble->CurrEntrance(); }, 6 * 30));
    // The tolerance of 0.1 seconds is three frames, as the bubble's start and end are each noticed
    // on whole frames.
    EXPECT_NEAR(eng::Time::GameTime() - shownAt, 5, 0.1);
    // Slightly below 4, because the new wait may have lost a frame by the time the hidden bubble
    // is noticed.
    EXPECT_GE(bubble->IdleRemainingTime(), 3.9f);
    EXPECT_LE(bubble->IdleRemainingTime(), 6);

    Request(Id::Contest);
    // Longer than the longest wait and a whole turn together, 6 + 5 = 11 seconds, so an idle
    // bubble would have had time to take over.
    engine.RunSeconds(20);
    EXPECT_EQ(bubble->CurrEntrance(), Control()->GetEntrance(Id::Contest))
        << "a requested bubble holds off idle bubbles";
}

TEST_F(Bubble, AnEntranceStartHidesTheBubbleAndStopsIdleBubbles) {
    // Starts the idle clock first, so that the entrance start below has something to stop.
    Signal<MapEntranceExitedSignal>().Dispatch(Id::None);
    Request(Id::Contest);
    Signal<MapEntranceWillEnterSignal>().Dispatch(Id::Contest);
    EXPECT_EQ(bubble->CurrEntrance(), nullptr);
    EXPECT_FALSE(bubble->IsIdleShowEnabled());
    EXPECT_TRUE(bubble->IsSpecialShowing()) << "the request stays for the rest of the visit";
    // A return from a replay turns idle bubbles on again without an exit signal.
    Signal<MapSceneReturnedFromReplaySignal>().Dispatch();
    EXPECT_TRUE(bubble->IsIdleShowEnabled());
}

TEST_F(Bubble, AnEmptyIdleListShowsNoIdleBubble) {
    meta::ReadContext context;
    // Replaces the idle list on the bubble that is already in the scene, before the exit starts
    // the clock.
    ASSERT_TRUE(meta::FromJson(meta::Json::parse(R"({"_idleEntranceIds": []})"), *bubble, context));
    Signal<MapEntranceExitedSignal>().Dispatch(Id::None);
    // A turn counts as showing even though there is no entrance to show, so the flag and the
    // current entrance must be read apart.
    ASSERT_TRUE(engine.RunUntil([this] { return bubble->IsIdleShowing(); }, 6 * 30 + 2));
    EXPECT_EQ(bubble->CurrEntrance(), nullptr);
    // The idle clock keeps running: the turn ends and the next one comes.
    ASSERT_TRUE(engine.RunUntil([this] { return !bubble->IsIdleShowing(); }, 5 * 30 + 2));
    EXPECT_EQ(bubble->CurrEntrance(), nullptr);
}

}  // namespace
}  // namespace game::test

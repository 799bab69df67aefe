// The after-show queue: the order of its steps after a won show, the photo step, the season
// and rate-us steps once per map, the rate-us step before the first-run step Map, and popups
// that cannot open.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/World.h"
#include "game/core/map/MapEndShowControl.h"
#include "game/core/map/MapFixture.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game::test {
namespace {

// Drives the after-show queue by its start signal and reads it through recorders: the popup names
// asked for, the entrances started, and counts of the ended and refresh signals. This service
// takes the place of the rate-us service, gives a preset answer and counts how often it is asked.
// A test sets the role and level state, sends the start signal, and closes each popup to let the
// queue go on. While a popup is open the queue waits, so ended stays at 0 until the last one is
// closed.
class RecordingRateUs : public kernel::IRateUsService {
public:
    bool SmallSatisfactionPointReached() override { return false; }
    bool LargeSatisfactionPointReached() override { return false; }
    bool ShouldShowRateUs() override {
        ++asked;
        return answer;
    }
    void Show(bool) override {}
    void DialogResultEvent(kernel::RateUsDialogResult, bool, bool) override {}
    void SetActive(bool) override {}
    bool answer = true;
    int asked = 0;
};

using Flow = GLDLevelEndShowFlowType;

class EndShow : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // Bound before MakeMap, so the service is in place when the map's objects start.
        Game().Injection().Bind<kernel::IRateUsService>().ToValue(rateUs);
        Signal<MapEndShowFlowEndedSignal>().AddListener([this] { ++ended; }, this);
        Signal<MapAvatarRefreshLevelBarSignal>().AddListener([this] { ++refreshed; }, this);
        Signal<MapEntranceStartupSignal>().AddListener(
            [this](MapEntranceId id) { started.push_back(id); }, this);
        // A fatal failure in SetUp keeps the test body from running, so the tests can take the map
        // for granted.
        ASSERT_NE(MakeMap(), nullptr);
    }
    void TearDown() override {
        // The listeners capture this object, so they are removed before it goes away, and before
        // the base class tears down the map.
        Signal<MapEndShowFlowEndedSignal>().RemoveListeners(this);
        Signal<MapAvatarRefreshLevelBarSignal>().RemoveListeners(this);
        Signal<MapEntranceStartupSignal>().RemoveListeners(this);
        MapFixture::TearDown();
    }
    void Start() { Signal<MapEndShowStartFlowSignal>().Dispatch(); }
    GLDLevelUnit& Level() { return Rules().LevelUnit(); }
    // Closes the popup opened last: by its close action, or, for the season results popup, as it
    // closes itself: its flag cleared and its key reported.
    void CloseLast() {
        kit::QuibGenericPopupBase* popup = nullptr;
        // The popup is found by its object name, the last one asked for, so names must not be
        // empty and that popup must have opened. A refused popup is also in names but has no
        // object, and the assertion below would stop there.
        for (auto* open : eng::World::Current().FindObjectsOfType<kit::QuibGenericPopupBase>())
            if (open->Owner()->Name() == modals.names.back()) popup = open;
        ASSERT_NE(popup, nullptr);
        // The popup is still read after this call, which relies on the destroy taking effect with
        // a later frame. Tests with another close to come run one frame in between, so the old
        // popup is gone by then.
        eng::SceneObject::Destroy(popup->Owner());
        if (modals.names.back() == MapEndShowControl::RANK_POPUP) {
            // The flag must fall before the signal is sent: the queue takes its next step inside
            // the dispatch, and a flag still set would make the season results due again.
            Role().ContestSaveData().showRank = false;
            Signal<kit::QuibPopupClosedSignal>().Dispatch(MapEndShowControl::RANK_POPUP);
            return;
        }
        ASSERT_TRUE(popup->onClose);
        // The action is taken out and replaced by null before it runs, so it runs once even if the
        // call leads back to this popup.
        std::exchange(popup->onClose, nullptr)();
    }

    std::shared_ptr<RecordingRateUs> rateUs = std::make_shared<RecordingRateUs>();
    std::vector<MapEntranceId> started;
    int ended = 0;
    int refreshed = 0;
};

TEST_F(EndShow, AWonShowRunsSeasonResultsSeasonAndRateUsAsEachCloses) {
    Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Map);
    Role().ContestSaveData().showRank = true;
    Level().LevelUp();
    Start();
    EXPECT_EQ(modals.names, std::vector<std::string>{"RankVideoPopup"});
    CloseLast();
    // No frame has run since the close, so the next popup opens within the close call itself.
    EXPECT_EQ(modals.names.back(), "SeasonPopup");
    // The bit clears as the popup opens, not when it closes.
    EXPECT_FALSE(Level().IsEndShowFlowPending(Flow::Season));
    engine.RunFrames(1);
    CloseLast();
    EXPECT_EQ(modals.names.back(), "Panel_RateUSPop");
    EXPECT_FALSE(Level().IsEndShowFlowPending(Flow::RateUs));
    EXPECT_EQ(ended, 0);
    engine.RunFrames(1);
    CloseLast();
    EXPECT_EQ(modals.names.size(), 3u);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(refreshed, 1) << "the level bar reads the new level";
}

TEST_F(EndShow, NothingDueEndsAtOnce) {
    Start();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(modals.names.empty());
}

TEST_F(EndShow, ThePhotoStepStartsThePhotoEntranceAndIsDoneThen) {
    Role().ContestGoPhoto = true;
    Start();
    EXPECT_EQ(started, std::vector<MapEntranceId>{MapEntranceId::Photo});
    // The flag clears when the entrance starts, so the second Start below finds no photo step due
    // and ends the queue.
    EXPECT_FALSE(Role().ContestGoPhoto);
    EXPECT_EQ(ended, 0) << "the photo entrance runs; its exit starts the queue again";
    Start();
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(ended, 1);
}

TEST_F(EndShow, TheSeasonAndRateUsStepsRunOncePerMap) {
    Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Map);
    Level().LevelUp();
    Start();
    CloseLast();
    engine.RunFrames(1);
    CloseLast();
    ASSERT_EQ(modals.names, (std::vector<std::string>{"SeasonPopup", "Panel_RateUSPop"}));
    // A new level sets the bits again, but this map's control has already run both steps. It opens
    // nothing and does not ask the service a second time.
    Level().LevelUp();
    Start();
    EXPECT_EQ(modals.names.size(), 2u);
    EXPECT_TRUE(Level().IsEndShowFlowPending(Flow::Season)) << "left for the next visit";
    EXPECT_EQ(rateUs->asked, 1);
}

// The first two fields are the input, the last two the expected result: whether the popup opens,
// and whether the rate-us bit is still pending afterwards.
struct RateUsCase {
    bool mapDone;
    bool answer;
    bool popup;
    bool bitLeft;
};

class EndShowRateUs : public EndShow, public testing::WithParamInterface<RateUsCase> {};

TEST_P(EndShowRateUs, WaitsForTheStepMapAndItsBitClearsEvenWhenTheServiceDeclines) {
    const RateUsCase& c = GetParam();
    rateUs->answer = c.answer;
    if (c.mapDone) Rules().FTUEUnit().CompleteStep(GLDFTUEStepId::Map);
    Level().LevelUp();
    // The season bit is cleared by hand, so the season popup stays out and a name in the list can
    // come from the rate-us step alone.
    Level().CompleteEndShowFlow(Flow::Season);
    Start();
    EXPECT_EQ(!modals.names.empty(), c.popup);
    EXPECT_EQ(Level().IsEndShowFlowPending(Flow::RateUs), c.bitLeft);
    EXPECT_EQ(ended, c.popup ? 0 : 1);
}

// With the step Map open, the bit stays for later although the service would agree. With the step
// done, the bit clears in both cases: a refusal opens no popup and ends the queue at once, an
// agreement opens the popup and holds the queue.
INSTANTIATE_TEST_SUITE_P(Cases, EndShowRateUs,
                         testing::Values(RateUsCase{false, true, false, true},
                                         RateUsCase{true, false, false, false},
                                         RateUsCase{true, true, true, false}));

TEST_F(EndShow, AStepWhosePopupCannotOpenReportsNothingAndKeepsItsBit) {
    // A refused popup is still recorded in names, so the list below shows what was tried. The step
    // Map is not done here, which keeps the rate-us popup out of the list.
    modals.refused = {"SeasonPopup", "RankVideoPopup"};
    Role().ContestSaveData().showRank = true;
    Level().LevelUp();
    Start();
    EXPECT_EQ(modals.names, (std::vector<std::string>{"RankVideoPopup", "SeasonPopup"}));
    // One Start is enough: the queue passes over both refused popups instead of waiting for a
    // close that cannot come.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Level().IsEndShowFlowPending(Flow::Season));
}

}  // namespace
}  // namespace game::test

// The styling stars, the map's memory and the first-time steps: the contest-entry stars never run
// out, first-time variants of the progress bars, skipping, and the kit's first-time-flow record.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/test/TestContent.h"
#include "game/RulesFixture.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDMapUnit.h"
#include "game/core/rules/GLDStylingUnit.h"
#include "kit/core/QuibRoot.h"
#include "kit/records/QuibGlobalRecordModel.h"

namespace game::test {
namespace {

using Step = GLDFTUEStepId;
using Styling = GLDStylingType;

// The accessors go through Rules() on each call and keep no reference, so a test can Stop(),
// Store() another record and carry on with the same calls.
class GLDStylingUnitTest : public RulesFixture {
protected:
    // The content folder is a parameter so that a derived fixture can run the same rules over a
    // configuration of its own; by default it is the shipped content.
    explicit GLDStylingUnitTest(std::filesystem::path content = GLIMMER_CONTENT_DIR)
        : RulesFixture(std::move(content)) {}

    GLDStylingUnit& StylingUnit() { return Rules().StylingUnit(); }
    GLDFTUEUnit& Ftue() { return Rules().FTUEUnit(); }
    // Reads the kit's global record and not the first-time unit, so a check on it proves that the
    // unit's state was mirrored there.
    bool FirstTimeFlowOver() {
        return kit::QuibRoot::GetInstance<kit::QuibGlobalRecordModel>()->FirstTimeFlowOver();
    }
};

// Completing an activity does two separate things: it adds a pending star, which can be cleaned
// away, and it sets a completed bit, which stays.
TEST_F(GLDStylingUnitTest, TheContestNeedsOneStarUntilTheFirstContestAndNeverLacksOne) {
    EXPECT_EQ(StylingUnit().FinalStarMaxCount(), 1);
    StylingUnit().CompleteProgress(Styling::Makeup);
    StylingUnit().CompleteProgress(Styling::Hair);
    EXPECT_EQ(StylingUnit().FinalStarCount(), 3) << "the maximum plus two pending";
    EXPECT_TRUE(StylingUnit().IsFinalStarFull());
    EXPECT_TRUE(StylingUnit().IsFinalStarDisplayFull());
    // The pending types keep the order in which they were completed.
    EXPECT_EQ(StylingUnit().WillAddStylingTypes(), (std::vector{Styling::Makeup, Styling::Hair}));
    StylingUnit().CleanWillAddStylingTypes();
    // Dropping the two pending stars takes the count from 3 back to 1, which is still the full
    // maximum at this stage.
    EXPECT_EQ(StylingUnit().FinalStarCount(), 1);

    // The Contest step is what switches the maximum from the first-time value of 1 to the
    // configured one.
    Ftue().CompleteStep(Step::Contest);
    EXPECT_EQ(StylingUnit().FinalStarMaxCount(), 3) << "the shipped maximum";
    // Makeup is 2 and Hair is 3, so the flags are 4 + 8 = 12. They survived the cleaning of the
    // pending stars above.
    EXPECT_NE(Saved().find(R"("ProgressCompletedFlags":12)"), std::string::npos)
        << "bits 1 << Makeup and 1 << Hair: " << Saved();
}

struct StylingAtTheBound {
    StylingAtTheBound() {
        // A maximum at the bound, and a step of no known activity before Makeup's.
        content.Write("Resources/gld/styling_config.json", R"({"FinalStarMaxCount": 2147483647,
            "StepConfigDatas": [{"StylingType": 42, "FullProgress": 7},
                                {"StylingType": 2, "FullProgress": 30}]})");
    }
    eng::test::TestContent content;
};

// Bases are constructed in the order listed, so StylingAtTheBound must come first: its file has to
// be written, and content has to be alive, before content.Path() is handed to GLDStylingUnitTest.
// It is also destroyed last, so the folder outlasts the rules that read it.
class GLDStylingUnitAtTheBoundTest : protected StylingAtTheBound, public GLDStylingUnitTest {
protected:
    GLDStylingUnitAtTheBoundTest() : GLDStylingUnitTest(content.Path()) {}
};

TEST_F(GLDStylingUnitAtTheBoundTest, AMaximumAtThe32BitBoundStillLeavesTheContestOpen) {
    // The stored count already equals the maximum, so a single pending star is enough to pass the
    // 32-bit range.
    Store(R"({"RecordVersion": 1, "UnitInitDic": {"GLDStylingUnit": true},
              "StylingData": {"ProgressFinalStarCount": 2147483647, "ProgressCompletedFlags": 0}})");
    // Skipping makes the Contest step count as completed, so the configured maximum applies
    // instead of the first-time 1.
    Ftue().SetIsSkiped(true);
    EXPECT_EQ(StylingUnit().FinalStarMaxCount(), 2147483647);
    StylingUnit().CompleteProgress(Styling::Makeup);
    // 2147483647 plus one pending star does not fit a signed 32-bit int. A wrapped sum would be
    // negative and both fullness checks below would fail.
    EXPECT_EQ(StylingUnit().FinalStarCount(), 2147483647) << "held at the bound";
    EXPECT_TRUE(StylingUnit().IsFinalStarFull());
    EXPECT_TRUE(StylingUnit().IsFinalStarDisplayFull());
    EXPECT_NE(Saved().find(R"("ProgressFinalStarCount":2147483647)"), std::string::npos) << Saved();
    // Exactly one message: reading the maximum and the counts again must not repeat it.
    EXPECT_EQ(console.Count("GLDStylingUnit->InitConfig: config [gld/styling_config] holds "
                            "FinalStarMaxCount 2147483647"),
              1);
}

// CleanProgress works in stages, one per call: with stars to reset it leaves the completed bits
// alone, with none it clears the bits, and with neither it does not save at all.
TEST_F(GLDStylingUnitTest, CleaningAfterAShowResetsTheStarsBeforeTheCompletedBits) {
    StylingUnit().CompleteProgress(Styling::Clinic);
    StylingUnit().CleanProgress();
    // Clinic's bit is 1 << 4 = 16, still set after the first call.
    EXPECT_NE(Saved().find(R"("ProgressFinalStarCount":1,"ProgressCompletedFlags":16)"),
              std::string::npos)
        << Saved();
    EXPECT_TRUE(StylingUnit().WillAddStylingTypes().empty());

    Stop();
    // Starts directly at the second stage: no stars, but Clinic's bit still set.
    Store(R"({"RecordVersion": 1, "UnitInitDic": {"GLDStylingUnit": true},
              "StylingData": {"ProgressFinalStarCount": 0, "ProgressCompletedFlags": 16}})");
    StylingUnit().CleanProgress();
    EXPECT_NE(Saved().find(R"("ProgressCompletedFlags":0)"), std::string::npos) << Saved();
    Mark();
    StylingUnit().CleanProgress();
    EXPECT_FALSE(SavedSinceMark()) << "nothing left to clean";
}

// The same lookup answers with a different record depending on first-time progress: 60 before the
// Dressup step is done, 100 afterwards. Makeup has 100 from the start.
TEST_F(GLDStylingUnitTest, TheDressUpBarHasItsFirstTimeVariantUntilDressUpIsDone) {
    const GLDStylingStepConfigData* first = StylingUnit().GetStepConfigData(Styling::Dressup);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FullProgress, 60);
    ASSERT_NE(StylingUnit().GetStepConfigData(Styling::Makeup), nullptr);
    EXPECT_EQ(StylingUnit().GetStepConfigData(Styling::Makeup)->FullProgress, 100);
    EXPECT_EQ(StylingUnit().GetStepConfigData(Styling::None), nullptr);

    // Completing the activity also completes the first-time step of the same name, which is what
    // changes the answer below. The record is looked up again because the earlier pointer belongs
    // to the variant.
    StylingUnit().CompleteProgress(Styling::Dressup);
    EXPECT_TRUE(Ftue().IsStepCompleted(Step::Dressup));
    EXPECT_EQ(StylingUnit().GetStepConfigData(Styling::Dressup)->FullProgress, 100);
}

// Skipping is a flag beside the step bits: it makes IsStepCompleted answer true without setting a
// bit, so it can be taken back and the real steps still decide.
TEST_F(GLDStylingUnitTest, SkippingCountsEveryStepAndMirrorsIntoTheKitRecord) {
    EXPECT_FALSE(Ftue().IsStepCompleted(Step::Contest));
    Ftue().SetIsSkiped(true);
    EXPECT_TRUE(Ftue().IsSkiped());
    EXPECT_TRUE(Ftue().IsStepCompleted(Step::Contest));
    EXPECT_TRUE(FirstTimeFlowOver());
    EXPECT_EQ(Ftue().AllStepState(), Step::None) << "skipping sets no step";
    Ftue().SetIsSkiped(false);
    EXPECT_FALSE(FirstTimeFlowOver());

    // These three steps leave the flow open; Photo is the one that completes the set and turns the
    // kit's record over.
    for (Step step : {Step::CoverPage, Step::Dressup, Step::Contest}) Ftue().CompleteStep(step);
    EXPECT_FALSE(FirstTimeFlowOver());
    Ftue().CompleteStep(Step::Photo);
    EXPECT_TRUE(Ftue().IsAllStepCompleted());
    EXPECT_TRUE(FirstTimeFlowOver());

    Mark();
    Ftue().CompleteStep(Step::Intro);
    EXPECT_TRUE(SavedSinceMark()) << "a step done again still saves the record";
}

// Unregistering clears an entry when the given id is the one registered; another id leaves it
// alone, so a late call from one flow cannot wipe the entry of another.
TEST_F(GLDStylingUnitTest, TheMapRemembersOnlyWhatItRegistered) {
    GLDMapUnit& map = Rules().MapUnit();
    map.RegisterInProgressEntrance(MapEntranceId::Makeup);
    map.UnRegisterInProgressEntrance(MapEntranceId::Hair);
    EXPECT_EQ(map.InProgressEntranceId(), MapEntranceId::Makeup);
    map.UnRegisterInProgressEntrance(MapEntranceId::Makeup);
    EXPECT_EQ(map.InProgressEntranceId(), MapEntranceId::None);

    map.RegisterInProgressSubFlow(GLDMapSubFlowId::EndShow);
    map.UnRegisterInProgressSubFlow(GLDMapSubFlowId::SceneFTUE);
    EXPECT_EQ(map.InProgressSubFlowId(), GLDMapSubFlowId::EndShow);

    // The camera is at (0, 2, 0) below a parent at (1, 0, 0), so a local position would give (0,
    // 2, 0) and fail the check, while the world position is (1, 2, 0).
    eng::SceneObject* parent = eng::SceneObject::Create("Rig");
    parent->GetTransform().SetLocalPosition({1, 0, 0});
    eng::SceneObject* camera = eng::SceneObject::Create("Camera", parent);
    camera->GetTransform().SetLocalPosition({0, 2, 0});
    map.RegisterInProgressCameraTrans(&camera->GetTransform());
    ASSERT_TRUE(map.InProgressMainCameraTransInfo());
    EXPECT_EQ(map.InProgressMainCameraTransInfo()->Position, (eng::Vector3{1, 2, 0})) << "world";
    map.RegisterInProgressCameraTrans(nullptr);
    EXPECT_FALSE(map.InProgressMainCameraTransInfo());
}

// The unknown type 42 stands before Makeup's entry in the file, so finding Makeup's 30 shows that
// the loading goes on after the entry it leaves out.
TEST_F(GLDStylingUnitAtTheBoundTest, AStepOfNoKnownActivityIsLeftOutWithAWarning) {
    ASSERT_NE(StylingUnit().GetStepConfigData(Styling::Makeup), nullptr);
    EXPECT_EQ(StylingUnit().GetStepConfigData(Styling::Makeup)->FullProgress, 30);
    EXPECT_EQ(console.Count("GLDStylingUnit->InitConfig: config [gld/styling_config] "
                            "StepConfigDatas has 1 entries of no known type, left out"),
              1);
}

}  // namespace
}  // namespace game::test
